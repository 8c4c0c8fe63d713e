#pragma once
// The reference face: posed in every part's target shape when the level is set up, then
// rendered once into its preview texture.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SkinnedMeshRenderer;
}  // namespace engine

class BlendShape;
class PreviewMaker;

class ExampleBlendShapeController : public engine::Component {
public:
    // Sets every part's width and height shapes (looked up by name on the reference mesh) to
    // the part's targets, then renders the preview. std::out_of_range when the reference
    // mesh lacks a part's shape.
    void SetBlendShapes(const std::vector<BlendShape>& shapes);

    void SetSkinnedMesh(engine::Ref<engine::SkinnedMeshRenderer> mesh) { skinnedMesh_ = mesh; }
    engine::Ref<engine::SkinnedMeshRenderer> SkinnedMesh() const { return skinnedMesh_; }
    void SetPreviewMaker(engine::Ref<::PreviewMaker> maker) { previewMaker_ = maker; }
    void SetPreviewImage(engine::Ref<engine::Image> image) { previewImage_ = image; }

private:
    static void SetFacePartBlendShapes(engine::SkinnedMeshRenderer& meshRenderer,
                                       const std::string& widthName, const std::string& heightName,
                                       const std::array<float, 2>& values);

    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh_;
    engine::Ref<::PreviewMaker> previewMaker_;
    engine::Ref<engine::Image> previewImage_;  // designer reference, not read
};
