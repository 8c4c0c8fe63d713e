#pragma once
// Scales the canvas on the same object with the screen: the UI is authored at a reference
// resolution, and the scale blends between fitting the screen's width (match 0) and its
// height (match 1), in log space so that 0.5 is the geometric mean:
//
//   scale = 2 ^ lerp(log2(screen.x / reference.x), log2(screen.y / reference.y), match)
//
// Without a scaler a canvas keeps one canvas unit per pixel.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class CanvasScaler : public Component {
public:
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    // Throws std::invalid_argument unless both sides are finite and positive.
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return match_; }
    // Throws std::invalid_argument outside 0..1.
    void SetMatchWidthOrHeight(float match);

    // Pixels per canvas unit on a screen of this size (both sides positive).
    float ScaleFactorFor(Vector2 screenSize) const;

protected:
    void OnEnable() override { RefreshCanvas(); }
    void OnDisable() override { RefreshCanvas(); }

private:
    void RefreshCanvas();

    Vector2 referenceResolution_{800.f, 600.f};
    float match_ = 0.f;
};

}  // namespace engine
