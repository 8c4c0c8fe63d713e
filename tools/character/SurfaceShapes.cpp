/*
 * Builds closed and open meshes from rings of vertices. The ellipsoid and capsules describe
 * themselves as a list of sections, Tube turns each section into a ring of points, and JoinRings
 * stitches the rings into bands and closes the ends with fans. Shapes are made upright around the
 * origin; Capsule then turns and moves its result into place.
 */
#include "tools/character/SurfaceShapes.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace {

// A fan from the tip to the ring; `last` for the ring that ends the surface, whose edges the
// bands before it run the other way.
void CloseWithFan(Surface& surface, uint32_t tip, uint32_t ring, uint32_t segments, bool last) {
    for (uint32_t k = 0; k < segments; ++k) {
        uint32_t a = ring + k;
        // The remainder closes the ring: with 8 segments, k = 7 joins vertex 7 back to vertex 0.
        uint32_t b = ring + (k + 1) % segments;
        surface.triangles.insert(surface.triangles.end(), {tip, last ? b : a, last ? a : b});
    }
}

// Turns +y onto `direction`.
glm::dmat4 RotationFromUp(glm::dvec3 direction) {
    const glm::dvec3 up(0.0, 1.0, 0.0);
    glm::dvec3 d = glm::normalize(direction);
    glm::dvec3 axis = glm::cross(up, d);
    double sine = glm::length(axis);
    double cosine = glm::dot(up, d);
    // Parallel vectors leave no usable cross product for an axis. The same direction needs no
    // turn; the opposite one takes a half turn about x, which is perpendicular to +y.
    if (sine < 1e-12) {
        return cosine > 0.0 ? glm::dmat4(1.0)
                            : glm::rotate(glm::dmat4(1.0), std::numbers::pi, {1.0, 0.0, 0.0});
    }
    // The cross product of two unit vectors is as long as the sine of their angle, so the division
    // yields a unit axis.
    return glm::rotate(glm::dmat4(1.0), std::atan2(sine, cosine), axis / sine);
}

glm::dvec3 Centroid(const Surface& surface) {
    glm::dvec3 sum(0.0);
    for (const glm::dvec3& p : surface.positions) {
        sum += p;
    }
    return sum / static_cast<double>(surface.positions.size());
}

}  // namespace

Surface JoinRings(std::span<const std::vector<glm::dvec3>> rings,
                  std::optional<glm::dvec3> startTip, std::optional<glm::dvec3> endTip) {
    Surface surface;
    // There must be at least one ring, and the first ring's size stands for all of them in the
    // index arithmetic below.
    const auto count = static_cast<uint32_t>(rings.front().size());
    if (startTip) {
        surface.positions.push_back(*startTip);
    }
    // This is 1 when a start tip holds index 0, otherwise 0.
    const auto firstRing = static_cast<uint32_t>(surface.positions.size());
    for (const std::vector<glm::dvec3>& ring : rings) {
        surface.positions.insert(surface.positions.end(), ring.begin(), ring.end());
    }
    // Each step between neighbouring rings is a band of quads, two triangles apiece. A single ring
    // makes no band, only the fans.
    for (uint32_t r = 0; r + 1 < rings.size(); ++r) {
        uint32_t ring = firstRing + r * count;
        uint32_t next = ring + count;
        for (uint32_t k = 0; k < count; ++k) {
            uint32_t k1 = (k + 1) % count;
            surface.triangles.insert(surface.triangles.end(), {ring + k, next + k, next + k1,
                                                               ring + k, next + k1, ring + k1});
        }
    }
    if (startTip) {
        CloseWithFan(surface, 0, firstRing, count, false);
    }
    if (endTip) {
        auto tip = static_cast<uint32_t>(surface.positions.size());
        surface.positions.push_back(*endTip);
        CloseWithFan(surface, tip, firstRing + (static_cast<uint32_t>(rings.size()) - 1) * count,
                     count, true);
    }
    // Fans and bands already run the same way here, which OrientAwayFrom relies on, as it flips
    // every triangle or none.
    if (startTip && endTip) {
        surface.OrientAwayFrom(Centroid(surface));
    }
    return surface;
}

