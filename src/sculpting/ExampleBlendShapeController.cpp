/*
 * Poses the reference mesh by writing each part's end values into two shapes found by name, then
 * requests one preview. The preview comes after the loop so that it is requested with every part
 * in place; without a preview maker the pose is still set.
 */
#include "src/sculpting/ExampleBlendShapeController.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "src/sculpting/BlendShape.h"
#include "src/sculpting/FaceMesh.h"
#include "src/staging/PreviewMaker.h"

namespace {
constexpr int CurrentTargetTexture = -1;
}

void ExampleBlendShapeController::SetBlendShapes(const std::vector<BlendShape>& shapes) {
    engine::SkinnedMeshRenderer& mesh = *skinnedMesh_;
    for (const BlendShape& shape : shapes) {
        SetFacePartBlendShapes(mesh, shape.BlendNameWidth(), shape.BlendNameHeight(),
                               {shape.EndWidthValue(), shape.EndHeightValue()});
    }
    if (previewMaker_) {
        previewMaker_->SavePreview(CurrentTargetTexture);
    }
}

void ExampleBlendShapeController::SetFacePartBlendShapes(engine::SkinnedMeshRenderer& meshRenderer,
                                                         const std::string& widthName,
                                                         const std::string& heightName,
                                                         const std::array<float, 2>& values) {
    // Both names are resolved before either weight is written, so a missing height shape throws
    // with this part's width untouched.
    const int widthIndex = FaceMesh::IndexOf(meshRenderer, widthName);
    const int heightIndex = FaceMesh::IndexOf(meshRenderer, heightName);
    meshRenderer.SetBlendShapeWeight(widthIndex, values[0]);
    meshRenderer.SetBlendShapeWeight(heightIndex, values[1]);
}
