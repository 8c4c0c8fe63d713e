/*
 * Edits a mesh of shared vertices and index triples in place and derives normals from it. The
 * order of a triple's corners decides which way its normal points, so OrientAwayFrom changes
 * indexes only, while Transform changes positions only.
 */
#include "tools/character/Surface.h"

#include <algorithm>

#include <glm/geometric.hpp>

void Surface::Append(const Surface& other) {
    // Taken before the insert: with 100 positions already here, the other surface's triangle 0, 1,
    // 2 becomes 100, 101, 102.
    const auto base = static_cast<uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    for (uint32_t index : other.triangles) {
        triangles.push_back(base + index);
    }
}

void Surface::Transform(const glm::dmat4& matrix) {
    for (glm::dvec3& p : positions) {
        p = glm::dvec3(matrix * glm::dvec4(p, 1.0));
    }
}

void Surface::OrientAwayFrom(glm::dvec3 inside) {
    double volume = 0.0;  // six times the signed volume of the cone from `inside`
    for (size_t t = 0; t < triangles.size(); t += 3) {
        glm::dvec3 a = positions[triangles[t]] - inside;
        glm::dvec3 b = positions[triangles[t + 1]] - inside;
        glm::dvec3 c = positions[triangles[t + 2]] - inside;
        volume += glm::dot(a, glm::cross(b, c));
    }
    if (volume < 0.0) {
        for (size_t t = 0; t < triangles.size(); t += 3) {
            // Swapping two corners reverses the winding and leaves the shape as it was.
            std::swap(triangles[t + 1], triangles[t + 2]);
        }
    }
}

// `at` needs a point for every index the triangles use, in the order of `positions`.
std::vector<glm::dvec3> Surface::Normals(std::span<const glm::dvec3> at) const {
    std::vector<glm::dvec3> normals(at.size(), glm::dvec3(0.0));
    for (size_t t = 0; t < triangles.size(); t += 3) {
        uint32_t a = triangles[t];
        uint32_t b = triangles[t + 1];
        uint32_t c = triangles[t + 2];
        glm::dvec3 weighted = glm::cross(at[b] - at[a], at[c] - at[a]);  // twice the area long
        normals[a] += weighted;
        normals[b] += weighted;
        normals[c] += weighted;
    }
    for (glm::dvec3& n : normals) {
        n = glm::normalize(n);
    }
    return normals;
}
