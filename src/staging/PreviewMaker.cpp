/*
 * Draws immediately and leaves only the switch-off to a timer, so the image is in the texture when
 * the call returns. The chosen texture stays the camera's target, and a later call with -1 draws
 * into it again.
 */
#include "src/staging/PreviewMaker.h"

#include <stdexcept>
#include <string>

#include "engine/timers/Timers.h"

void PreviewMaker::SavePreview(int textureIndex) {
    engine::Camera& camera = *camera_;
    if (textureIndex != -1) {
        // The negative test comes before the cast, which would turn a negative index into a huge
        // one. With two textures, index 2 throws.
        if (textureIndex < 0 || static_cast<size_t>(textureIndex) >= renderTex_.size()) {
            throw std::out_of_range("PreviewMaker::SavePreview: texture index " +
                                    std::to_string(textureIndex) + " is outside the " +
                                    std::to_string(renderTex_.size()) + " render textures");
        }
        camera.SetTargetTexture(renderTex_[static_cast<size_t>(textureIndex)]);
    }
    camera.GetGameObject().SetActive(true);
    camera.Render();
    // Each call schedules its own switch-off; the texture keeps the image.
    engine::Stream::TimerFrame(2).Subscribe(
        [cameraObject = engine::Ref<engine::GameObject>(&camera.GetGameObject())] {
            // The camera's object may be gone when the timer fires.
            if (cameraObject) {
                cameraObject->SetActive(false);
            }
        });
}
