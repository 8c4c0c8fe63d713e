/*
 * Packs the sparse offsets in one pass over the indices, extending the last run or opening a new
 * one, while positions and normals grow in step so that one deltaOffset serves both arrays.
 */
#include "engine/render/BlendShape.h"

namespace engine {

BlendShape::BlendShape(std::string name, std::span<const uint32_t> vertexIndices,
                       std::span<const Vector3> deltaVertices,
                       std::span<const Vector3> deltaNormals)
    : name_(std::move(name)) {
    const bool withNormals = !deltaNormals.empty();
    for (size_t i = 0; i < vertexIndices.size(); ++i) {
        uint32_t vertex = vertexIndices[i];
        bool extendsRun = false;
        if (!runs_.empty()) {
            BlendShapeRun& run = runs_.back();
            uint32_t next = run.firstVertex + run.vertexCount;
            // For indices 4, 5, 8, 20: at 8, next is 6, so 6 and 7 get zeros and the run reaches
            // five vertices; 20 is 11 past next, so a new run opens at offset 5.
            if (vertex - next <= MaxFoldedGap) {
                for (; next < vertex; ++next) {  // fold the gap in as zero deltas
                    deltaVertices_.push_back(Vector3(0.f));
                    if (withNormals) {
                        deltaNormals_.push_back(Vector3(0.f));
                    }
                    ++run.vertexCount;
                }
                ++run.vertexCount;
                extendsRun = true;
            }
        }
        if (!extendsRun) {
            runs_.push_back({vertex, 1, static_cast<uint32_t>(deltaVertices_.size())});
        }
        deltaVertices_.push_back(deltaVertices[i]);
        if (withNormals) {
            deltaNormals_.push_back(deltaNormals[i]);
        }
    }
}

}  // namespace engine
