#pragma once
// The play screen's controls: the match slider is shown when play begins, the done button two
// seconds later (unless this object is disabled first); both go when the camera's final move
// starts. The slider follows OnSliderValueChange, and the done button raises
// OnClickDoneButton.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
}  // namespace engine

class UiPlayerController : public engine::Component {
public:
    // Sets the slider fill's colour.
    void ChangeColorSlider(engine::Color color);

    void SetDoneButtonObject(engine::Ref<engine::GameObject> object) { doneButtonObject_ = object; }
    void SetSliderPrecent(engine::Ref<engine::Slider> slider) { sliderPrecent_ = slider; }
    void SetFillColor(engine::Ref<engine::Image> fill) { fillColor_ = fill; }
    void SetDoneButton(engine::Ref<engine::Button> button) { doneButton_ = button; }

protected:
    void Start() override;

private:
    void StartGame();
    void EndGame();
    void SetSliderValue(float value, engine::Color color);
    void RaiseDoneButton();

    engine::Ref<engine::GameObject> doneButtonObject_;
    engine::Ref<engine::Slider> sliderPrecent_;
    engine::Ref<engine::Image> fillColor_;
    engine::Ref<engine::Button> doneButton_;
};
