/*
 * Stores a face part's names and weights as two-element arrays, with width at index 0 and height
 * at index 1.
 */
#include "src/sculpting/BlendShape.h"

#include <utility>

BlendShape::BlendShape(std::string nameBlendShapeWidth, std::string nameBlendShapeHeight)
    : namesBlendShapes_{std::move(nameBlendShapeWidth), std::move(nameBlendShapeHeight)} {}

void BlendShape::SetStartBlendShapesValues(float width, float height) {
    startBlendShapesValues_ = {width, height};
}

void BlendShape::SetEndBlendShapesValues(float width, float height) {
    endBlendShapesValues_ = {width, height};
}
