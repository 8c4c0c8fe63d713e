#pragma once
// An on-screen joystick with a fixed base: the base is an Image on this component's object
// (it receives the pointer), the handle an Image on a child that follows the pointer. Both
// are ordinary UI images, so the joystick draws wherever the canvas does, window or headless.
//
// Pressing the base and dragging moves the handle: the pointer's offset from the base's
// centre, in units of half the base's size on each axis, is the raw input, shortened to a
// length of 1 when longer. Below the dead zone the input is (0, 0). The handle sits at input
// × half the base's size × handle range from the centre. Releasing (or disabling) centres
// the handle and the input. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSprite.h"

namespace engine {

class Image;

class FixedJoystick : public Component,
                      public IPointerDownHandler,
                      public IDragHandler,
                      public IPointerUpHandler {
public:
    // A joystick object under `parent`: a base image of `size` with a child "Handle" image
    // of half that size, both centred; sprites may be empty (plain colour).
    static FixedJoystick& CreateObject(std::string name, Transform* parent, Vector2 size,
                                       SpriteRef baseSprite = {}, SpriteRef handleSprite = {});

    // The current input: length at most 1, (0, 0) in the dead zone and while not pressed.
    Vector2 Direction() const { return input_; }
    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }

    float DeadZone() const { return deadZone_; }
    void SetDeadZone(float deadZone);  // clamped to 0..1
    float HandleRange() const { return handleRange_; }
    void SetHandleRange(float range);  // clamped to 0 and up
    RectTransform* Handle() const { return handle_.Get(); }
    void SetHandle(RectTransform* handle) { handle_ = handle; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

protected:
    void OnDisable() override { Centre(); }

private:
    void Follow(Vector2 screenPoint);
    void Centre();

    Vector2 input_{0.f, 0.f};
    float deadZone_ = 0.f;
    float handleRange_ = 1.f;
    Ref<RectTransform> handle_;
};

}  // namespace engine
