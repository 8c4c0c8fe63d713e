// What the GL backend sends to the GPU, through its RenderStats: a frame like the last one
// uploads nothing and sets no state twice, a morph uploads only the vertices its changed
// shapes move, preparing a scene moves its uploads out of the first frame. Also the
// multisampled screen.

#include "app/host/SphereMesh.h"
#include "tests/render_gl/GlFixture.h"

namespace engine::testing {
namespace {

constexpr int kSize = 48;

std::shared_ptr<Material> Colored(Color color, const char* shader = "Standard") {
    auto material = std::make_shared<Material>("M", shader);
    material->SetColor("_Color", color);
    return material;
}

std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->SetVertices(
        {{-0.5f, -0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f}, {0.5f, -0.5f, 0.f}});
    mesh->SetNormals(std::vector<Vector3>(4, {0.f, 0.f, -1.f}));
    mesh->SetUv({{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// Two quads side by side; shape 0 lifts the left one (vertices 0..3), shape 1 the right one.
std::shared_ptr<Mesh> TwoQuads() {
    auto mesh = std::make_shared<Mesh>("TwoQuads");
    mesh->SetVertices({{-0.9f, -0.4f, 0.f},
                       {-0.9f, 0.4f, 0.f},
                       {-0.1f, 0.4f, 0.f},
                       {-0.1f, -0.4f, 0.f},
                       {0.1f, -0.4f, 0.f},
                       {0.1f, 0.4f, 0.f},
                       {0.9f, 0.4f, 0.f},
                       {0.9f, -0.4f, 0.f}});
    mesh->SetNormals(std::vector<Vector3>(8, {0.f, 0.f, -1.f}));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    const Vector3 lift(0.f, 0.3f, 0.f);
    const Vector3 lifts[] = {lift, lift, lift, lift};
    const uint32_t left[] = {0, 1, 2, 3};
    const uint32_t right[] = {4, 5, 6, 7};
    mesh->AddSparseBlendShape("LiftLeft", left, lifts);
    mesh->AddSparseBlendShape("LiftRight", right, lifts);
    return mesh;
}

class RenderStatsTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        GameObject::Create("Light").AddComponent<Light>();
    }

    MeshRenderer& AddMesh(std::shared_ptr<Mesh> mesh,
                          std::vector<std::shared_ptr<Material>> materials, Vector3 position = {}) {
        GameObject& object = GameObject::Create(mesh->Name());
        object.GetTransform().SetPosition(position);
        object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMaterials(std::move(materials));
        return renderer;
    }

    SkinnedMeshRenderer& AddSkinned(std::shared_ptr<Mesh> mesh) {
        auto& renderer = GameObject::Create("Skinned").AddComponent<SkinnedMeshRenderer>();
        renderer.SetSharedMesh(std::move(mesh));
        renderer.SetSharedMaterial(Colored({0.9f, 0.6f, 0.5f, 1.f}));
        return renderer;
    }

    // The stats of one capture of the camera.
    RenderStats CaptureCounted(Camera& camera, Pixels& image) {
        const RenderStats before = Backend().Stats();
        camera.Render();
        const RenderStats during = Backend().Stats().Since(before);
        const RenderTexture& target = *camera.TargetTexture();
        image = Read(&target, target.Width(), target.Height());
        return during;
    }

    int BlendedEdgePixels(int samples);
};

TEST_F(RenderStatsTest, AFrameLikeTheLastUploadsNothingAndRepeatsNoState) {
    Camera& camera = MakeCamera(kSize, kSize);
    auto outlined = Colored({0.2f, 0.5f, 0.9f, 1.f});
    outlined->SetColor("_OutlineColor", Color::White());
    AddMesh(app::MakeSphereMesh("Ball", 0.4f), {outlined}, {-0.4f, 0.f, 0.f});
    AddMesh(Quad(), {Colored({0.9f, 0.2f, 0.1f, 0.5f}, "Unlit")}, {0.4f, 0.f, -1.f});
    AddMesh(Quad(), {Colored({0.1f, 0.8f, 0.1f, 1.f})}, {0.4f, 0.3f, 0.5f});

    Pixels first;
    const RenderStats firstFrame = CaptureCounted(camera, first);
    Pixels second;
    const RenderStats secondFrame = CaptureCounted(camera, second);

    EXPECT_GT(firstFrame.uploadedBytes, 0u);
    EXPECT_EQ(secondFrame.uploadedBytes, 0u);
    EXPECT_EQ(secondFrame.drawCalls, firstFrame.drawCalls);
    // The outline's mask and ring, ball, opaque quad, blended quad.
    EXPECT_EQ(secondFrame.drawCalls, 5u);
    EXPECT_EQ(secondFrame.redundantStateChanges, 0u);
    EXPECT_LE(secondFrame.stateChanges, firstFrame.stateChanges);
    // Per draw: at most a program, a vertex array and a texture; per pass: the target,
    // depth and blending.
    EXPECT_LE(secondFrame.stateChanges, 3 * secondFrame.drawCalls + 6);
    EXPECT_LT(secondFrame.uniformCalls, firstFrame.uniformCalls);
    EXPECT_EQ(first.rgba, second.rgba);
}

TEST_F(RenderStatsTest, AMorphUploadsOnlyTheVerticesOfTheShapesWhoseWeightsChanged) {
    Camera& camera = MakeCamera(kSize, kSize);
    SkinnedMeshRenderer& quads = AddSkinned(TwoQuads());
    Pixels image;
    CaptureCounted(camera, image);

    // Four vertices of positions and normals.
    constexpr uint64_t kOneQuad = 4 * sizeof(Vector3) * 2;
    quads.SetBlendShapeWeight(1, 100.f);
    EXPECT_EQ(CaptureCounted(camera, image).uploadedBytes, kOneQuad);
    EXPECT_EQ(CaptureCounted(camera, image).uploadedBytes, 0u);
    quads.SetBlendShapeWeight(0, 50.f);
    quads.SetBlendShapeWeight(1, 20.f);
    const Pixels updated = (CaptureCounted(camera, image), image);

    // The same morph drawn by a new backend, which uploads the vertices whole.
    Graphics::InstallBackend<GlRenderBackend>();
    EXPECT_EQ(Capture(camera).rgba, updated.rgba);
}

TEST_F(RenderStatsTest, PreparingTheSceneLeavesNothingToUploadToItsFirstFrame) {
    Camera& camera = MakeCamera(kSize, kSize);
    auto texture = std::make_shared<Texture2D>(2, 2);
    auto textured = std::make_shared<Material>("Textured", "Unlit");
    textured->SetTexture("_MainTex", texture);
    AddMesh(Quad(), {textured});
    AddSkinned(TwoQuads()).SetBlendShapeWeight(0, 30.f);

    Backend().PrepareScene();
    Pixels image;
    EXPECT_EQ(CaptureCounted(camera, image).uploadedBytes, 0u);
}

// A triangle's slanted edge on the screen, read back: pixels between the colours are what
// multisampling adds.
int RenderStatsTest::BlendedEdgePixels(int samples) {
    Graphics::InstallBackend<GlRenderBackend>(samples);
    world.GetInput().SetScreen(kSize, kSize, 0.f);
    world.Step(1.f / 60.f);  // the screen size takes effect
    GameObject& object = GameObject::Create("Camera");
    object.GetTransform().SetPosition({0.f, 0.f, -5.f});
    Camera& camera = object.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(1.f);
    camera.SetBackgroundColor(Color::Black());
    camera.Render();
    const Pixels image = GlFixture::Read(nullptr, kSize, kSize);
    Object::Destroy(&object);
    int blended = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int red = image.At(x, y)[0];
            blended += red > 8 && red < 247 ? 1 : 0;
        }
    }
    return blended;
}

TEST_F(RenderStatsTest, AMultisampledScreenSmoothsEdges) {
    auto mesh = std::make_shared<Mesh>("Triangle");
    mesh->SetVertices({{-0.8f, -0.8f, 0.f}, {-0.5f, 0.8f, 0.f}, {0.8f, -0.3f, 0.f}});
    mesh->SetTriangles({0, 1, 2});
    AddMesh(mesh, {Colored(Color::White(), "Unlit")});
    EXPECT_EQ(BlendedEdgePixels(0), 0);
    EXPECT_GT(BlendedEdgePixels(4), kSize);
}

}  // namespace
}  // namespace engine::testing
