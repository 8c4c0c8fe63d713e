#pragma once
// Swaps every material of the mesh renderer on its object to one transparent material, and
// back to the materials the mesh had before its first frame.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

class TransparentMaterial : public engine::Component {
public:
    void SetTransparentMaterial();
    void SetDefaultMaterial();

    void SetTransparent(std::shared_ptr<engine::Material> material) {
        transparentMaterial_ = std::move(material);
    }

protected:
    void Start() override;

private:
    std::shared_ptr<engine::Material> transparentMaterial_;
    engine::Ref<engine::MeshRenderer> meshRender_;
    std::vector<std::shared_ptr<engine::Material>> defaultMaterial_;
    std::vector<std::shared_ptr<engine::Material>> materials_;  // written back to the mesh
};
