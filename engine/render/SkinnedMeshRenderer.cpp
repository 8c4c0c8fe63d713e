/*
 * Holds blend-shape weights and turns them into morphed positions and normals when they are asked
 * for. Weight access and UpdateMorph() first run SyncWithMesh(), which compares the mesh's version
 * with the one last seen and fits the weights to its shapes. A changed weight or mesh just sets
 * dirty_; the next UpdateMorph() does the work and clears it, so several writes between two draws
 * cost one morph. Submit() reaches that morph through the accessors it uses to fill the draw.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/MorphPlan.h"
#include "engine/render/RenderBackend.h"

namespace engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    weights_.assign(mesh_ ? mesh_->BlendShapes().size() : 0, 0.f);
    syncedVersion_ = mesh_ ? mesh_->Version() : 0;
    morphedVertices_.clear();
    morphedNormals_.clear();
    dirty_ = true;
    morphedSinceSync_ = false;
    WarmMorph();
}

void SkinnedMeshRenderer::WarmMorph() {
    // The mesh is set while its scene or template is built: the plan and the buffers are made
    // here, so the first draw in play allocates nothing.
    if (!mesh_ || mesh_->BlendShapes().empty()) {
        return;
    }
    const MorphPlan& plan = mesh_->GetMorphPlan();
    morphedVertices_.resize(plan.PaddedVertexCount());
    morphedNormals_.resize(mesh_->Normals().empty() ? 0 : plan.PaddedVertexCount());
    factors_.resize(weights_.size());
}

void SkinnedMeshRenderer::SyncWithMesh() const {
    if (!mesh_) {
        weights_.clear();
        return;
    }
    // The count is compared as well as the version, so weights_ matches the shape list whenever
    // this returns with a mesh.
    if (syncedVersion_ == mesh_->Version() && weights_.size() == mesh_->BlendShapes().size()) {
        return;
    }
    // Shapes that remain keep their weights; new ones start at 0.
    weights_.resize(mesh_->BlendShapes().size(), 0.f);
    syncedVersion_ = mesh_->Version();
    dirty_ = true;
    morphedSinceSync_ = false;
}

size_t SkinnedMeshRenderer::CheckedIndex(int index) const {
    // Syncing first means the index is checked against the mesh's current shape count, not the
    // count at the last call.
    SyncWithMesh();
    if (index < 0 || static_cast<size_t>(index) >= weights_.size()) {
        throw std::out_of_range("SkinnedMeshRenderer on '" + GetGameObject().Name() +
                                "': blend shape index " + std::to_string(index) +
                                " is out of range (the mesh has " +
                                std::to_string(weights_.size()) + ")");
    }
    return static_cast<size_t>(index);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return weights_[CheckedIndex(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    size_t i = CheckedIndex(index);
    // Checked before the comparison below: NaN differs from itself, so a stored one would set
    // dirty_ on each write.
    if (std::isnan(weight)) {
        throw std::invalid_argument("SkinnedMeshRenderer on '" + GetGameObject().Name() +
                                    "': blend shape " + std::to_string(index) + " weight is NaN");
    }
    weight = Mathf::Clamp(weight, 0.f, 100.f);
    // Compared after clamping, so writing 150 over a stored 100 leaves dirty_ alone.
    if (weights_[i] != weight) {
        weights_[i] = weight;
        dirty_ = true;
    }
}

std::span<const float> SkinnedMeshRenderer::BlendShapeWeights() const {
    SyncWithMesh();
    return weights_;
}

bool SkinnedMeshRenderer::UpdateMorph() {
    SyncWithMesh();
    if (!mesh_ || !dirty_) {
        return false;
    }
    const MorphPlan& plan = mesh_->GetMorphPlan();
    const bool withNormals = !mesh_->Normals().empty();
    morphedVertices_.resize(plan.PaddedVertexCount());
    morphedNormals_.resize(withNormals ? plan.PaddedVertexCount() : 0);
    factors_.resize(weights_.size());
    std::transform(weights_.begin(), weights_.end(), factors_.begin(),
                   [](float weight) { return weight / 100.f; });
    // The last argument is true for the first pass after a mesh change; on later passes it tells
    // the plan that the buffers still hold a morph of this mesh.
    plan.Apply(*mesh_, factors_, morphedVertices_.data(),
               withNormals ? morphedNormals_.data() : nullptr, !morphedSinceSync_);
    morphedSinceSync_ = true;
    dirty_ = false;
    ++morphPasses_;
    return true;
}

std::span<const Vector3> SkinnedMeshRenderer::MorphedVertices() {
    UpdateMorph();
    // The buffer has the plan's padded length, so the view is cut to the mesh's real vertex count.
    return std::span<const Vector3>(morphedVertices_).first(mesh_ ? mesh_->Vertices().size() : 0);
}

std::span<const Vector3> SkinnedMeshRenderer::MorphedNormals() {
    UpdateMorph();
    return std::span<const Vector3>(morphedNormals_).first(mesh_ ? mesh_->Normals().size() : 0);
}

void SkinnedMeshRenderer::Submit(RenderBackend& backend) {
    if (!mesh_) {
        return;
    }
    MeshDraw draw;
    draw.renderer = this;
    draw.mesh = mesh_.get();
    // This call runs any pending morph, so MorphedNormals() finds dirty_ clear and one pass serves
    // both spans.
    draw.positions = MorphedVertices();
    draw.normals = MorphedNormals();
    draw.materials = SharedMaterials();
    draw.localToWorld = GetTransform().LocalToWorldMatrix();
    backend.DrawMesh(draw);
}

}  // namespace engine
