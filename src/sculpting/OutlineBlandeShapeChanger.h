#pragma once
// Moves the outline highlight of the character's face from one face part to another, each
// part with its own outline material, and offers the slider's colour, the outline's
// visibility and single blend-shape weights to events and buttons of the scene.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

class BlendShapeController;

class OutlineBlandeShapeChanger : public engine::Component {
public:
    static constexpr int NoOutline = -1;

    // NoOutline masks the slot holding the outline. Otherwise masks it and puts face part
    // `index`'s outline material into that part's slot. std::invalid_argument("No face part
    // material") for other indexes outside 0..7, std::out_of_range when a material or a slot
    // is missing; the materials stay as they were.
    void ChangeCurrentOutlineBlendShapeOn(int index);
    // Colours the outline chosen last ("_OutlineColor"); the match is not used. Fits the
    // hub's slider event.
    void ChangeColor(float a, engine::Color color);
    // Shows or hides the object above the face mesh.
    void ChangeCharaterOutlineVisibility(bool state);
    // Fits the controller's OnBlendShapeChange.
    void ChangeBlendShape(int index, float value);

    void SetSpriteMaskMaterial(std::shared_ptr<engine::Material> material) {
        spriteMaskMaterial_ = std::move(material);
    }
    // One per face part, in face-part order.
    void SetOutlineFacePartsMaterials(std::vector<std::shared_ptr<engine::Material>> materials) {
        outlineFacePartsMaterials_ = std::move(materials);
    }
    void SetSkinnedMesh(engine::Ref<engine::SkinnedMeshRenderer> mesh) { skinnedMesh_ = mesh; }
    void SetBlendShape(engine::Ref<BlendShapeController> blendShape) { blendShape_ = blendShape; }
    int CurrentBlendShapeIndex() const { return currentBlendShapeIndex_; }  // slot with the outline
    int RightMaterialIndex() const { return rightMaterialIndex_; }          // slot chosen last
    const std::shared_ptr<engine::Material>& CurrentMaterial() const { return currentMaterial_; }

private:
    std::pair<int, std::shared_ptr<engine::Material>> GetRightMaterialAndIndex(int index) const;

    std::shared_ptr<engine::Material> spriteMaskMaterial_;
    std::vector<std::shared_ptr<engine::Material>> outlineFacePartsMaterials_;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh_;
    engine::Ref<BlendShapeController> blendShape_;  // designer reference, not read
    int currentBlendShapeIndex_ = 1;
    int rightMaterialIndex_ = 0;
    std::shared_ptr<engine::Material> currentMaterial_;
};
