#pragma once
// How a mesh's blend shapes morph it, worked out once per mesh version. The vertex array is
// cut into segments over which the set of shapes that move a vertex stays the same, and each
// moved segment gets its base and its shapes' deltas packed side by side, padded to whole
// vector widths. A morph writes each moved vertex once, as base + the sum of weight / 100
// times each weighted shape's delta, in loops over plain float arrays that the compiler
// vectorises without a scalar tail: every packed byte is read once, no output is read back.
//
// Padding means a segment may write up to one vertex past its end, always with that vertex's
// base value; segments run in vertex order, so a later segment overwrites it where it moves.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Mesh;

class MorphPlan {
public:
    explicit MorphPlan(const Mesh& mesh);

    // The length the output arrays need: the vertex count plus room for the padding.
    size_t PaddedVertexCount() const { return paddedVertexCount_; }

    // Morphs mesh (the one the plan was made for) into positions and normals (null when the
    // mesh has none), each PaddedVertexCount() long. factors: weight / 100 per shape.
    // Vertices that no shape moves are written only when writeUnmoved is set: they keep the
    // base from the first morph into the same buffers.
    void Apply(const Mesh& mesh, std::span<const float> factors, Vector3* positions,
               Vector3* normals, bool writeUnmoved) const;

    // Bytes a morph with every weight non-zero reads: the packed segments and the plan's
    // tables.
    size_t MovedBytes() const;

private:
    struct Segment {
        uint32_t firstVertex;
        uint32_t vertexCount;
        uint32_t floats;     // per channel: 3 x vertexCount, rounded up to the vector width
        uint32_t data;       // into data_: the base, then one block per shape
        uint32_t firstTerm;  // into shapes_
        uint32_t termCount;  // 0: no shape moves these vertices, and nothing is packed
    };

    std::vector<Segment> segments_;  // in vertex order, covering every vertex
    std::vector<uint32_t> shapes_;   // the shapes that move each segment
    // Per moved segment, blocks of channels_ x floats: positions, then normals.
    std::vector<float> data_;
    size_t channels_;  // 1: positions; 2: positions and normals
    size_t paddedVertexCount_;
};

}  // namespace engine
