/*
 * Hands the tween engine a getter and a setter over a RectTransform's anchored position, with the
 * element itself passed along as the owner.
 */
#include "engine/ui/UiTween.h"

#include "engine/ui/RectTransform.h"

namespace engine {

TweenHandle UiTween::AnchorPos(RectTransform& target, Vector2 to, float duration) {
    RectTransform* rect = &target;  // the tween stops before use once its owner is gone
    return Tween::Vector2(
        target, [rect] { return rect->AnchoredPosition(); },
        [rect](Vector2 position) { rect->SetAnchoredPosition(position); }, to, duration);
}

TweenHandle UiTween::AnchorPosX(RectTransform& target, float x, float duration) {
    RectTransform* rect = &target;
    return Tween::Float(
        target, [rect] { return rect->AnchoredPosition().x; },
        [rect](float value) {
            // Reading y at each step keeps changes made to it elsewhere while the tween runs.
            rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
        },
        x, duration);
}

}  // namespace engine
