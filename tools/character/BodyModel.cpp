/*
 * Builds the character's body from capsules and ellipsoids, gathered into one surface per
 * material. Shapes made around the origin are moved into place by At, while plain capsules get
 * their end points in body space.
 */
#include "tools/character/BodyModel.h"

#include <glm/gtc/matrix_transform.hpp>

#include "tools/character/SurfaceShapes.h"

namespace {

Surface At(Surface surface, glm::dvec3 position) {
    surface.Transform(glm::translate(glm::dmat4(1.0), position));
    return surface;
}

}  // namespace

BodyModel BodyModel::Build() {
    BodyModel body;
    body.skin.Append(Capsule({0.0, 1.17, 0.0}, {0.0, 1.32, 0.0}, 0.048, 5, 16));
    body.shirt.Append(At(EllipticCapsule(0.14, 0.175, 0.115, 0.11, 6, 28), {0.0, 0.98, 0.0}));
    body.trousers.Append(At(Ellipsoid({0.17, 0.10, 0.11}, 10, 28), {0.0, 0.76, 0.0}));
    // Only x carries the sign, so both halves mirror each other.
    for (double side : {1.0, -1.0}) {
        body.shirt.Append(
            Capsule({side * 0.20, 1.14, 0.0}, {side * 0.27, 0.80, 0.01}, 0.048, 5, 14));
        body.skin.Append(At(Ellipsoid({0.042, 0.055, 0.038}, 8, 12), {side * 0.285, 0.73, 0.015}));
        body.trousers.Append(
            Capsule({side * 0.085, 0.74, 0.0}, {side * 0.095, 0.11, 0.0}, 0.068, 5, 16));
        // The centre is as high as the vertical radius, 0.042, so the soles touch y = 0.
        body.shoes.Append(At(Ellipsoid({0.055, 0.042, 0.10}, 8, 16), {side * 0.095, 0.042, 0.035}));
    }
    return body;
}
