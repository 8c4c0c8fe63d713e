#pragma once
// The head: an ellipsoid that narrows towards the chin, centred on the face node's origin,
// looking along +z. The face's features are placed on its surface.

#include <glm/vec3.hpp>

#include "tools/character/Surface.h"

class HeadShape {
public:
    static constexpr double HalfWidth = 0.150;
    static constexpr double HalfHeight = 0.165;
    static constexpr double HalfDepth = 0.145;

    // The head's width at height y, as a fraction of HalfWidth: 1 above the centre, less
    // towards the chin.
    static double JawFactor(double y);
    static double HalfWidthAt(double y) { return HalfWidth * JawFactor(y); }
    // The point of the front half of the head above (x, y); on the rim where (x, y) is outside.
    static glm::dvec3 FrontPoint(double x, double y);
    // Where the ray from the centre along `direction` leaves the head, times `scale`.
    static glm::dvec3 RadialPoint(glm::dvec3 direction, double scale = 1.0);
    // The outward unit normal at a point of the surface.
    static glm::dvec3 NormalAt(glm::dvec3 point);

    static Surface Build(int rings, int segments);
};
