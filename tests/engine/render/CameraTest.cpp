/*
 * Checks how a camera is picked as the main one, how it maps between world points and pixels, and
 * what it hands to the render backend. The fixture gives each test its own World with an 800 x 600
 * screen and a NullRenderBackend, and the tests read that backend's recorded calls and draws
 * instead of inspecting pixels. Rendering starts either from Camera::Render directly or from a
 * render callback that World::Step runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Quat.h"
#include "engine/render/Render.h"

namespace engine {
namespace {

// Compares component by component, so a failure names the axis that is off. The one default
// tolerance serves world units and pixels alike.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    // Must stay above backend: members initialise in declaration order, and InstallBackend
    // installs into the current world, which a newly made World becomes.
    World world;
    NullRenderBackend& backend = Graphics::InstallBackend<NullRenderBackend>();

    void SetUp() override {
        world.GetInput().SetScreen(800, 600, 0.f);
        world.Step(1.f / 60.f);  // the screen size takes effect
    }
    Camera& MakeCamera(const char* name, const char* tag = "Untagged") {
        GameObject& object = GameObject::Create(name);
        object.SetTag(tag);
        return object.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstMadeEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // An enabled camera without the tag must not serve as a fallback.
    MakeCamera("Other");
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera("First", "MainCamera");
    Camera& second = MakeCamera("Second", "MainCamera");
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    first.SetEnabled(true);  // enabled again later: still the first made
    EXPECT_EQ(Camera::Main(), &first);
    // The component itself stays enabled here; an inactive object alone is enough to rule its
    // camera out.
    first.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    Object::Destroy(&second.GetGameObject());
    EXPECT_EQ(Camera::Main(), nullptr);  // being destroyed counts as gone at once
}

TEST_F(CameraTest, WorldToScreenPointMapsTheViewOntoThePixels) {
    struct Case {
        Vector3 cameraEuler;
        Vector3 world;
        Vector3 screen;
    };
    // Half of a 60 degree vertical field of view. At depth 10 the view reaches tan30 * 10, about
    // 5.77, above the centre, which lands on y = 600. Sideways it reaches 4 / 3 of that, about
    // 7.70, because the screen is 800 x 600.
    const float tan30 = std::tan(30.f * 3.14159265f / 180.f);
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 10}, {400, 300, 10}},
        {{0, 0, 0}, {0, tan30 * 10, 10}, {400, 600, 10}},         // top edge
        {{0, 0, 0}, {-tan30 * 10 * 4 / 3, 0, 10}, {0, 300, 10}},  // left edge
        {{0, 0, 0}, {0, 0, -5}, {400, 300, -5}},                  // behind: negative depth
        {{0, 90, 0}, {10, 0, 0}, {400, 300, 10}},                 // turned right
        {{0, 90, 0}, {10, 0, tan30 * 10 * 4 / 3}, {0, 300, 10}},  // +z is now on the left
    };
    Camera& camera = MakeCamera("Cam");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.world));
        camera.GetTransform().SetEulerAngles(c.cameraEuler);
        // The expected z is the distance along the view axis in world units, not a normalised
        // depth, so it stays 10 after the turn as well.
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
    }
}

TEST_F(CameraTest, ScreenPointsAndRaysInvertWorldToScreen) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic);
        Camera& camera = MakeCamera("Cam");
        camera.SetOrthographic(orthographic);
        camera.GetTransform().SetPosition({1, 2, -3});
        camera.GetTransform().SetRotation(Quat::Euler({20, -35, 5}));
        // Each point has to lie in front of the near plane, since the ray below starts there and
        // only runs forward.
        for (Vector3 point : {Vector3(0, 0, 0), Vector3(-2, 3, 4), Vector3(1.5f, 2, 2)}) {
            Vector3 screen = camera.WorldToScreenPoint(point);
            ExpectNear(camera.ScreenToWorldPoint(screen), point);
            Ray ray = camera.ScreenPointToRay(screen);
            // The ray starts on the near plane, not at the camera position.
            EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.NearClipPlane(), 1e-4f);
            // Passing a plain distance to GetPoint lands on the point only if the ray's direction
            // has unit length and aims through the same pixel.
            Vector3 along = ray.GetPoint(glm::length(point - ray.origin));
            ExpectNear(along, point);
        }
    }
}

TEST_F(CameraTest, TargetTextureGivesTheScreenSizeAndReceivesTheRender) {
    Camera& camera = MakeCamera("Preview");
    auto texture = std::make_shared<RenderTexture>(256, 128);
    camera.SetTargetTexture(texture);
    camera.SetBackgroundColor(Color::Green());
    EXPECT_EQ(camera.PixelWidth(), 256);
    // 256 / 128, where the screen would give 4 / 3.
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.f);
    camera.SetEnabled(false);  // rendering once works on a switched-off camera
    camera.Render();
    ASSERT_EQ(backend.Calls().size(), 1u);
    const RenderCall& call = backend.Calls()[0];
    EXPECT_EQ(call.camera.Get(), &camera);
    EXPECT_EQ(call.target, texture.get());
    EXPECT_EQ(call.width, 256);
    EXPECT_EQ(call.background, Color::Green());
    EXPECT_FALSE(call.sky);
}

TEST_F(CameraTest, DrawsEnabledRenderersOnActiveObjectsInItsCullingLayers) {
    auto mesh = std::make_shared<Mesh>("m");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Hands back the renderer so that the caller can spoil one condition at a time: the component,
    // its object or the layer.
    auto addMeshObject = [&](const char* name, int layer) -> MeshRenderer& {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(layer);
        object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        return object.AddComponent<MeshRenderer>();
    };
    MeshRenderer& drawn = addMeshObject("Drawn", 0);
    addMeshObject("Disabled", 0).SetEnabled(false);
    addMeshObject("Inactive", 0).GetGameObject().SetActive(false);
    addMeshObject("Layer31", 31);
    // With no MeshFilter beside it there is no mesh to draw, and the renderer has to be skipped
    // without a draw being counted.
    GameObject::Create("NoFilter").AddComponent<MeshRenderer>();
    GameObject& spriteObject = GameObject::Create("Sprite");
    SpriteRenderer& sprite = spriteObject.AddComponent<SpriteRenderer>();
    // The null texture does not keep the sprite from being drawn.
    sprite.SetSprite(std::make_shared<Sprite>("dot", nullptr, Rect{0, 0, 4, 4}));

    Camera& camera = MakeCamera("Cam");
    camera.SetCullingMask(0x7FFFFFFF);  // every layer but 31
    camera.Render();
    // Six renderers exist, but only the plain mesh and the sprite pass, so one call holds two
    // draws, the mesh first.
    ASSERT_EQ(backend.Calls().size(), 1u);
    EXPECT_EQ(backend.Calls()[0].meshDraws, 1);
    EXPECT_EQ(backend.Calls()[0].spriteDraws, 1);
    ASSERT_EQ(backend.Draws().size(), 2u);
    EXPECT_EQ(backend.Draws()[0].renderer.Get(), &drawn);
    EXPECT_EQ(backend.Draws()[0].vertexCount, 3);
    EXPECT_EQ(backend.Draws()[1].renderer.Get(), &sprite);
}

TEST_F(CameraTest, EachFrameRendersEnabledCamerasByDepthThenCreation) {
    // Set only now, so the step in SetUp rendered nothing and the recorded calls start empty.
    world.SetRenderCallback([] { Graphics::RenderFrame(); });
    // Made first but given the greater depth, so creation order alone would put it in the wrong
    // place. The other two share the default depth and fall back to creation order.
    Camera& late = MakeCamera("Late");
    late.SetDepth(1.f);
    Camera& first = MakeCamera("First");
    Camera& second = MakeCamera("Second");
    MakeCamera("Off").SetEnabled(false);
    world.Step(1.f / 60.f);
    ASSERT_EQ(backend.Calls().size(), 3u);
    EXPECT_EQ(backend.Calls()[0].camera.Get(), &first);
    EXPECT_EQ(backend.Calls()[1].camera.Get(), &second);
    EXPECT_EQ(backend.Calls()[2].camera.Get(), &late);
    // Read after Step has returned, so the frame count must still be the one the cameras were
    // rendered under.
    EXPECT_EQ(backend.Calls()[0].frame, Time::FrameCount());
    EXPECT_EQ(backend.Calls()[0].width, 800);  // the screen
}

}  // namespace
}  // namespace engine
