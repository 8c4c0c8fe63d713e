#pragma once
// A touch zone over one face part: pressing it selects the part; when the part is finished
// it flashes the part's done image. The object carries the zone's box collider.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/IMouseDownHandler.h"

namespace engine {
class SpriteRenderer;
}

class BlendInteraction : public engine::Component, public engine::IMouseDownHandler {
public:
    static constexpr float ImageSeconds = 2.f;  // how long the done image shows

    // Raised with Index() when the zone is pressed.
    engine::CallbackList<int>& OnInteract() { return onInteract_; }
    int Index() const { return blendIndex_; }
    void SetIndex(int blendIndex) { blendIndex_ = blendIndex; }

    // Shows the done image for ImageSeconds of game time. Each call hides it at its own end;
    // deactivating or destroying the zone first leaves the image as it is.
    void ShowImageOnTime();

    void SetImage(engine::Ref<engine::SpriteRenderer> image) { image_ = image; }
    engine::Ref<engine::SpriteRenderer> Image() const { return image_; }
    int RotDirection() const { return rotDirection_; }  // not read by the game
    void SetRotDirection(int direction) { rotDirection_ = direction; }

    void OnMouseDown() override;

private:
    int blendIndex_ = 0;
    engine::Ref<engine::SpriteRenderer> image_;
    int rotDirection_ = -1;
    engine::CallbackList<int> onInteract_;
};
