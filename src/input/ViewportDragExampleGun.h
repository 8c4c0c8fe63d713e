#pragma once
// Example of ViewportDragInput: turns the gun by the drag within angle limits, smoothly.
// Horizontal drags turn the yaw (y), vertical ones the pitch (x; dragging up pitches up).
// A step that would reach or cross a limit is dropped whole. Limits are taken before the
// first frame from the gun's local Euler angles, as the engine reports them (0..360): the
// upper ones as positiveMaxAngles + start, the lower ones as negativeMaxAngles − start.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class ViewportDragExampleGun : public engine::Component {
public:
    // Designer settings.
    engine::Ref<engine::GameObject> gun;
    float rotationSpeed = 7.f;
    engine::Vector2 sensetivity{70.f, 70.f};          // degrees per screen width (x) / height (y)
    engine::Vector2 positiveMaxAngles{45.f, 45.f};    // x pitch, y yaw
    engine::Vector2 negativeMaxAngles{-45.f, -45.f};  // x pitch, y yaw
    bool screenRatioFreedom = true;                   // vertical drags measured in screen widths

    engine::Vector2 PositiveMaxAnglesCurrent() const { return positiveMaxAnglesCurrent; }
    engine::Vector2 NegativeMaxAnglesCurrent() const { return negativeMaxAnglesCurrent; }
    engine::Vector3 CurrentAngle() const { return currentAngle; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnDrag(engine::Vector2 delta, engine::Vector2 position);

    engine::Vector2 positiveMaxAnglesCurrent{0.f};
    engine::Vector2 negativeMaxAnglesCurrent{0.f};
    engine::Vector2 startLocalEuler{0.f};
    engine::Vector3 currentAngle{0.f};
};
