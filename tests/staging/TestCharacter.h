#pragma once
// A minimal character for staging and level-flow tests: a root with the sculpting controller
// over a one-vertex face of 22 blend shapes (eight parts of width and height, the win shape,
// five animator shapes), a "Body" child, an animator and a preview maker with two textures.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "src/config/LevelSO.h"
#include "src/sculpting/BlendShapeController.h"
#include "src/staging/PreviewMaker.h"

namespace staging_testing {

constexpr int kFaceShapeCount = 22;

inline std::shared_ptr<engine::Mesh> FaceMesh() {
    auto mesh = std::make_shared<engine::Mesh>("Face");
    mesh->SetVertices({{0.f, 0.f, 0.f}});
    const engine::Vector3 delta[] = {{0.f, 0.01f, 0.f}};
    for (int i = 0; i < kFaceShapeCount; ++i) {
        mesh->AddBlendShape("Shape" + std::to_string(i), delta);
    }
    return mesh;
}

// The character's root; its controller still needs Init with a level.
inline engine::GameObject& BuildCharacter(const std::string& name = "Character") {
    engine::GameObject& root = engine::GameObject::Create(name);
    engine::GameObject& body = engine::GameObject::Create("Body", &root.GetTransform());
    engine::GameObject& face = engine::GameObject::Create("Face", &body.GetTransform());
    engine::SkinnedMeshRenderer& mesh = face.AddComponent<engine::SkinnedMeshRenderer>();
    mesh.SetSharedMesh(FaceMesh());
    engine::GameObject& previewCamera =
        engine::GameObject::Create("PreviewCamera", &root.GetTransform());
    previewCamera.SetActive(false);
    engine::Camera& camera = previewCamera.AddComponent<engine::Camera>();
    PreviewMaker& preview = root.AddComponent<PreviewMaker>();
    preview.SetCamera(&camera);
    preview.SetRenderTextures({std::make_shared<engine::RenderTexture>(16, 16),
                               std::make_shared<engine::RenderTexture>(16, 16)});
    engine::Animator& animator = root.AddComponent<engine::Animator>();
    BlendShapeController& controller = root.AddComponent<BlendShapeController>();
    controller.SetSkinnedMesh(&mesh);
    controller.SetBody(&body.GetTransform());
    controller.SetPreviewMaker(&preview);
    controller.SetAnimator(&animator);
    return root;
}

// Every part starts at 0 (no random start shapes) and aims at 100, far from finished.
inline LevelSO StandardLevel(const std::string& name, const std::string& character) {
    std::vector<ConfigureBlendShape> parts;
    for (const std::string& part : LevelSO::FacePartNames()) {
        ConfigureBlendShape& entry = parts.emplace_back(part);
        entry.width = 100.f;
        entry.height = 100.f;
    }
    return LevelSO(name, character, true, std::move(parts));
}

}  // namespace staging_testing
