/*
 * Models the head as an ellipsoid whose x is scaled by a jaw factor that shrinks below the centre.
 * The point and normal queries work from the formula while Build makes a mesh, but both rest on
 * JawFactor, so features placed by formula match the meshed head. The functions are static and
 * keep no state.
 */
#include "tools/character/HeadShape.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "tools/character/SurfaceShapes.h"

namespace {

constexpr double ChinNarrowing = 0.22;

}  // namespace

double HeadShape::JawFactor(double y) {
    if (y >= 0.0) {
        return 1.0;
    }
    // Halfway down, y = -0.0825 gives below = 0.5 and a factor of 1 - 0.22 * 0.25 = 0.945. The
    // clamp holds the factor at 0.78 from the chin down.
    double below = std::min(-y / HalfHeight, 1.0);
    return 1.0 - ChinNarrowing * below * below;
}

glm::dvec3 HeadShape::FrontPoint(double x, double y) {
    double u = x / HalfWidthAt(y);
    double v = y / HalfHeight;
    // The clamp gives z = 0 outside the outline, where the root would be NaN.
    return {x, y, HalfDepth * std::sqrt(std::max(0.0, 1.0 - u * u - v * v))};
}

glm::dvec3 HeadShape::RadialPoint(glm::dvec3 direction, double scale) {
    glm::dvec3 d = glm::normalize(direction);
    double distance = 1.0;
    // The jaw factor depends on the height reached; a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        // From the centre up the factor is 1, so the first round is already exact.
        double jaw = JawFactor(d.y * distance);
        double x = d.x / (HalfWidth * jaw);
        double y = d.y / HalfHeight;
        double z = d.z / HalfDepth;
        distance = 1.0 / std::sqrt(x * x + y * y + z * z);
    }
    return d * distance * scale;
}

glm::dvec3 HeadShape::NormalAt(glm::dvec3 p) {
    // Gradient of (x / (a J(y)))^2 + (y / b)^2 + (z / c)^2.
    double jaw = JawFactor(p.y);
    double jawSlope =
        p.y >= 0.0 ? 0.0 : 2.0 * ChinNarrowing * (-p.y / HalfHeight) / HalfHeight;  // dJ/dy
    double ax = HalfWidth * jaw;
    // The jaw term tips the normals at the sides of the lower face downwards.
    glm::dvec3 gradient(2.0 * p.x / (ax * ax),
                        2.0 * p.y / (HalfHeight * HalfHeight) - 2.0 * p.x * p.x /
                                                                    (HalfWidth * HalfWidth) *
                                                                    jawSlope / (jaw * jaw * jaw),
                        2.0 * p.z / (HalfDepth * HalfDepth));
    return glm::normalize(gradient);
}

Surface HeadShape::Build(int rings, int segments) {
    Surface head = Ellipsoid({HalfWidth, HalfHeight, HalfDepth}, rings, segments);
    for (glm::dvec3& p : head.positions) {
        p.x *= JawFactor(p.y);
    }
    return head;
}
