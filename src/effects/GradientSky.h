#pragma once
// Hands its colour gradient to the sky-gradient camera component of the same object when it
// is created.

#include "engine/core/Engine.h"
#include "engine/math/Gradient.h"
#include "engine/render/SkyGradient.h"

class GradientSky : public engine::Component {
public:
    const engine::Gradient& Gradient() const { return gradient_; }
    void SetGradient(engine::Gradient gradient) { gradient_ = std::move(gradient); }

protected:
    // A missing sky component is a scene error: it throws engine::MissingReferenceError.
    void Awake() override;

private:
    engine::Gradient gradient_;
    engine::Ref<engine::SkyGradient> skyCamera_;
};
