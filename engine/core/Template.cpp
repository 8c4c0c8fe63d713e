/*
 * Runs a template's builder between the world's BeginBuild and EndBuild, so no Awake sees a
 * half-wired tree, and keeps the program's templates in one list searched by name. Naming and
 * parenting happen inside that bracket; EndBuild then wakes the finished tree.
 */
#include "engine/core/Template.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

GameObject& Template::Instantiate(Transform* parent, bool worldPositionStays) const {
    if (!build_) {
        throw std::logic_error("Cannot instantiate an empty template");
    }
    World& world = World::Current();
    size_t mark = world.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = &build_();
    } catch (...) {
        // Lowers the build depth, without which later activations would stay held, and queues what
        // the builder had already made for destruction.
        world.EndBuildFailed(mark);
        throw;
    }
    root->SetName(name_ + "(Clone)");
    if (parent) {
        root->GetTransform().SetParent(parent, worldPositionStays);
    }
    // Inside an outer build the depth stays above zero, so nothing wakes yet.
    world.EndBuild(*root);
    return *root;
}

GameObject& Template::Instantiate(glm::vec3 position, glm::quat rotation, Transform* parent) const {
    // Callbacks woken by this call run before the pose below is set, so they see the built
    // placement.
    GameObject& root = Instantiate(parent, false);
    root.GetTransform().SetPosition(position);
    root.GetTransform().SetRotation(rotation);
    return root;
}

namespace {
// Boxed, so a found template stays where it is while others are registered.
std::vector<std::unique_ptr<Template>>& Library() {
    static std::vector<std::unique_ptr<Template>> templates;
    return templates;
}
}  // namespace

void TemplateLibrary::Register(Template entry) {
    for (auto& known : Library()) {
        if (known->Name() == entry.Name()) {
            *known = std::move(entry);  // a pointer found before now finds the new one
            return;
        }
    }
    Library().push_back(std::make_unique<Template>(std::move(entry)));
}

const Template* TemplateLibrary::Find(std::string_view name) {
    for (const auto& entry : Library()) {
        if (entry->Name() == name) {
            return entry.get();
        }
    }
    return nullptr;
}

std::vector<std::string> TemplateLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Library()) {
        names.push_back(entry->Name());
    }
    return names;
}

}  // namespace engine
