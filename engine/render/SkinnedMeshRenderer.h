#pragma once
// Draws a mesh morphed by its blend-shape weights (0..100 each, one per blend shape of the
// shared mesh).
//
// The morph (base vertices plus weight / 100 times each shape's deltas) runs only when a
// weight changed value or the mesh changed since the last morph, at the latest when the
// morphed vertices are asked for: by a camera in the frame's rendering phase, or by a caller
// of MorphedVertices(). Writing a weight its current value changes nothing. The buffers are
// kept, so morphing allocates nothing once the mesh's size has been seen.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    // A new mesh starts with every weight at 0; its morph plan and buffers are made here.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // Index errors are std::out_of_range naming the object, the index and the shape count,
    // as the game treats a content fault that reads past an array.
    float GetBlendShapeWeight(int index) const;
    // Clamped to 0..100. A NaN weight is an std::invalid_argument; nothing changes.
    void SetBlendShapeWeight(int index, float weight);
    std::span<const float> BlendShapeWeights() const;

    // Morphs now if a weight or the mesh changed since the last morph; true if it did.
    bool UpdateMorph();
    // The morphed geometry (morphing first if needed); empty without a mesh.
    std::span<const Vector3> MorphedVertices();
    std::span<const Vector3> MorphedNormals();
    // Morph passes run so far: stays put on frames whose weights did not change.
    uint64_t MorphPassCount() const { return morphPasses_; }

private:
    void Submit(RenderBackend& backend) override;
    // Follows changes of the shared mesh: weight count, buffer sizes.
    void SyncWithMesh() const;
    void WarmMorph();
    size_t CheckedIndex(int index) const;

    std::shared_ptr<Mesh> mesh_;
    mutable std::vector<float> weights_;
    mutable uint64_t syncedVersion_ = 0;
    mutable bool dirty_ = true;
    // The buffers hold a morph of the synced mesh version, so vertices no shape moves are
    // already right.
    mutable bool morphedSinceSync_ = false;
    std::vector<Vector3> morphedVertices_;  // MorphPlan::PaddedVertexCount() long
    std::vector<Vector3> morphedNormals_;   // the same, or empty
    std::vector<float> factors_;            // weight / 100, during a morph
    uint64_t morphPasses_ = 0;
};

}  // namespace engine
