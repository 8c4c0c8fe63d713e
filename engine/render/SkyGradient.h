#pragma once
// Camera background drawn as a vertical colour gradient: while this component is enabled on a
// camera's object, the camera clears to the gradient instead of its background colour. The
// gradient runs from the top of the view (t = 0) to the bottom (t = 1).

#include "engine/core/Component.h"
#include "engine/math/Gradient.h"

namespace engine {

class SkyGradient : public Component {
public:
    const Gradient& GetGradient() const { return gradient_; }
    void SetGradient(Gradient gradient) { gradient_ = std::move(gradient); }

    // The colour of pixel row `row` (0 = bottom) of a view `height` rows tall, taken at the
    // row's centre.
    static Color RowColor(const Gradient& gradient, int row, int height);

private:
    Gradient gradient_;
};

}  // namespace engine
