#pragma once
// A triangle surface of the procedural character, in double precision and in glTF's space:
// right-handed, +y up, the face looking along +z. Triangles run counter-clockwise seen from the
// side their normals point to.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

class Surface {
public:
    std::vector<glm::dvec3> positions;
    std::vector<uint32_t> triangles;  // three position indexes each

    void Append(const Surface& other);
    void Transform(const glm::dmat4& matrix);
    // Reverses every triangle when the surface as a whole faces `inside`. For a closed surface
    // the choice does not depend on that point; an open one needs a point it curves around.
    void OrientAwayFrom(glm::dvec3 inside);
    // Area-weighted unit vertex normals of these triangles over `at` (this surface's positions,
    // or the same vertices moved).
    std::vector<glm::dvec3> Normals(std::span<const glm::dvec3> at) const;
    std::vector<glm::dvec3> Normals() const { return Normals(positions); }
};
