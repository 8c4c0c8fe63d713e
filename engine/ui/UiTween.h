#pragma once
// Tweens of a RectTransform's anchored position (see engine/tween/Tweens.h for the rules:
// start read on the first step, exact landing, quiet end when the element is destroyed).

#include "engine/math/Vector.h"
#include "engine/tween/Tweens.h"

namespace engine {

class RectTransform;

class UiTween {
public:
    static TweenHandle AnchorPos(RectTransform& target, Vector2 to, float duration);
    // The horizontal anchored position only; the vertical one is left as it is each step.
    static TweenHandle AnchorPosX(RectTransform& target, float x, float duration);
};

}  // namespace engine
