#pragma once
// A row of level circles: the bar's children are its circles, laid out left to right, 100
// units each. Circles before the current one show the on sprite, the current and later ones
// the off sprite, and only the later ones show their text. With initAtStart it makes
// startMaxValue circles (as it wakes when it is set up by then, at the latest at start) and at
// start shows the position of the level counter within each run of them.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/UiSprite.h"

namespace engine {
class RectTransform;
}

class LevelBar : public engine::Component {
public:
    // Removes circles from the end (at the end of the frame) or appends copies of the circle
    // template, and makes the bar n x 100 units wide, keeping its anchors.
    void SetMaxValue(int maxValue);
    // Shows position v: on sprites below it, texts above it; images take the natural size of
    // their sprite.
    void SetValue(int value);
    int Value() const { return value_; }
    int MaxValue() const { return maxValue_; }

    void SetCircleTemplate(engine::Template circle) { circleTemplate_ = std::move(circle); }
    void SetOffSprite(engine::SpriteRef sprite) { offSprite_ = std::move(sprite); }
    void SetOnSprite(engine::SpriteRef sprite) { onSprite_ = std::move(sprite); }
    void SetInitAtStart(bool initAtStart) { initAtStart_ = initAtStart; }
    // At least 1 when initAtStart is on (the level counter is taken modulo it).
    void SetStartMaxValue(int count) { startMaxValue_ = count; }

    static constexpr float kCircleWidth = 100.f;

protected:
    void Awake() override;
    void Start() override;

private:
    // The i-th circle still alive (children being destroyed are no longer circles).
    engine::GameObject* Circle(int index) const;
    void PlaceCircle(engine::GameObject& circle, int index) const;

    engine::Template circleTemplate_;
    engine::SpriteRef offSprite_;
    engine::SpriteRef onSprite_;
    bool initAtStart_ = true;
    int startMaxValue_ = 5;
    engine::Ref<engine::RectTransform> rectTransform_;
    int value_ = 0;
    int maxValue_ = 0;
};
