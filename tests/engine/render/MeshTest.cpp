/*
 * Checks how a Mesh stores blend shapes and triangles, and how it answers input that does not fit.
 * LineOfVertices supplies a mesh with a known vertex count, which then takes shapes in dense form
 * (one delta per vertex) or sparse form (vertex indexes with their deltas). The tests read the
 * stored shape back as runs of consecutive vertices over one flat delta array. Vertices have to be
 * set before shapes and triangles, because both are checked against the vertex count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Puts vertex i at x = i. The name "line" matters too: the test of refused input looks for it in
// each error message.
Mesh LineOfVertices(int count) {
    Mesh mesh("line");
    std::vector<Vector3> vertices;
    for (int i = 0; i < count; ++i) {
        vertices.push_back({static_cast<float>(i), 0.f, 0.f});
    }
    mesh.SetVertices(vertices);
    return mesh;
}

TEST(Mesh, BlendShapeNamesAndIndexesWithARepeatedName) {
    Mesh mesh = LineOfVertices(2);
    // Zero deltas will do, since only names and indexes are read here, but the length must equal
    // the vertex count of 2 or AddBlendShape throws.
    std::vector<Vector3> none(2, Vector3(0.f));
    for (const char* name : {"Smile", "Blink", "Smile"}) {
        mesh.AddBlendShape(name, none);
    }
    EXPECT_EQ(mesh.BlendShapeCount(), 3);
    EXPECT_EQ(mesh.GetBlendShapeName(1), "Blink");
    EXPECT_EQ(mesh.GetBlendShapeName(2), "Smile");
    EXPECT_EQ(mesh.GetBlendShapeIndex("Smile"), 0);  // the first of the repeated name
    EXPECT_EQ(mesh.GetBlendShapeIndex("Blink"), 1);
    // An unknown or empty name is answered with -1, whereas a shape index outside 0..2 throws.
    EXPECT_EQ(mesh.GetBlendShapeIndex("Frown"), -1);
    EXPECT_EQ(mesh.GetBlendShapeIndex(""), -1);
    EXPECT_THROW(mesh.GetBlendShapeName(3), std::out_of_range);
    EXPECT_THROW(mesh.GetBlendShapeName(-1), std::out_of_range);
}

TEST(Mesh, DenseShapeStoresOnlyTheVerticesItMovesInRuns) {
    Mesh mesh = LineOfVertices(20);
    std::vector<Vector3> deltas(20, Vector3(0.f));
    // Vertices 2..4, then 6 after a one-vertex gap (folded in), then 15 after a long gap.
    for (int v : {2, 3, 4, 6, 15}) {
        deltas[static_cast<size_t>(v)] = {0.f, 1.f, 0.f};
    }
    mesh.AddBlendShape("Raise", deltas);
    const BlendShape& shape = mesh.GetBlendShape(0);
    ASSERT_EQ(shape.Runs().size(), 2u);
    EXPECT_EQ(shape.Runs()[0].firstVertex, 2u);
    // The run reaches from the first to the last moved vertex, 6 - 2 + 1 = 5. The still vertices
    // 7..14 are too long a gap to fold in, so 15 opens a second run.
    EXPECT_EQ(shape.Runs()[0].vertexCount, 5u);  // 2, 3, 4, (5), 6
    EXPECT_EQ(shape.Runs()[1].firstVertex, 15u);
    EXPECT_EQ(shape.Runs()[1].vertexCount, 1u);
    // The runs lie back to back, 5 + 1 deltas, so entry 3 belongs to vertex 2 + 3 = 5.
    EXPECT_EQ(shape.DeltaVertices().size(), 6u);
    EXPECT_EQ(shape.DeltaVertices()[3], Vector3(0.f));  // the folded gap
    // No normal deltas were passed, and the array stays empty instead of being filled with zeros.
    EXPECT_TRUE(shape.DeltaNormals().empty());
}

TEST(Mesh, SparseShapeInAnyOrderMatchesTheDenseOne) {
    Mesh mesh = LineOfVertices(10);
    std::vector<uint32_t> indexes = {7, 1, 2};
    // Each delta pairs with the index at the same position, and its z is that vertex number.
    // Sorting the indexes without their deltas would therefore show in the final comparison.
    std::vector<Vector3> deltas = {{0, 0, 7}, {0, 0, 1}, {0, 0, 2}};
    mesh.AddSparseBlendShape("Sparse", indexes, deltas);
    std::vector<Vector3> dense(10, Vector3(0.f));
    dense[1] = {0, 0, 1};
    dense[2] = {0, 0, 2};
    dense[7] = {0, 0, 7};
    mesh.AddBlendShape("Dense", dense);

    const BlendShape& sparse = mesh.GetBlendShape(0);
    const BlendShape& fromDense = mesh.GetBlendShape(1);
    // This has to stop the test on a mismatch, because the loop below uses one index for both run
    // lists.
    ASSERT_EQ(sparse.Runs().size(), fromDense.Runs().size());
    for (size_t i = 0; i < sparse.Runs().size(); ++i) {
        EXPECT_EQ(sparse.Runs()[i].firstVertex, fromDense.Runs()[i].firstVertex);
        EXPECT_EQ(sparse.Runs()[i].vertexCount, fromDense.Runs()[i].vertexCount);
    }
    // The form with four iterators also compares the lengths, so a missing or extra delta fails as
    // well.
    EXPECT_TRUE(std::equal(sparse.DeltaVertices().begin(), sparse.DeltaVertices().end(),
                           fromDense.DeltaVertices().begin(), fromDense.DeltaVertices().end()));
}

TEST(Mesh, BadInputIsRefusedWithItsValueAndLeavesTheMeshAsItWas) {
    // One refused call: change is applied to a fresh mesh of four vertices, and message is a
    // fragment that the error text must contain.
    struct Case {
        const char* what;
        std::function<void(Mesh&)> change;
        const char* message;
    };
    // One entry short of the four vertices, while the next array fits. The case lambdas hold both
    // by reference, so they must live as long as the list of cases.
    const std::vector<Vector3> three(3, Vector3(0.f));
    const std::vector<Vector3> four(4, Vector3(0.f));
    const std::vector<Case> cases = {
        {"dense deltas of the wrong length", [&](Mesh& m) { m.AddBlendShape("W", three); },
         "blend shape 'W' has 3 vertex deltas for 4 vertices"},
        {"normal deltas of the wrong length", [&](Mesh& m) { m.AddBlendShape("N", four, three); },
         "blend shape 'N' has 3 normal deltas"},
        {"sparse vertex past the end",
         [](Mesh& m) {
             // Four vertices have the indexes 0..3, so 4 is the first one past the end.
             std::vector<uint32_t> at = {4};
             std::vector<Vector3> d = {{1, 0, 0}};
             m.AddSparseBlendShape("P", at, d);
         },
         "moves vertex 4, but the mesh has 4"},
        {"sparse vertex twice",
         [](Mesh& m) {
             // Both entries are in range, which leaves the repetition as the reason for the
             // refusal.
             std::vector<uint32_t> at = {1, 1};
             std::vector<Vector3> d = {{1, 0, 0}, {1, 0, 0}};
             m.AddSparseBlendShape("T", at, d);
         },
         "lists vertex 1 twice"},
        {"triangle index past the end",
         [](Mesh& m) {
             m.SetTriangles({0, 1, 4});
         },
         "triangle index 4 at position 2"},
        {"triangle list not in threes",
         [](Mesh& m) {
             // Both indexes are valid vertices; it is the count of 2 that is wrong.
             m.SetTriangles({0, 1});
         },
         "not a multiple of 3"},
        {"normals of the wrong length", [&](Mesh& m) { m.SetNormals(three); },
         "the normal array has 3 entries for 4 vertices"},
        {"new vertex count under shapes", [&](Mesh& m) { m.SetVertices(three); },
         "call Clear first"},
        {"sub-mesh count zero", [](Mesh& m) { m.SetSubMeshCount(0); }, "sub-mesh count 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh mesh = LineOfVertices(4);
        mesh.SetTriangles({0, 1, 2});
        mesh.AddBlendShape("Keep", four);
        // Taken after the setup calls, so any later difference comes from the refused change.
        uint64_t version = mesh.Version();
        try {
            c.change(mesh);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("Mesh 'line'"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // A refused call must leave nothing half done: same version, just the "Keep" shape, and
        // the three indexes of the one triangle.
        EXPECT_EQ(mesh.Version(), version);
        EXPECT_EQ(mesh.BlendShapeCount(), 1);
        EXPECT_EQ(mesh.VertexCount(), 4);
        EXPECT_EQ(mesh.GetTriangles().size(), 3u);
    }
}

TEST(Mesh, SubMeshesHoldTheirOwnTriangles) {
    Mesh mesh = LineOfVertices(4);
    // The sub-meshes must exist before triangles go into them; with a count of 2 the valid indexes
    // are 0 and 1.
    mesh.SetSubMeshCount(2);
    mesh.SetTriangles({0, 1, 2}, 0);
    mesh.SetTriangles({1, 2, 3}, 1);
    EXPECT_EQ(mesh.GetTriangles(1)[2], 3u);
    // A bad sub-mesh index is an out_of_range error, unlike bad triangle contents, which are
    // invalid_argument.
    EXPECT_THROW(mesh.GetTriangles(2), std::out_of_range);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 2}, -1), std::out_of_range);
}

}  // namespace
}  // namespace engine
