/*
 * Connects the play screen's controls to the game's events. Start makes all the subscriptions;
 * from then on the start and final-camera events show and hide the controls, slider events update
 * value and colour, and a click on the button is passed on as a game-wide event.
 */
#include "src/ui/screens/UiPlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/timers/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "src/framework/DurationExtensions.h"
#include "src/framework/EventManager.h"

namespace {
constexpr auto kDoneButtonDelay = Extensions::sec(2);
}

void UiPlayerController::Start() {
    EventManager::OnSliderValueChange().Add(
        engine::Delegate<void(float, engine::Color)>::Bind<&UiPlayerController::SetSliderValue>(
            this));
    EventManager::OnStartGame().Subscribe(
        engine::Delegate<void()>::Bind<&UiPlayerController::StartGame>(this), 0);
    EventManager::OnFinalMoveCam().Subscribe(
        engine::Delegate<void()>::Bind<&UiPlayerController::EndGame>(this), 0);
    doneButton_->OnClick().Add(
        engine::Delegate<void()>::Bind<&UiPlayerController::RaiseDoneButton>(this));
}

void UiPlayerController::StartGame() {
    // Timer takes a bare number of seconds, so the constant's unit must stay seconds: its count of
    // 2 becomes 2.0.
    engine::Stream::Timer(static_cast<float>(kDoneButtonDelay.count()))
        .TakeUntilDisable(*this)
        .Subscribe([doneButton = doneButtonObject_] {
            // The callback runs two seconds later with its own copy of the reference, so it tests
            // whether the object is still there.
            if (doneButton) {
                doneButton->SetActive(true);
            }
        });
    sliderPrecent_->GetGameObject().SetActive(true);
}

void UiPlayerController::EndGame() {
    doneButtonObject_->SetActive(false);
    sliderPrecent_->GetGameObject().SetActive(false);
}

void UiPlayerController::SetSliderValue(float value, engine::Color color) {
    sliderPrecent_->SetValue(value);
    fillColor_->SetColor(color);
}

// Changes the colour and leaves the slider's value alone; SetSliderValue sets both.
void UiPlayerController::ChangeColorSlider(engine::Color color) {
    fillColor_->SetColor(color);
}

void UiPlayerController::RaiseDoneButton() {
    EventManager::OnClickDoneButton().Invoke();
}
