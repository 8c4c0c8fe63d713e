#pragma once
// Base of everything a camera draws: the material slots and the enabled flag (the
// component's own). Slot i draws sub-mesh i. Cameras draw the enabled renderers on active
// objects whose layer is in their culling mask.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Material;
class RenderBackend;

class Renderer : public Component {
public:
    // A copy of the slot array: change it, then hand it back with SetMaterials.
    std::vector<std::shared_ptr<Material>> Materials() const { return materials_; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
        materials_ = std::move(materials);
    }
    std::span<const std::shared_ptr<Material>> SharedMaterials() const { return materials_; }
    // Replaces one slot in place, without copying the array. std::out_of_range for a slot
    // the renderer does not have.
    void SetMaterial(int slot, std::shared_ptr<Material> material);
    int MaterialCount() const { return static_cast<int>(materials_.size()); }

    // Slot 0, or nullptr without slots.
    std::shared_ptr<Material> SharedMaterial() const;
    // Sets slot 0, adding it when there are no slots.
    void SetSharedMaterial(std::shared_ptr<Material> material);

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Camera;
    // Issues this renderer's draw calls into the camera pass that is open on the backend.
    virtual void Submit(RenderBackend& backend) = 0;

    std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace engine
