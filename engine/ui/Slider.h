#pragma once
// A value in a range, shown by a fill rectangle. The value stays clamped to the range (and
// rounded with whole numbers on); each change calls OnValueChanged with the new value,
// setting an equal value calls nothing. The fill follows the normalised value: when the
// fill rectangle's object has a filled Image, as its fill amount (the rectangle spans its
// parent); otherwise as the rectangle's right anchor (its left anchor at 0). The slider
// shows a value; it does not take pointer input.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Slider : public Component {
public:
    float MinValue() const { return minValue_; }
    void SetMinValue(float minValue);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float maxValue);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool wholeNumbers);

    float Value() const { return value_; }
    // Throws std::invalid_argument for NaN.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at MinValue, 1 at MaxValue; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* fillRect);

    CallbackList<float>& OnValueChanged() { return onValueChanged_; }

private:
    void Set(float value, bool notify);
    float Constrain(float value) const;
    void UpdateVisuals();

    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    float value_ = 0.f;
    bool wholeNumbers_ = false;
    Ref<RectTransform> fillRect_;
    CallbackList<float> onValueChanged_;
};

}  // namespace engine
