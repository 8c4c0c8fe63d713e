/*
 * Checks how a SkinnedMeshRenderer turns blend shape weights into morphed vertices and normals,
 * and how rarely it does that work. Setting a weight only stores it; the morph runs when the
 * results are read, when UpdateMorph is called or when a frame is rendered, and MorphPassCount
 * shows how often. The renderer shares its mesh with the test, so it also has to follow shapes
 * added to that mesh later.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Render.h"

namespace engine {
namespace {

// Four vertices on the x axis with up normals; "Lift" raises vertices 1 and 2 and tilts
// their normals, "Push" moves vertex 2 along z and has no normal deltas.
std::shared_ptr<Mesh> FourVertexMesh() {
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    mesh->SetNormals(std::vector<Vector3>(4, {0, 1, 0}));
    std::vector<Vector3> lift = {{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 0, 0}};
    std::vector<Vector3> tilt = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}};
    mesh->AddBlendShape("Lift", lift, tilt);
    std::vector<uint32_t> at = {2};
    std::vector<Vector3> push = {{0, 0, 10}};
    mesh->AddSparseBlendShape("Push", at, push);
    return mesh;
}

// Members are initialised in the order they are declared, so world must stay first: the object
// behind skin is created while a world exists.
class SkinnedMesh : public ::testing::Test {
protected:
    World world;
    SkinnedMeshRenderer& skin = GameObject::Create("Face").AddComponent<SkinnedMeshRenderer>();
    std::shared_ptr<Mesh> mesh = FourVertexMesh();

    void SetUp() override { skin.SetSharedMesh(mesh); }
};

TEST_F(SkinnedMesh, WeightsMoveVerticesAndNormalsByTheirShare) {
    // Weights are percentages. For vertex 2, half of Lift's 4 gives y = 2 and a quarter of Push's
    // 10 gives z = 2.5.
    skin.SetBlendShapeWeight(0, 50.f);
    skin.SetBlendShapeWeight(1, 25.f);
    std::span<const Vector3> v = skin.MorphedVertices();
    std::span<const Vector3> n = skin.MorphedNormals();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], Vector3(0, 0, 0));
    EXPECT_EQ(v[1], Vector3(1, 1, 0));
    EXPECT_EQ(v[2], Vector3(2, 2, 2.5f));  // both shapes add up
    EXPECT_EQ(v[3], Vector3(3, 0, 0));
    // The tilted normal is the plain sum (0, 1, 0) + 0.5 * (1, 0, 0); it is not scaled back to
    // unit length.
    EXPECT_EQ(n[1], Vector3(0.5f, 1, 0));
    EXPECT_EQ(n[2], Vector3(0.5f, 1, 0));  // Push has no normal deltas
    EXPECT_EQ(n[3], Vector3(0, 1, 0));

    skin.SetBlendShapeWeight(0, 0.f);
    skin.SetBlendShapeWeight(1, 0.f);
    EXPECT_EQ(skin.MorphedVertices()[2], Vector3(2, 0, 0));  // back to the base exactly
}

TEST_F(SkinnedMesh, MorphsOnlyWhenAWeightChangedValue) {
    EXPECT_TRUE(skin.UpdateMorph());  // the new mesh
    EXPECT_FALSE(skin.UpdateMorph());
    skin.SetBlendShapeWeight(0, 40.f);
    skin.SetBlendShapeWeight(0, 60.f);
    EXPECT_EQ(skin.MorphPassCount(), 1u);  // writes alone do not morph
    // Two writes and two reads cost a single pass, taking the count from 1 to 2.
    skin.MorphedVertices();
    skin.MorphedVertices();
    EXPECT_EQ(skin.MorphPassCount(), 2u);
    skin.SetBlendShapeWeight(0, 60.f);   // the value it has
    skin.SetBlendShapeWeight(1, 150.f);  // clamped to 100 ...
    // The third pass, for weight 1 going from 0 to the clamped 100.
    skin.UpdateMorph();
    skin.SetBlendShapeWeight(1, 100.f);  // ... so this is no change
    skin.SetBlendShapeWeight(1, 101.f);
    EXPECT_FALSE(skin.UpdateMorph());
    EXPECT_EQ(skin.MorphPassCount(), 3u);
    EXPECT_EQ(skin.GetBlendShapeWeight(1), 100.f);
}

TEST_F(SkinnedMesh, RenderingMorphsOncePerChangeWhateverTheCameraCount) {
    Graphics::InstallBackend<NullRenderBackend>();
    GameObject::Create("A").AddComponent<Camera>();
    GameObject::Create("B").AddComponent<Camera>();
    Graphics::RenderFrame();
    // The first frame already morphed the new mesh, so passes are counted from here. Of the three
    // frames below, the first changes the weight from 0 to 30 and the others write the same value
    // again.
    uint64_t passes = skin.MorphPassCount();
    for (int frame = 0; frame < 3; ++frame) {
        skin.SetBlendShapeWeight(0, 30.f);  // rewritten every frame, as the drag does
        Graphics::RenderFrame();
    }
    EXPECT_EQ(skin.MorphPassCount(), passes + 1);
}

TEST_F(SkinnedMesh, IndexOutsideTheShapesIsAnIndexErrorNamingIt) {
    // The mesh has two shapes, so 2 is the first index past the end.
    for (int index : {-1, 2, 100}) {
        SCOPED_TRACE(index);
        try {
            skin.SetBlendShapeWeight(index, 10.f);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            std::string text = error.what();
            EXPECT_NE(text.find("'Face'"), std::string::npos) << text;
            EXPECT_NE(text.find("index " + std::to_string(index)), std::string::npos) << text;
            EXPECT_NE(text.find("has 2"), std::string::npos) << text;
        }
        EXPECT_THROW(skin.GetBlendShapeWeight(index), std::out_of_range);
    }
    // Not a number is a bad value, not a bad index, hence the other exception type. The stored
    // weight stays as it was.
    EXPECT_THROW(skin.SetBlendShapeWeight(0, std::nanf("")), std::invalid_argument);
    EXPECT_EQ(skin.GetBlendShapeWeight(0), 0.f);
}

TEST_F(SkinnedMesh, FollowsItsMeshWhenShapesAreAddedOrTheMeshReplaced) {
    skin.SetBlendShapeWeight(1, 80.f);
    // The shape is added through the shared mesh without telling the renderer, which must notice
    // at the next access and grow its weights from two to three.
    mesh->AddBlendShape("Extra", std::vector<Vector3>(4, {1, 0, 0}));
    ASSERT_EQ(skin.BlendShapeWeights().size(), 3u);
    EXPECT_EQ(skin.GetBlendShapeWeight(1), 80.f);  // kept
    skin.SetBlendShapeWeight(2, 100.f);
    // Lift and Push leave vertex 0 alone, so its whole movement comes from the new shape at full
    // weight.
    EXPECT_EQ(skin.MorphedVertices()[0], Vector3(1, 0, 0));

    // This mesh has equal shapes but is another object, and that alone resets the weights.
    skin.SetSharedMesh(FourVertexMesh());
    EXPECT_EQ(skin.GetBlendShapeWeight(1), 0.f);  // a new mesh starts at rest
    skin.SetSharedMesh(std::make_shared<Mesh>());
    EXPECT_TRUE(skin.MorphedVertices().empty());
    skin.SetSharedMesh(nullptr);
    // Without a mesh, reading gives an empty span, but no shape index is valid any more, not even
    // 0.
    EXPECT_TRUE(skin.MorphedVertices().empty());
    EXPECT_THROW(skin.SetBlendShapeWeight(0, 1.f), std::out_of_range);
}

}  // namespace
}  // namespace engine
