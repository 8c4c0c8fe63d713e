#pragma once
// The shapes the character is built from. All are rings of vertices joined in order, with a
// single vertex at each closed end, so the surfaces have no seams and their normals are smooth
// everywhere. Closed shapes come out facing outwards.

#include <optional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "tools/character/Surface.h"

// One ring of a tube: vertex k sits at centre + cos(a) sideRadius side + sin(a) upRadius up,
// a = 2 pi k / segments.
struct TubeSection {
    glm::dvec3 centre{0.0};
    glm::dvec3 side{1.0, 0.0, 0.0};
    glm::dvec3 up{0.0, 0.0, 1.0};
    double sideRadius = 1.0;
    double upRadius = 1.0;
};

// Rings of equal size joined in order; each tip given closes that end with a fan. The caller
// orients a surface with an open end.
Surface JoinRings(std::span<const std::vector<glm::dvec3>> rings,
                  std::optional<glm::dvec3> startTip, std::optional<glm::dvec3> endTip);

// JoinRings over the sections' rings.
Surface Tube(std::span<const TubeSection> sections, int segments,
             std::optional<glm::dvec3> startTip, std::optional<glm::dvec3> endTip);

// Centred on the origin, poles on the y axis; `rings` bands from pole to pole.
Surface Ellipsoid(glm::dvec3 radii, int rings, int segments);

// A cylinder of elliptic cross-section along y, from -halfLength to halfLength, closed by
// half-ellipsoids capHeight high; centred on the origin.
Surface EllipticCapsule(double halfLength, double radiusX, double radiusZ, double capHeight,
                        int ringsPerCap, int segments);

// A round capsule whose cap centres are `from` and `to`.
Surface Capsule(glm::dvec3 from, glm::dvec3 to, double radius, int ringsPerCap, int segments);
