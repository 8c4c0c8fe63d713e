/*
 * Turns pointer positions into a stick vector and a matching handle offset. Press and drag both go
 * through Follow, which maps the screen point into the base's own rectangle; release and disabling
 * go through Centre. Both write the input together with the position of the handle, if there is
 * one, which keeps the two in step.
 */
#include "engine/ui/FixedJoystick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

FixedJoystick& FixedJoystick::CreateObject(std::string name, Transform* parent, Vector2 size,
                                           SpriteRef baseSprite, SpriteRef handleSprite) {
    RectTransform& base = RectTransform::CreateObject(std::move(name), parent);
    base.SetSizeDelta(size);
    base.GetGameObject().AddComponent<Image>().SetSprite(std::move(baseSprite));
    RectTransform& handle = RectTransform::CreateObject("Handle", &base.GetTransform());
    handle.SetSizeDelta(size * 0.5f);
    Image& handleImage = handle.GetGameObject().AddComponent<Image>();
    handleImage.SetSprite(std::move(handleSprite));
    handleImage.SetRaycastTarget(false);  // presses go to the base
    FixedJoystick& joystick = base.GetGameObject().AddComponent<FixedJoystick>();
    joystick.SetHandle(&handle);
    return joystick;
}

void FixedJoystick::SetDeadZone(float deadZone) {
    // NaN compares false with both bounds, so clamping cannot be relied on to replace it.
    deadZone_ = std::isnan(deadZone) ? 0.f : std::clamp(deadZone, 0.f, 1.f);
}

void FixedJoystick::SetHandleRange(float range) {
    handleRange_ = std::isnan(range) ? 0.f : std::max(range, 0.f);
}

void FixedJoystick::OnPointerDown(const PointerEventData& eventData) {
    Follow(eventData.position);
}

void FixedJoystick::OnDrag(const PointerEventData& eventData) {
    Follow(eventData.position);
}

void FixedJoystick::OnPointerUp(const PointerEventData&) {
    Centre();
}

void FixedJoystick::Follow(Vector2 screenPoint) {
    const RectTransform* base = GetComponent<RectTransform>();
    Vector2 local;
    if (!base || !base->ScreenPointToLocal(screenPoint, local)) {
        return;
    }
    const Rect rect = base->LocalRect();
    const Vector2 radius(rect.width * 0.5f, rect.height * 0.5f);
    // Guards the division below, since a base without area has no direction to offer.
    if (radius.x <= 0.f || radius.y <= 0.f) {
        Centre();
        return;
    }
    const Vector2 centre(rect.x + radius.x, rect.y + radius.y);
    // Each axis is divided by its own radius. On a 200 x 100 base, a pointer 50 right of and 50
    // above the centre gives (0.5, 1), of length about 1.12, which is shortened to about (0.45,
    // 0.89).
    Vector2 input = (local - centre) / radius;
    const float length = glm::length(input);
    if (length > 1.f) {
        input /= length;
    }
    // Uses the length from before the shortening, so an infinite or NaN length also ends as zero
    // input. Values past the dead zone are not rescaled: with 0.2, a length of 0.19 gives 0 and
    // 0.2 gives 0.2.
    input_ = length < deadZone_ || !std::isfinite(length) ? Vector2(0.f) : input;
    if (RectTransform* handle = handle_.Get()) {
        handle->SetAnchoredPosition(input_ * radius * handleRange_);
    }
}

void FixedJoystick::Centre() {
    input_ = Vector2(0.f);
    if (RectTransform* handle = handle_.Get()) {
        handle->SetAnchoredPosition(Vector2(0.f));
    }
}

}  // namespace engine
