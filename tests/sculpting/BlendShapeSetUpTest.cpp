// Level set-up of the face: parts cut from the mesh, random start shapes, targets, the
// reference face, and the content faults that stop it.

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/sculpting/FaceFixture.h"
#include "tests/support/LogCapture.h"

namespace sculpting_testing {
namespace {

using Targets = std::vector<std::pair<float, float>>;

class SetUp : public FaceTest {};

TEST_F(SetUp, CutsTheMeshIntoPairsBeforeTheLastSixShapes) {
    BuildAndInit(MakeLevel({}));
    const auto& parts = controller->CurrentBlendShapes();
    ASSERT_EQ(parts.size(), 8u);
    for (int p = 0; p < kParts; ++p) {
        EXPECT_EQ(parts[p].BlendNameWidth(), "Part" + std::to_string(p) + "W");
        EXPECT_EQ(parts[p].BlendNameHeight(), "Part" + std::to_string(p) + "H");
    }
    // Part 0 has its height inverted and part 5 its width; the rest drag straight.
    for (int p = 0; p < kParts; ++p) {
        EXPECT_EQ(parts[p].InversionH(), p == 0 ? -1 : 1) << p;
        EXPECT_EQ(parts[p].InversionW(), p == 5 ? -1 : 1) << p;
    }
}

TEST_F(SetUp, StandardLevelStartsEveryPartAtZeroWhateverItsTargets) {
    BuildAndInit(MakeLevel(Targets(8, {100.f, 0.f}), /*standart=*/true));
    for (int shape = 0; shape < 16; ++shape) {
        EXPECT_EQ(Weight(shape), 0.f) << shape;
    }
    EXPECT_EQ(controller->CurrentBlendShapes()[3].EndWidthValue(), 100.f);
}

// GetRandomEdgeValues: a target of 100 starts in [50, 70], a target of 0 in [75, 100].
struct EdgeCase {
    float width, height;
    float minWidth, maxWidth, minHeight, maxHeight;
};

TEST_F(SetUp, RandomStartShapesDependOnTheTargets) {
    const EdgeCase cases[] = {
        {100.f, 0.f, 50.f, 70.f, 75.f, 100.f},
        {0.f, 100.f, 75.f, 100.f, 50.f, 70.f},
        {100.f, 100.f, 50.f, 70.f, 50.f, 70.f},
        {0.f, 0.f, 75.f, 100.f, 75.f, 100.f},
    };
    BuildFace();
    for (const EdgeCase& c : cases) {
        for (int seed = 1; seed <= 20; ++seed) {
            world.GetRandom().Seed(static_cast<uint64_t>(seed));
            controller->Init(MakeLevel(Targets(8, {c.width, c.height})));
            for (int part : {0, 7}) {
                auto [w, h] = PartWeights(part);
                EXPECT_GE(w, c.minWidth);
                EXPECT_LE(w, c.maxWidth);
                EXPECT_GE(h, c.minHeight);
                EXPECT_LE(h, c.maxHeight);
            }
        }
    }
}

TEST_F(SetUp, TwinStartsLikeItsHeadButTakesItsOwnTarget) {
    Targets targets(8, {0.f, 0.f});
    targets[3] = {100.f, 100.f};  // head of the eyebrow pair
    targets[4] = {0.f, 0.f};      // its twin: another target
    BuildAndInit(MakeLevel(targets));
    for (int head : {1, 3, 5}) {
        EXPECT_EQ(PartWeights(head), PartWeights(head + 1)) << head;
    }
    EXPECT_GE(Weight(6), 50.f);  // part 3 started for target 100
    EXPECT_LE(Weight(6), 70.f);
    const auto& parts = controller->CurrentBlendShapes();
    EXPECT_EQ(parts[3].EndWidthValue(), 100.f);
    EXPECT_EQ(parts[4].EndWidthValue(), 0.f);
    EXPECT_EQ(parts[4].EndHeightValue(), 0.f);
}

TEST_F(SetUp, ReferenceFaceShowsEveryTargetAndRendersOnePreview) {
    Targets targets{{100, 0}, {0, 100}, {100, 100}, {0, 0}, {100, 0}, {0, 100}, {100, 0}, {0, 0}};
    BuildAndInit(MakeLevel(targets));
    for (int p = 0; p < kParts; ++p) {
        EXPECT_EQ(reference->GetBlendShapeWeight(2 * p), targets[p].first) << p;
        EXPECT_EQ(reference->GetBlendShapeWeight(2 * p + 1), targets[p].second) << p;
    }
    EXPECT_EQ(PreviewRenders(-1), 1);
}

TEST_F(SetUp, TargetOtherThanZeroOrHundredStopsWithTheArgumentError) {
    Targets targets(8, {0.f, 0.f});
    targets[3] = {100.f, 37.5f};  // a pair head: a twin's entry gives no start shape
    BuildFace();
    engine::testing::LogCapture log;
    try {
        controller->Init(MakeLevel(targets));
        FAIL() << "Init accepted a target of 37.5";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No customization for this blend shapes");
    }
    ASSERT_EQ(log.Count(engine::LogType::Log), 1);
    EXPECT_EQ(log.entries.back().message, "37.5");  // the shortest form, not "37.500000"
    EXPECT_GE(Weight(0), 75.f);  // the parts before the faulty one are distorted
    EXPECT_EQ(controller->CurrentBlendShapes()[0].EndWidthValue(), 0.f);  // no targets set
    EXPECT_EQ(PreviewRenders(-1), 0);                                     // reference not posed
}

// Content faults that would read past an array are index errors naming what was short.
struct ShortContent {
    const char* name;
    int meshParts;
    size_t levelEntries;
    const char* message;
};

TEST_F(SetUp, ShortContentIsAnIndexErrorNamingIt) {
    const ShortContent cases[] = {
        {"fewer level entries than parts", 8, 7, "7 blend-shape entries"},
        {"fewer than six parts", 5, 8, "5 face parts; at least 6"},
    };
    for (const ShortContent& c : cases) {
        SCOPED_TRACE(c.name);
        FaceOptions options;
        options.mesh = MakeFaceMesh(c.meshParts);
        BuildFace(options);
        try {
            controller->Init(MakeLevel({}, false, c.levelEntries));
            ADD_FAILURE() << "no index error";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(SetUp, MeshWithoutBlendShapesOfAPartIsAnIndexErrorOnTheReferenceFace) {
    BuildFace();
    reference->SetSharedMesh(MakeFaceMesh(4));  // the reference lacks parts 4 to 7
    EXPECT_THROW(controller->Init(MakeLevel({})), std::out_of_range);
}

}  // namespace
}  // namespace sculpting_testing
