/*
 * Copies blend shape weights from one renderer to another by index on each LateUpdate, once both
 * are set.
 */
#include "content/character_template/BlendShapeMirror.h"

#include <algorithm>

#include "engine/render/SkinnedMeshRenderer.h"

void BlendShapeMirror::LateUpdate() {
    if (!source_ || !target_) {
        return;
    }
    const std::span<const float> weights = source_->BlendShapeWeights();
    // The shorter list sets the limit: with 21 and 19 weights, the first 19 are copied.
    const size_t shared = std::min(weights.size(), target_->BlendShapeWeights().size());
    for (size_t i = 0; i < shared; ++i) {
        target_->SetBlendShapeWeight(static_cast<int>(i), weights[i]);
    }
}
