#pragma once
// Swipes of one finger (or, without touch, the primary mouse button) in four or eight screen
// directions. All detection state is class-wide: one detector per application. The component
// carries the designer settings; the one created last (`instance`) is in force. Subscribing
// to OnSwipeDetected makes the live component detect in every Update; the IsSwiping… queries
// detect on demand, any number of times per frame.
//
// A swipe is measured from the press to the release (or, with triggerSwipeAtMinLength, to
// the pointer while held) and counts when it is at least minSwipeLength centimetres long; it
// is reported once per press. Its velocity is the pixel displacement multiplied by the swipe's
// duration in seconds (a product, as the template has always reported it).
//
// The settings in force stay readable after the instance is destroyed (a scene reload): the
// queries then use the last instance's settings, or the defaults if there never was one.
// Main thread only.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "src/input/Swipe.h"

class SwipeInput : public engine::Component {
public:
    using OnSwipeDetectedHandler = engine::Delegate<void(Swipe, engine::Vector2)>;

    static constexpr float eightDirAngle = 0.906f;
    static constexpr float fourDirAngle = 0.5f;
    static constexpr float defaultDPI = 72.f;
    static constexpr float dpcmFactor = 2.54f;

    // Designer settings.
    float minSwipeLength = 0.5f;  // centimetres
    bool triggerSwipeAtMinLength = false;
    bool useEightDirections = false;

    // OnSwipeDetected: subscribing also turns on per-frame detection, for good.
    static void AddOnSwipeDetected(OnSwipeDetectedHandler handler);
    static void RemoveOnSwipeDetected(OnSwipeDetectedHandler handler);

    static bool IsSwiping();  // the current result, without detecting
    static bool IsSwipingUp();
    static bool IsSwipingDown();
    static bool IsSwipingLeft();
    static bool IsSwipingRight();
    static bool IsSwipingUpLeft();
    static bool IsSwipingUpRight();
    static bool IsSwipingDownLeft();
    static bool IsSwipingDownRight();

    // The velocity of the last detected swipe.
    static engine::Vector2 swipeVelocity();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
