#pragma once
// A scene light. Its direction is its transform's +z; colour and intensity are what the
// light presets tween.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType : uint8_t { Directional, Point, Spot };

class Light : public Component {
public:
    LightType Type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity < 0.f ? 0.f : intensity; }
    float Range() const { return range_; }  // point and spot lights
    void SetRange(float range) { range_ = range; }

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    LightType type_ = LightType::Directional;
    engine::Color color_ = engine::Color::White();
    float intensity_ = 1.f;
    float range_ = 10.f;
};

}  // namespace engine
