#include "engine/render/Renderer.h"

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

void Renderer::OnEnable() {
    ComponentRegistry<Renderer>::Join(this);
}

void Renderer::OnDisable() {
    ComponentRegistry<Renderer>::Leave(this);
}

}  // namespace engine
