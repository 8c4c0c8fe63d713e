/*
 * Checks that a preview is rendered once, straight away, into a chosen texture, and that the
 * camera is switched off two frames later. The fixture gives the maker an inactive camera and two
 * textures, then clears the render records so that each test counts only its own calls.
 */
#include "src/staging/PreviewMaker.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "tests/framework/SceneWorld.h"

namespace {

class PreviewMakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Load([this] {
            engine::GameObject& face = engine::GameObject::Create("Face");
            engine::GameObject& cameraObject =
                engine::GameObject::Create("PreviewCamera", &face.GetTransform());
            cameraObject.SetActive(false);
            camera = &cameraObject.AddComponent<engine::Camera>();
            maker = &face.AddComponent<PreviewMaker>();
            maker->SetCamera(camera);
            maker->SetRenderTextures({start, end});
        });
        backend.ClearRecords();
    }
    bool CameraActive() const { return camera->GetGameObject().ActiveSelf(); }

    framework_testing::SceneWorld scene;
    engine::NullRenderBackend& backend =
        engine::Graphics::InstallBackend<engine::NullRenderBackend>();  // the scene world's
    // The two sizes differ, so the width of a render call also tells which texture was used.
    std::shared_ptr<engine::RenderTexture> start = std::make_shared<engine::RenderTexture>(64, 64);
    std::shared_ptr<engine::RenderTexture> end = std::make_shared<engine::RenderTexture>(32, 32);
    engine::Ref<engine::Camera> camera;
    engine::Ref<PreviewMaker> maker;
};

TEST_F(PreviewMakerTest, RendersOnceIntoTheChosenTextureAndSwitchesTheCameraOffTwoFramesLater) {
    maker->SavePreview(1);
    ASSERT_EQ(backend.Calls().size(), 1u);
    EXPECT_EQ(backend.Calls()[0].target, end.get());
    EXPECT_EQ(backend.Calls()[0].width, 32);
    EXPECT_EQ(camera->TargetTexture(), end);
    EXPECT_TRUE(CameraActive());
    scene.Step();
    EXPECT_TRUE(CameraActive());
    scene.Step();
    EXPECT_FALSE(CameraActive());
    EXPECT_EQ(backend.Calls().size(), 1u);  // once, not every frame
}

TEST_F(PreviewMakerTest, MinusOneRendersIntoTheTextureTheCameraAlreadyTargets) {
    // Set by hand, because -1 leaves the camera's target as it is.
    camera->SetTargetTexture(start);
    maker->SavePreview(-1);
    ASSERT_EQ(backend.Calls().size(), 1u);
    EXPECT_EQ(backend.Calls()[0].target, start.get());
}

TEST_F(PreviewMakerTest, ASecondCallWithinTheTwoFramesReRendersAndSchedulesItsOwnSwitchOff) {
    maker->SavePreview(0);
    scene.Step();
    maker->SavePreview(1);
    ASSERT_EQ(backend.Calls().size(), 2u);
    EXPECT_EQ(backend.Calls()[1].target, end.get());
    scene.Step();
    EXPECT_FALSE(CameraActive());  // the first call's switch-off
    // The first call switches off after frame 2 and the second, made after frame 1, after frame 3.
    // Turning the camera on again in between makes the second switch-off visible.
    camera->GetGameObject().SetActive(true);
    scene.Step();
    EXPECT_FALSE(CameraActive());  // the second call's
}

TEST_F(PreviewMakerTest, AnIndexOutsideTheTexturesThrowsBeforeAnythingRenders) {
    // 2 is one past the last texture, and -2 lies just below the special value -1.
    for (int index : {2, -2}) {
        EXPECT_THROW(maker->SavePreview(index), std::out_of_range) << index;
    }
    EXPECT_TRUE(backend.Calls().empty());
    EXPECT_FALSE(CameraActive());
    // The index is checked first, so a failed call leaves the camera off and without a target.
    EXPECT_EQ(camera->TargetTexture(), nullptr);
}

}  // namespace
