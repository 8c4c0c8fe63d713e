/*
 * Selects an outline by pairing a mesh slot from a fixed table with the material at the same
 * face-part index. Switching masks the old slot, fills the new one and remembers it, so the next
 * switch knows what to mask. The colour setter acts on the material remembered from the last
 * choice.
 */
#include "src/sculpting/OutlineBlandeShapeChanger.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "src/sculpting/FacePartSlots.h"

namespace {
// The character face's slots, by face part: a mesh of at least ten slots.
constexpr FacePartSlots::Table CharacterSlots{3, 6, 4, 8, 9, 1, 5, 2};
}  // namespace

std::pair<int, std::shared_ptr<engine::Material>>
OutlineBlandeShapeChanger::GetRightMaterialAndIndex(int index) const {
    const int slot = FacePartSlots::SlotOf(CharacterSlots, index);
    // SlotOf has already rejected indexes outside 0..7, so the cast cannot wrap. Face part 2 gives
    // slot 4 but material entry 2, which needs a list of at least three.
    if (static_cast<size_t>(index) >= outlineFacePartsMaterials_.size()) {
        throw std::out_of_range("\"" + GetGameObject().Name() + "\" has " +
                                std::to_string(outlineFacePartsMaterials_.size()) +
                                " outline materials; face part " + std::to_string(index) +
                                " needs entry " + std::to_string(index));
    }
    return {slot, outlineFacePartsMaterials_[static_cast<size_t>(index)]};
}

void OutlineBlandeShapeChanger::ChangeCurrentOutlineBlendShapeOn(int index) {
    // Slot by slot in place: a switch in play copies no material array.
    engine::SkinnedMeshRenderer& mesh = *skinnedMesh_;
    const std::string& owner = mesh.GetGameObject().Name();
    FacePartSlots::CheckSlot(mesh.SharedMaterials(), currentBlendShapeIndex_, owner);
    if (index == NoOutline) {
        mesh.SetMaterial(currentBlendShapeIndex_, spriteMaskMaterial_);
        // The slot and material fields keep their values here, so a later colour change still
        // reaches the last outline.
        return;
    }
    auto [slot, material] = GetRightMaterialAndIndex(index);
    FacePartSlots::CheckSlot(mesh.SharedMaterials(), slot, owner);
    rightMaterialIndex_ = slot;
    currentMaterial_ = std::move(material);
    // Masking comes first because both slots can be the same: choosing the current part again must
    // end with its outline, not the mask.
    mesh.SetMaterial(currentBlendShapeIndex_, spriteMaskMaterial_);
    mesh.SetMaterial(rightMaterialIndex_, currentMaterial_);
    currentBlendShapeIndex_ = rightMaterialIndex_;
}

void OutlineBlandeShapeChanger::ChangeColor(float /*a*/, engine::Color color) {
    if (currentMaterial_) {
        currentMaterial_->SetColor("_OutlineColor", color);
    }
}

void OutlineBlandeShapeChanger::ChangeCharaterOutlineVisibility(bool state) {
    if (engine::Transform* parent = skinnedMesh_->GetTransform().Parent()) {
        parent->GetGameObject().SetActive(state);
    }
}

void OutlineBlandeShapeChanger::ChangeBlendShape(int index, float value) {
    skinnedMesh_->SetBlendShapeWeight(index, value);
}
