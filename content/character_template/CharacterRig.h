#pragma once
// The parts of a built character that the scene wires to the rest of the level (the staging's
// face lines, the play screen's reference face) and that tests drive (zones, meshes).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
class SkinnedMeshRenderer;
}  // namespace engine

class BlendInteraction;
class BlendShapeController;
class ExampleBlendShapeController;

struct CharacterRigParts {
    engine::Ref<BlendShapeController> controller;
    engine::Ref<engine::SkinnedMeshRenderer> face;
    engine::Ref<engine::SkinnedMeshRenderer> faceOutline;
    std::vector<engine::Ref<BlendInteraction>> zones;        // parts 0, 1, 3, 5, 7
    std::vector<engine::Ref<engine::GameObject>> faceLines;  // lines 0 to 4
    engine::Ref<ExampleBlendShapeController> referenceFace;
    engine::Ref<engine::Camera> referenceCamera;
    std::shared_ptr<engine::RenderTexture> referenceTexture;  // what the reference camera fills
};

class CharacterRig : public engine::Component {
public:
    const CharacterRigParts& Parts() const { return parts_; }
    void SetParts(CharacterRigParts parts) { parts_ = std::move(parts); }

private:
    CharacterRigParts parts_;
};
