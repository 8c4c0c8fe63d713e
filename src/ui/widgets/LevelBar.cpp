/*
 * Keeps a row of child circles in step with maxValue_ and draws a position on them. SetMaxValue
 * destroys or adds circles by the difference from the old count, and SetValue then sets sprites
 * and texts. Both find circles by their order among the live children, so a foreign child would
 * shift the indexes.
 */
#include "src/ui/widgets/LevelBar.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "src/data/GameDataSource.h"

void LevelBar::Awake() {
    // Fetched even when no circles are made here, because SetMaxValue resizes the bar through it.
    rectTransform_ = GetComponent<engine::RectTransform>();
    // Woken with its scene, the bar is set up already: its circles are made with the build
    // rather than in the first frame. Start makes them otherwise, and reports a bad count.
    if (initAtStart_ && circleTemplate_ && startMaxValue_ >= 1) {
        SetMaxValue(startMaxValue_);
    }
}

void LevelBar::Start() {
    if (!initAtStart_) {
        return;
    }
    // Also keeps the modulo below from dividing by zero.
    if (startMaxValue_ < 1) {
        engine::Debug::LogError(
            "LevelBar needs startMaxValue of at least 1, got " + std::to_string(startMaxValue_),
            this);
        return;
    }
    // Returns at once if Awake has already made this many circles.
    SetMaxValue(startMaxValue_);
    // With 7 finished levels and 5 circles the position is 2: circles 0 and 1 are on, 2 is
    // current, 3 and 4 show their text.
    SetValue(GameData::LevelsFinished() % maxValue_);
}

void LevelBar::SetMaxValue(int maxValue) {
    if (maxValue < 0) {
        engine::Debug::LogError("LevelBar cannot have " + std::to_string(maxValue) + " circles",
                                this);
        return;
    }
    if (maxValue == maxValue_) {
        return;
    }
    // Goes from the last circle down, so the indexes still to come do not shift: from 5 to 3 it
    // destroys circle 4, then 3.
    for (int i = maxValue_ - 1; i >= maxValue; --i) {
        Destroy(Circle(i));
    }
    for (int i = maxValue_; i < maxValue; ++i) {
        // A new circle keeps the template's look until the next SetValue; nothing is redrawn here.
        PlaceCircle(circleTemplate_.Instantiate(&GetTransform()), i);
    }
    rectTransform_->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                              static_cast<float>(maxValue) * kCircleWidth);
    // Stored last, since both loops start from the old count.
    maxValue_ = maxValue;
}

// The value is not limited: at maxValue_ or above all circles are on, below 0 all are off with
// their texts shown.
void LevelBar::SetValue(int value) {
    value_ = value;
    for (int i = 0; i < maxValue_; ++i) {
        engine::GameObject* circle = Circle(i);
        if (!circle) {
            continue;
        }
        if (auto* label = circle->GetComponentInChildren<engine::TextLabel>()) {
            label->SetEnabled(i > value);
        }
        if (auto* image = circle->GetComponentInChildren<engine::Image>()) {
            image->SetSprite(i < value ? onSprite_ : offSprite_);
            // Must follow SetSprite, as the natural size is that of the sprite just set.
            image->SetNativeSize();
        }
    }
}

engine::GameObject* LevelBar::Circle(int index) const {
    int live = 0;
    for (engine::Transform* child : GetTransform().Children()) {
        // A destroyed circle stays among the children until the frame ends, so it must not use up
        // an index.
        if (child->GetGameObject().IsDestroying()) {
            continue;
        }
        if (live++ == index) {
            return &child->GetGameObject();
        }
    }
    return nullptr;
}

void LevelBar::PlaceCircle(engine::GameObject& circle, int index) const {
    auto* rect = circle.GetComponent<engine::RectTransform>();
    if (!rect) {
        return;
    }
    // Anchored to the middle of the bar's left edge, so x is measured from there: circle 2 sits at
    // 250.
    rect->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    rect->SetAnchoredPosition({(static_cast<float>(index) + 0.5f) * kCircleWidth, 0.f});
}
