#pragma once
// One blend shape of a mesh: a name and the position and normal offsets of the vertices it
// moves, stored sparsely as runs of consecutive vertices, so that the morph (MorphPlan) walks
// plain contiguous float arrays and skips every vertex the shape leaves alone.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// Vertices firstVertex .. firstVertex + vertexCount - 1 take the deltas at deltaOffset onwards.
struct BlendShapeRun {
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t deltaOffset = 0;
};

class BlendShape {
public:
    // Gaps of up to this many untouched vertices are folded into a run (as zero deltas):
    // a slightly longer run is cheaper than a new one.
    static constexpr uint32_t MaxFoldedGap = 3;

    // vertexIndices strictly increasing; deltaNormals empty or as long as deltaVertices.
    // Checked by Mesh, which is the only maker.
    BlendShape(std::string name, std::span<const uint32_t> vertexIndices,
               std::span<const Vector3> deltaVertices, std::span<const Vector3> deltaNormals);

    const std::string& Name() const { return name_; }
    std::span<const BlendShapeRun> Runs() const { return runs_; }
    std::span<const Vector3> DeltaVertices() const { return deltaVertices_; }
    std::span<const Vector3> DeltaNormals() const { return deltaNormals_; }  // may be empty

private:
    std::string name_;
    std::vector<BlendShapeRun> runs_;
    std::vector<Vector3> deltaVertices_;  // run after run
    std::vector<Vector3> deltaNormals_;
};

}  // namespace engine
