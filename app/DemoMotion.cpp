/*
 * Each frame computes one wave between 0 and 1 from game time, which sets the head's blend shape 0
 * (scaled to 100) and the bar, while a slower sine turns the head 25 degrees either way.
 */
#include "app/DemoMotion.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Slider.h"

namespace app {

void DemoMotion::SetTargets(engine::SkinnedMeshRenderer& head, engine::Slider& bar) {
    head_ = &head;
    bar_ = &bar;
}

void DemoMotion::Update() {
    const float time = engine::Time::GameTime();
    const float wave = 0.5f + 0.5f * std::sin(time * 1.5f);
    if (head_) {
        head_->SetBlendShapeWeight(0, 100.f * wave);
        head_->GetTransform().SetLocalEulerAngles({0.f, 25.f * std::sin(time * 0.7f), 0.f});
    }
    if (bar_) {
        bar_->SetValue(wave);
    }
}

}  // namespace app
