// A skinned mesh is drawn with its current morph, and its vertices go to the GPU only when
// the morph changed.

#include "tests/render_gl/GlFixture.h"

namespace engine::testing {
namespace {

constexpr int kSize = 64;

// Two quads side by side facing the camera; shape 0 lifts the right one, shape 1 the left.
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
    const Vector3 lift(0.f, 0.5f, 0.f);
    const uint32_t right[] = {4, 5, 6, 7};
    const uint32_t left[] = {0, 1, 2, 3};
    const Vector3 lifts[] = {lift, lift, lift, lift};
    mesh->AddSparseBlendShape("LiftRight", right, lifts);
    mesh->AddSparseBlendShape("LiftLeft", left, lifts);
    return mesh;
}

class MorphRender : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        GameObject::Create("Light").AddComponent<Light>();
    }

    SkinnedMeshRenderer& MakeQuads(std::shared_ptr<Mesh> mesh, Vector3 position = {}) {
        GameObject& object = GameObject::Create("Quads");
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
        renderer.SetSharedMesh(std::move(mesh));
        auto material = std::make_shared<Material>("Skin");
        material->SetColor("_Color", {0.9f, 0.6f, 0.5f, 1.f});
        renderer.SetSharedMaterial(material);
        return renderer;
    }
};

TEST_F(MorphRender, ImagesDifferWhereTheWeightedShapeMovesVerticesAndNowhereElse) {
    Camera& camera = MakeCamera(kSize, kSize);
    SkinnedMeshRenderer& quads = MakeQuads(TwoQuads());
    const Pixels rest = Capture(camera);
    quads.SetBlendShapeWeight(0, 100.f);
    const Pixels lifted = Capture(camera);

    int changedRight = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (x < kSize / 2) {
                ASSERT_TRUE(rest.Same(lifted, x, y)) << "left half changed at " << x << ", " << y;
            } else if (!rest.Same(lifted, x, y)) {
                ++changedRight;
            }
        }
    }
    // The right quad (26 columns) leaves 0.5 of its height below and covers 0.5 above: two
    // bands of 16 rows each.
    EXPECT_GT(changedRight, 2 * 16 * 24);
    // Below the lifted quad the background shows; above the old one the quad does.
    EXPECT_TRUE(PixelNear(lifted, 48, 20, Color::Black()));
    EXPECT_FALSE(PixelNear(lifted, 48, 50, Color::Black()));
    EXPECT_FALSE(PixelNear(rest, 48, 20, Color::Black()));
}

TEST_F(MorphRender, VerticesUploadOnlyWhenTheMorphChanged) {
    Camera& camera = MakeCamera(kSize, kSize);
    SkinnedMeshRenderer& quads = MakeQuads(TwoQuads());
    camera.Render();
    const uint64_t first = Backend().VertexUploadCount();
    camera.Render();
    quads.SetBlendShapeWeight(1, 0.f);  // its current value
    camera.Render();
    EXPECT_EQ(Backend().VertexUploadCount(), first);

    quads.SetBlendShapeWeight(1, 40.f);
    camera.Render();
    camera.Render();
    EXPECT_EQ(Backend().VertexUploadCount(), first + 1);
}

TEST_F(MorphRender, RenderersSharingAMeshKeepTheirOwnMorph) {
    Camera& camera = MakeCamera(kSize, kSize);
    std::shared_ptr<Mesh> mesh = TwoQuads();
    SkinnedMeshRenderer& upper = MakeQuads(mesh, {0.f, 0.f, 1.f});
    SkinnedMeshRenderer& lower = MakeQuads(mesh, {0.f, 0.f, 2.f});  // behind the upper one
    upper.SetBlendShapeWeight(0, 100.f);
    lower.SetBlendShapeWeight(0, 0.f);
    const Pixels both = Capture(camera);
    // Right column: the lifted quad above y = 0.4, the resting one below y = 0.1.
    EXPECT_FALSE(PixelNear(both, 48, 54, Color::Black()));  // y = 0.7: only the lifted
    EXPECT_FALSE(PixelNear(both, 48, 22, Color::Black()));  // y = -0.3: only the resting
    lower.SetBlendShapeWeight(0, 100.f);
    EXPECT_TRUE(PixelNear(Capture(camera), 48, 22, Color::Black()));
}

}  // namespace
}  // namespace engine::testing
