#pragma once
// A material: a name, the name of its shader, and named properties (colours, floats and
// textures, e.g. "_Color", "_OutlineColor", "_MainTex"). Renderers share materials through
// std::shared_ptr, so a change shows on every renderer that uses the material; copy-construct
// one for a private instance.
//
// Setting a property adds it when the material lacks it; setting an existing one does not
// allocate. Reading a property the material lacks logs an error naming the material and the
// property and returns a neutral value.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Texture;

class Material {
public:
    explicit Material(std::string name, std::string shaderName = "Standard")
        : name_(std::move(name)), shaderName_(std::move(shaderName)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ShaderName() const { return shaderName_; }
    void SetShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }

    // True when the material has a property of that name, of any kind.
    bool HasProperty(std::string_view name) const;

    // When absent, each getter logs the error and returns (0, 0, 0, 0), 0 or nullptr.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);

private:
    template <class T>
    struct Property {
        std::string name;
        T value;
    };
    template <class List>
    static auto* Find(List& list, std::string_view name);
    template <class T>
    static void Put(std::vector<Property<T>>& list, std::string_view name, T value);
    template <class T>
    T Read(const std::vector<Property<T>>& list, std::string_view name,
           std::string_view kind) const;

    std::string name_;
    std::string shaderName_;
    std::vector<Property<Color>> colors_;
    std::vector<Property<float>> floats_;
    std::vector<Property<std::shared_ptr<Texture>>> textures_;
};

}  // namespace engine
