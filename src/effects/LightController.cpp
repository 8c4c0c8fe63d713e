/*
 * A step is requested by NextSettingsState, waits on a timer and is carried out by
 * ApplyCurrentState, which starts three tweens and advances the index. The index moves only when a
 * timer fires, not at the request.
 */
#include "src/effects/LightController.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/timers/Timers.h"
#include "engine/tween/Tweens.h"
#include "src/framework/EventManager.h"
#include "src/framework/Extensions.h"

using Extensions::sec;

void LightController::Start() {
    EventManager::OnStartGame().Subscribe(
        GlobalEvent<>::Callback::Bind<&LightController::NextSettingsState>(this), 0);
}

void LightController::NextSettingsState() {
    // Decided at the request: a second one made during the first wait still sees state 0 and also
    // waits 1.5 s.
    const auto delay = currentState_ == 0 ? sec(1.5) : sec(0);
    engine::Stream::Timer(static_cast<float>(delay.count()))
        .TakeUntilDestroy(*this)
        .Subscribe([self = engine::Ref<LightController>(this)] { self->ApplyCurrentState(); });
}

void LightController::ApplyCurrentState() {
    // Only presets complete in all three lists count: sizes 3, 2 and 4 give 2, so state 5 uses k =
    // 1.
    const size_t presets = std::min({rotation_.size(), color_.size(), intensity_.size()});
    if (presets == 0) {
        engine::Debug::LogError("LightController has no light presets", this);
        // The step counts even without presets, so later requests skip the 1.5 s wait.
        ++currentState_;
        return;
    }
    // Past the last preset the light holds the last one.
    const size_t k = std::min(static_cast<size_t>(currentState_), presets - 1);
    // The getters and setters below hold this light itself, so a SetLight during a tween does not
    // redirect it.
    engine::Light& light = *light_;
    engine::Tween::LocalRotate(light.GetTransform(), rotation_[k], 1.f);
    engine::Tween::ColorTo(
        light, [&light] { return light.Color(); }, [&light](engine::Color c) { light.SetColor(c); },
        color_[k], 1.f);
    engine::Tween::Float(
        light, [&light] { return light.Intensity(); }, [&light](float i) { light.SetIntensity(i); },
        intensity_[k], 1.f);
    ++currentState_;
}
