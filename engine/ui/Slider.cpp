/*
 * Every route to a new value ends in Set, which constrains it, stores it, redraws the fill and
 * only then notifies. Changing the range or the rounding passes the current value through Set
 * again, so listeners hear of it only if the value had to move.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::SetMinValue(float minValue) {
    minValue_ = minValue;
    Set(value_, true);
    // Set returns early when the value still fits, yet the fill can change: value 5 in 0..10 shows
    // 0.5, but in 0..20 it shows 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = maxValue;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, Mathf::Clamp01(normalized)));
}

void Slider::SetFillRect(RectTransform* fillRect) {
    fillRect_ = fillRect;
    UpdateVisuals();
}

float Slider::Constrain(float value) const {
    // std::clamp needs its bounds in order, so a range given backwards, such as 10 to 0, is sorted
    // here.
    const float lowest = std::min(minValue_, maxValue_);
    const float highest = std::max(minValue_, maxValue_);
    value = std::clamp(value, lowest, highest);
    return wholeNumbers_ ? static_cast<float>(Mathf::RoundToInt(value)) : value;
}

void Slider::Set(float value, bool notify) {
    // NaN would pass through the clamp and compare unequal to value_, so it is stopped before
    // anything is stored.
    if (std::isnan(value)) {
        throw std::invalid_argument("Slider value must be a number, got NaN");
    }
    const float constrained = Constrain(value);
    if (constrained == value_) {
        return;
    }
    value_ = constrained;
    UpdateVisuals();
    if (notify) {
        onValueChanged_.Invoke(value_);
    }
}

void Slider::UpdateVisuals() {
    RectTransform* fill = fillRect_.Get();
    if (!fill) {
        return;
    }
    const float normalized = NormalizedValue();
    Image* image = fill->GetComponent<Image>();
    if (image && image->Type() == ImageType::Filled) {
        image->SetFillAmount(normalized);
        fill->SetAnchors(Vector2(0.f), Vector2(1.f));
    } else {
        // Only the anchors are set, so the fill's sizeDelta still adds to its width: 0.3 of a 200
        // wide parent is 60 plus sizeDelta.
        fill->SetAnchors(Vector2(0.f), Vector2(normalized, 1.f));
    }
}

}  // namespace engine
