#pragma once
// Steps the scene light through designer presets: one step when play starts, one when the
// level is won. A step past the last preset holds the last one.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Light.h"
#include "src/framework/Singleton.h"

class LightController : public Singleton<LightController> {
public:
    // The first step waits 1.5 s, later ones start at once; the preset is the one current
    // when the wait ends, tweened over 1 s (local rotation, colour, intensity).
    void NextSettingsState();

    void SetLight(engine::Ref<engine::Light> light) { light_ = light; }
    // Preset k is (rotation[k] as local Euler degrees, color[k], intensity[k]).
    void SetRotation(std::vector<engine::Vector3> rotation) { rotation_ = std::move(rotation); }
    void SetColor(std::vector<engine::Color> color) { color_ = std::move(color); }
    void SetIntensity(std::vector<float> intensity) { intensity_ = std::move(intensity); }
    // Index of the next preset; only grows.
    int CurrentState() const { return currentState_; }

protected:
    void Start() override;

private:
    void ApplyCurrentState();

    engine::Ref<engine::Light> light_;
    std::vector<engine::Vector3> rotation_;
    std::vector<engine::Color> color_;
    std::vector<float> intensity_;
    int currentState_ = 0;
};
