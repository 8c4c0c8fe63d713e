/*
 * Picks which screen side the canvas scaler matches, so the reference resolution always fits.
 */
#include "content/ui/ScreenFit.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"

void ScreenFit::Fit() {
    engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>();
    const engine::Input& input = GetWorld().GetInput();
    if (!scaler || input.ScreenWidth() <= 0 || input.ScreenHeight() <= 0) {
        return;
    }
    // For a 720 x 1280 reference, a 1080 x 2400 screen gives 1382400 against 1728000, so width is
    // matched and the canvas becomes 720 x 1600.
    const engine::Vector2 reference = scaler->ReferenceResolution();
    // Width over height, compared without dividing.
    const bool wider = static_cast<float>(input.ScreenWidth()) * reference.y >
                       static_cast<float>(input.ScreenHeight()) * reference.x;
    const float match = wider ? 1.f : 0.f;
    // Writes only on a change, so calling this every frame leaves the scaler alone.
    if (scaler->MatchWidthOrHeight() != match) {
        scaler->SetMatchWidthOrHeight(match);
    }
}
