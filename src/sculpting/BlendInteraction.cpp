#include "src/sculpting/BlendInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timers/Timers.h"

void BlendInteraction::OnMouseDown() {
    if (!onInteract_.Empty()) {
        onInteract_.Invoke(blendIndex_);
    }
}

void BlendInteraction::ShowImageOnTime() {
    if (!image_) {
        return;
    }
    image_->GetGameObject().SetActive(true);
    // Captures the handle only: the image may go before the timer fires.
    engine::Stream::Timer(ImageSeconds).TakeUntilDisable(*this).Subscribe([image = image_] {
        if (image) {
            image->GetGameObject().SetActive(false);
        }
    });
}
