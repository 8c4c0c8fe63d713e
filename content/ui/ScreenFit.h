#pragma once
// Keeps the whole reference resolution of the canvas scaler on its object inside the screen:
// on a screen narrower than the reference (a tall phone) the canvas fits the width and grows
// in height; on a wider one (a tablet, landscape) it fits the height and grows in width. So
// the canvas always measures at least the reference resolution in canvas units, and a layout
// authored for it, anchored to the edges, fits every screen shape.
//
// It follows the screen in every Update; put it before the Canvas on the object, so that its
// Update runs first and the canvas lays out once per resize.

#include "engine/core/Component.h"

class ScreenFit : public engine::Component {
protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};
