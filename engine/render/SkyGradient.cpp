/*
 * Maps a pixel row of a view to a gradient colour.
 */
#include "engine/render/SkyGradient.h"

namespace engine {

Color SkyGradient::RowColor(const Gradient& gradient, int row, int height) {
    if (height <= 0) {
        return gradient.Evaluate(0.f);
    }
    // With 4 rows, row 0 gives 0.125 and so t = 0.875.
    float fromBottom = (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
    return gradient.Evaluate(1.f - fromBottom);
}

}  // namespace engine