Surface Tube(std::span<const TubeSection> sections, int segments,
             std::optional<glm::dvec3> startTip, std::optional<glm::dvec3> endTip) {
    std::vector<std::vector<glm::dvec3>> rings;
    for (const TubeSection& s : sections) {
        std::vector<glm::dvec3>& ring = rings.emplace_back();
        // The angle stops one step short of a full turn because JoinRings wraps back to vertex 0;
        // a repeated vertex would split the normals there.
        for (int k = 0; k < segments; ++k) {
            double a = 2.0 * std::numbers::pi * k / segments;
            ring.push_back(s.centre + std::cos(a) * s.sideRadius * s.side +
                           std::sin(a) * s.upRadius * s.up);
        }
    }
    return JoinRings(rings, startTip, endTip);
}

Surface Ellipsoid(glm::dvec3 radii, int rings, int segments) {
    std::vector<TubeSection> sections;
    // The poles are left to the tips: rings = 4 gives three rings at 45, 90 and 135 degrees, at
    // heights of about -0.71, 0 and 0.71 times radii.y. Fewer than 2 would leave JoinRings without
    // a ring.
    for (int i = 1; i < rings; ++i) {
        double polar = std::numbers::pi * i / rings;  // from the bottom pole
        TubeSection s;
        s.centre = {0.0, -radii.y * std::cos(polar), 0.0};
        s.sideRadius = radii.x * std::sin(polar);
        s.upRadius = radii.z * std::sin(polar);
        sections.push_back(s);
    }
    return Tube(sections, segments, glm::dvec3(0.0, -radii.y, 0.0), glm::dvec3(0.0, radii.y, 0.0));
}

Surface EllipticCapsule(double halfLength, double radiusX, double radiusZ, double capHeight,
                        int ringsPerCap, int segments) {
    std::vector<TubeSection> sections;
    auto addRing = [&](double polar, double offset) {
        TubeSection s;
        s.centre = {0.0, offset - capHeight * std::cos(polar), 0.0};
        s.sideRadius = radiusX * std::sin(polar);
        s.upRadius = radiusZ * std::sin(polar);
        sections.push_back(s);
    };
    // With ringsPerCap = 2 this adds rings at 45 and 90 degrees around -halfLength, and the next
    // loop adds 90 and 135 degrees around halfLength. The band between the two 90 degree rims is
    // the straight wall.
    for (int i = 1; i <= ringsPerCap; ++i) {  // bottom cap, up to its rim
        addRing(std::numbers::pi / 2.0 * i / ringsPerCap, -halfLength);
    }
    // Counting down keeps the rings in order from bottom to top, as JoinRings connects neighbours
    // in the list.
    for (int i = ringsPerCap; i >= 1; --i) {  // top cap, from its rim
        addRing(std::numbers::pi - std::numbers::pi / 2.0 * i / ringsPerCap, halfLength);
    }
    return Tube(sections, segments, glm::dvec3(0.0, -halfLength - capHeight, 0.0),
                glm::dvec3(0.0, halfLength + capHeight, 0.0));
}

Surface Capsule(glm::dvec3 from, glm::dvec3 to, double radius, int ringsPerCap, int segments) {
    double halfLength = glm::length(to - from) / 2.0;
    Surface surface = EllipticCapsule(halfLength, radius, radius, radius, ringsPerCap, segments);
    // The right-hand matrix applies first: the capsule turns about the origin, then moves to the
    // midpoint. The two ends must differ, because RotationFromUp normalises their difference.
    surface.Transform(glm::translate(glm::dmat4(1.0), (from + to) / 2.0) *
                      RotationFromUp(to - from));
    return surface;
}
