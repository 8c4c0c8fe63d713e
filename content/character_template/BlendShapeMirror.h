#pragma once
// Keeps a second mesh (the face's outline copies) in the pose of the face: after the frame's
// updates, timers and tweens it copies every weight the two meshes share. Unchanged weights
// cost nothing (the morph only runs for changed ones).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkinnedMeshRenderer;
}

class BlendShapeMirror : public engine::Component {
public:
    void SetSource(engine::Ref<engine::SkinnedMeshRenderer> source) { source_ = source; }
    void SetTarget(engine::Ref<engine::SkinnedMeshRenderer> target) { target_ = target; }

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::SkinnedMeshRenderer> source_;
    engine::Ref<engine::SkinnedMeshRenderer> target_;
};
