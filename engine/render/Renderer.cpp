/*
 * Edits the material slots in place and keeps the renderer in ComponentRegistry<Renderer> between
 * OnEnable and OnDisable. Slots hold shared pointers, so replacing one leaves the old material
 * alive for its other owners.
 */
#include "engine/render/Renderer.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ComponentRegistry.h"

namespace engine {

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
}

void Renderer::SetMaterial(int slot, std::shared_ptr<Material> material) {
    // Unlike SetSharedMaterial, this never adds a slot. A negative slot must be caught before the
    // cast below, which would turn -1 into a huge index.
    if (slot < 0 || slot >= MaterialCount()) {
        throw std::out_of_range("Renderer on '" + GetGameObject().Name() + "' has " +
                                std::to_string(MaterialCount()) + " material slots; slot " +
                                std::to_string(slot) + " does not exist");
    }
    materials_[static_cast<size_t>(slot)] = std::move(material);
}

void Renderer::OnEnable() {
    ComponentRegistry<Renderer>::Join(this);
}

void Renderer::OnDisable() {
    ComponentRegistry<Renderer>::Leave(this);
}

}  // namespace engine
