#pragma once
// Switches the sky gradient with the material pattern: gradient i for pattern i. Subscribes
// to the selector when created (and never unsubscribes: both live with the scene) and shows
// the current pattern's gradient at once. A pattern without a gradient leaves the sky as it is.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Gradient.h"
#include "engine/render/SkyGradient.h"

class MatEditorExtenshion_CameraGradient : public engine::Component {
public:
    void SetGradientPatterns(std::vector<engine::Gradient> gradients) {
        gradientPatterns = std::move(gradients);
    }
    const std::vector<engine::Gradient>& GradientPatterns() const { return gradientPatterns; }
    void SetGradCam(engine::Ref<engine::SkyGradient> sky) { gradCam = sky; }

protected:
    // Without a selector in the scene it throws engine::MissingReferenceError (a scene error).
    void Awake() override;

private:
    void SwitchGradient(int index);

    std::vector<engine::Gradient> gradientPatterns;
    engine::Ref<engine::SkyGradient> gradCam;
};
