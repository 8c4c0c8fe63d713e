#include "src/sculpting/ExampleOutlineChanger.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "src/sculpting/FacePartSlots.h"

namespace {
// The reference face's slots, by face part.
constexpr FacePartSlots::Table ExampleSlots{1, 3, 2, 5, 4, 2, 2, 2};
}  // namespace

int ExampleOutlineChanger::GetRightMaterialIndex(int index) {
    return FacePartSlots::SlotOf(ExampleSlots, index);
}

void ExampleOutlineChanger::ChangeCurrentOutlineBlendShapeOn(int index) {
    auto materials = meshRenderer_->Materials();
    const int slot = GetRightMaterialIndex(index);
    const std::string& owner = meshRenderer_->GetGameObject().Name();
    FacePartSlots::CheckSlot(materials, currentBlendShapeIndex_, owner);
    FacePartSlots::CheckSlot(materials, slot, owner);
    materials[static_cast<size_t>(currentBlendShapeIndex_)] = spriteMaskMaterial_;
    materials[static_cast<size_t>(slot)] = outlineFaceMaterial_;
    meshRenderer_->SetMaterials(std::move(materials));
    currentBlendShapeIndex_ = slot;
}
