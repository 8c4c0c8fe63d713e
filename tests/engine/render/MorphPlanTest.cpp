#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MorphPlan.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

constexpr int kVertices = 41;

// Vertex ranges each shape moves, chosen to hit the plan's edge cases: six shapes over
// vertices 10..13 (more than one group of four), runs that touch, a one-vertex run, a gap the
// shape folds in, a run that ends on the last vertex (padding past the end), and shape 6
// without normal deltas.
const std::vector<std::vector<std::pair<int, int>>> kRanges = {
    {{0, 14}},           {{5, 14}, {30, 31}}, {{10, 20}},           {{10, 12}, {14, 16}},
    {{8, 14}, {40, 41}}, {{9, 25}},           {{10, 13}, {20, 24}},
};

struct Reference {
    std::vector<Vector3> base;
    std::vector<Vector3> baseNormals;
    std::vector<std::vector<Vector3>> deltas;  // dense, per shape
    std::vector<std::vector<Vector3>> normalDeltas;

    // base + weight / 100 * delta, summed in shape order as the morph does.
    Vector3 At(const std::vector<std::vector<Vector3>>& d, const std::vector<Vector3>& b,
               std::span<const float> weights, size_t v) const {
        Vector3 sum = b[v];
        for (size_t s = 0; s < d.size(); ++s) {
            if (weights[s] != 0.f && !d[s].empty() && d[s][v] != Vector3(0.f)) {
                sum += weights[s] / 100.f * d[s][v];
            }
        }
        return sum;
    }
};

std::shared_ptr<Mesh> MakeMesh(Random& random, Reference& ref) {
    auto mesh = std::make_shared<Mesh>("edges");
    auto value = [&] { return random.Range(-1.f, 1.f); };
    for (int v = 0; v < kVertices; ++v) {
        ref.base.push_back({value(), value(), value()});
        ref.baseNormals.push_back({value(), value(), value()});
    }
    mesh->SetVertices(ref.base);
    mesh->SetNormals(ref.baseNormals);
    for (size_t s = 0; s < kRanges.size(); ++s) {
        std::vector<Vector3> d(kVertices, Vector3(0.f));
        std::vector<Vector3> n(kVertices, Vector3(0.f));
        for (auto [from, to] : kRanges[s]) {
            for (int v = from; v < to; ++v) {
                d[static_cast<size_t>(v)] = {value(), value(), value()};
                n[static_cast<size_t>(v)] = {value(), value(), value()};
            }
        }
        if (s == 6) {
            n.clear();
        }
        mesh->AddBlendShape("s" + std::to_string(s), d, n);
        ref.deltas.push_back(d);
        ref.normalDeltas.push_back(n);
    }
    return mesh;
}

TEST(MorphPlan, MatchesTheShapeByShapeSumForAnyWeights) {
    World world;
    Random random(7);
    Reference ref;
    std::shared_ptr<Mesh> mesh = MakeMesh(random, ref);
    SkinnedMeshRenderer& skin = GameObject::Create("Face").AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(mesh);
    ASSERT_GE(mesh->GetMorphPlan().PaddedVertexCount(), static_cast<size_t>(kVertices));

    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        for (int s = 0; s < mesh->BlendShapeCount(); ++s) {
            // A third of the weights at zero, so groups change size from round to round.
            float weight = random.Range(0, 3) == 0 ? 0.f : random.Range(0.f, 100.f);
            skin.SetBlendShapeWeight(s, weight);
        }
        std::span<const float> weights = skin.BlendShapeWeights();
        std::span<const Vector3> v = skin.MorphedVertices();
        std::span<const Vector3> n = skin.MorphedNormals();
        ASSERT_EQ(v.size(), static_cast<size_t>(kVertices));
        for (size_t i = 0; i < v.size(); ++i) {
            ASSERT_EQ(v[i], ref.At(ref.deltas, ref.base, weights, i)) << "vertex " << i;
            ASSERT_EQ(n[i], ref.At(ref.normalDeltas, ref.baseNormals, weights, i))
                << "normal " << i;
        }
    }
}

TEST(MorphPlan, ReadsOnlyTheMovedVertices) {
    Mesh mesh("sparse");
    mesh.SetVertices(std::vector<Vector3>(1000, Vector3(1.f)));
    std::vector<uint32_t> at = {500, 501, 502};
    std::vector<Vector3> d(3, Vector3(0, 1, 0));
    mesh.AddSparseBlendShape("bump", at, d);
    // Base and deltas of three vertices, padded to 12 floats each, plus the tables.
    EXPECT_LT(mesh.GetMorphPlan().MovedBytes(), 200u);
}

}  // namespace
}  // namespace engine
