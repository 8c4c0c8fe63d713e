#pragma once
// Moves the outline highlight of the reference face from one face part to another by
// swapping the materials of the face mesh's slots.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

class ExampleOutlineChanger : public engine::Component {
public:
    // Masks the slot that holds the outline now and puts the outline into the slot of face
    // part `index`. std::invalid_argument("No face part material") outside 0..7,
    // std::out_of_range when the mesh lacks the slot; the materials stay as they were.
    void ChangeCurrentOutlineBlendShapeOn(int index);

    void SetSpriteMaskMaterial(std::shared_ptr<engine::Material> material) {
        spriteMaskMaterial_ = std::move(material);
    }
    void SetOutlineFaceMaterial(std::shared_ptr<engine::Material> material) {
        outlineFaceMaterial_ = std::move(material);
    }
    void SetMeshRenderer(engine::Ref<engine::SkinnedMeshRenderer> mesh) { meshRenderer_ = mesh; }
    int CurrentBlendShapeIndex() const { return currentBlendShapeIndex_; }  // slot with the outline

private:
    static int GetRightMaterialIndex(int index);

    std::shared_ptr<engine::Material> spriteMaskMaterial_;
    std::shared_ptr<engine::Material> outlineFaceMaterial_;
    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer_;
    int currentBlendShapeIndex_ = 1;
};
