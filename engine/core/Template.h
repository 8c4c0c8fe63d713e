#pragma once
// A template: a named builder function that makes an object tree and wires its references.
// Instantiating runs the new components' Awake and OnEnable before it returns (their Start
// waits for the next start phase), also when called from another component's Awake.

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;
class Transform;

class Template {
public:
    // Builds the tree in the current world and returns its root.
    using Builder = std::function<GameObject&()>;

    Template() = default;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(build_); }

    // The copy is named `name` + "(Clone)". Under a parent, worldPositionStays keeps the
    // built placement in world space; otherwise it is taken as local to the parent.
    // Throws std::logic_error for an empty template.
    GameObject& Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;
    GameObject& Instantiate(glm::vec3 position, glm::quat rotation,
                            Transform* parent = nullptr) const;

private:
    std::string name_;
    Builder build_;
};

// Templates by name in the current world, for data that refers to them (a level's character,
// a pool's coin). Each world has its own, gone with it.
class TemplateLibrary {
public:
    // Replaces a template of the same name; std::logic_error when no world exists.
    static void Register(Template entry);
    // The template, or nullptr (also when no world exists). The pointer stays valid while its
    // world lives; after a replacing Register it points at the replacement.
    static const Template* Find(std::string_view name);
    static std::vector<std::string> Names();  // empty when no world exists
};

}  // namespace engine
