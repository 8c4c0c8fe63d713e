/*
 * Maps a face part to a material slot and moves the outline there, remembering the slot so that
 * the next call can mask it.
 */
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
    engine::SkinnedMeshRenderer& renderer = *meshRenderer_;
    const int slot = GetRightMaterialIndex(index);
    const std::string& owner = renderer.GetGameObject().Name();
    // Both slots are checked before either material changes.
    FacePartSlots::CheckSlot(renderer.SharedMaterials(), currentBlendShapeIndex_, owner);
    FacePartSlots::CheckSlot(renderer.SharedMaterials(), slot, owner);
    renderer.SetMaterial(currentBlendShapeIndex_, spriteMaskMaterial_);
    // Written after the mask because the two slots can be equal: parts 2 and 5 share slot 2, which
    // must end with the outline.
    renderer.SetMaterial(slot, outlineFaceMaterial_);
    currentBlendShapeIndex_ = slot;
}
