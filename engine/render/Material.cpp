/*
 * Stores properties in one list per kind, and the typed getters and setters all pass through Find,
 * Put and Read. Names are searched linearly and are separate per kind, so a colour and a float may
 * share one name.
 */
#include "engine/render/Material.h"

#include "engine/log/Debug.h"
#include "engine/render/Texture.h"

namespace engine {

template <class List>
auto* Material::Find(List& list, std::string_view name) {
    // The decltype operand is not evaluated, so an empty list is fine here; a const list yields a
    // pointer to const. The result points into the vector and holds only until the list grows.
    decltype(&list.front().value) found = nullptr;
    for (auto& property : list) {
        if (property.name == name) {
            found = &property.value;
            break;
        }
    }
    return found;
}

template <class T>
void Material::Put(std::vector<Property<T>>& list, std::string_view name, T value) {
    // Overwriting in place keeps each name unique within its list.
    if (T* existing = Find(list, name)) {
        *existing = std::move(value);
    } else {
        list.push_back({std::string(name), std::move(value)});
    }
}

template <class T>
T Material::Read(const std::vector<Property<T>>& list, std::string_view name,
                 std::string_view kind) const {
    if (const T* value = Find(list, name)) {
        return *value;
    }
    Debug::LogError("Material '" + name_ + "' has no " + std::string(kind) + " property '" +
                    std::string(name) + "'");
    return T{};
}

bool Material::HasProperty(std::string_view name) const {
    return Find(colors_, name) || Find(floats_, name) || Find(textures_, name);
}

Color Material::GetColor(std::string_view name) const {
    return Read(colors_, name, "colour");
}

void Material::SetColor(std::string_view name, Color value) {
    Put(colors_, name, value);
}

float Material::GetFloat(std::string_view name) const {
    return Read(floats_, name, "float");
}

void Material::SetFloat(std::string_view name, float value) {
    Put(floats_, name, value);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return Read(textures_, name, "texture");
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    Put(textures_, name, std::move(value));
}

}  // namespace engine
