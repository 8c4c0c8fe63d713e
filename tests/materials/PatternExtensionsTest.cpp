// The level's pattern choice and the sky gradient that follows the pattern.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/render/SkyGradient.h"
#include "src/materials/MatEditorExtenshion_CameraGradient.h"
#include "src/materials/MatEditorExtenshion_LevelPatternSelector.h"
#include "tests/materials/PatternScene.h"
#include "tests/support/LogCapture.h"

namespace materials_testing {
namespace {

// Tests two components that build on the selector: one picks the level's pattern in its start
// phase, the other sets a sky gradient when the pattern changes. The helper creates a level
// selector, configures it and steps one frame so that its choice is made. Gradients are told apart
// by their red value alone.
class PatternExtensionsTest : public PatternScene {
protected:
    // A level pattern selector; its choice is made in the next frame's start phase.
    void AddLevelSelector(std::vector<int> supported, int forced) {
        auto& level = engine::GameObject::Create("LevelPatterns")
                          .AddComponent<MatEditorExtenshion_LevelPatternSelector>();
        level.SetSupportedPatternsIndexes(std::move(supported));
        level.SetForcePatternIndex(forced);
        Step();
    }
    // A single colour key at time 0 and no alpha keys, so sampling at 0 gives back the red value
    // passed in.
    static engine::Gradient Plain(float red) {
        return engine::Gradient({{{red, 0.f, 0.f, 1.f}, 0.f}}, {});
    }
    static float SkyRed(const engine::SkyGradient& sky) {
        return sky.GetGradient().Evaluate(0.f).r;
    }
};

TEST_F(PatternExtensionsTest, AForcedPatternIsAlwaysChosenAndAppliedToEverySetter) {
    MaterialSetter& setter = AddSetter("Floor");
    // The forced index 1 is not in the supported list, which shows that the list isn't consulted
    // when a pattern is forced.
    AddLevelSelector({0, 2}, 1);
    EXPECT_EQ(MaterialSelector::SelectedIndex(), 1);
    EXPECT_EQ(Shown(setter), "Floor.1");
}

TEST_F(PatternExtensionsTest, WithoutAForcedPatternOneOfTheSupportedIsPicked) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        world.GetRandom().Seed(seed);
        // Resets to an index outside the supported list. If a round made no choice, 1 would end up
        // in the set and fail the comparison.
        selector->SetSelectedIndex(1);
        AddLevelSelector({0, 2}, -1);
        seen.insert(MaterialSelector::SelectedIndex());
    }
    // Needs both values, so the twelve seeds must reach each supported pattern at least once.
    EXPECT_EQ(seen, (std::set<int>{0, 2}));
}

TEST_F(PatternExtensionsTest, AnUnsupportedChoiceIsLoggedAndKeepsThePattern) {
    engine::testing::LogCapture log;
    selector->SetSelectedIndex(2);
    // Index 7 is past the three patterns. This call and the next, with an empty list, log one
    // error each.
    AddLevelSelector({}, 7);
    AddLevelSelector({}, -1);  // nothing to pick from
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Invalid pattern index"));
    EXPECT_EQ(MaterialSelector::SelectedIndex(), 2);
}

TEST_F(PatternExtensionsTest, SkyGradientFollowsThePatternAndIgnoresPatternsWithoutOne) {
    data->WriteIndex("Night");
    data->WriteIndex("Fog");  // five patterns, three gradients
    selector->SetSelectedIndex(1);
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    auto& sky = camera.AddComponent<engine::SkyGradient>();
    // Keeps the new component asleep until its gradients and target are set, because it applies
    // the current pattern when it wakes.
    camera.SetActive(false);
    auto& gradient = camera.AddComponent<MatEditorExtenshion_CameraGradient>();
    gradient.SetGradientPatterns({Plain(0.1f), Plain(0.2f), Plain(0.3f)});
    gradient.SetGradCam(&sky);
    camera.SetActive(true);
    EXPECT_FLOAT_EQ(SkyRed(sky), 0.2f);  // the current pattern's, at creation

    MaterialSelector::ChangeGlobalIndex(2, false);
    EXPECT_FLOAT_EQ(SkyRed(sky), 0.3f);
    // Pattern 4 exists, so the change itself succeeds, but there are only gradients 0 to 2 and the
    // sky keeps the last one.
    MaterialSelector::ChangeGlobalIndex(4, false);
    EXPECT_FLOAT_EQ(SkyRed(sky), 0.3f);
    // No frame is stepped even though the change is spread: the event is raised within the call,
    // and the sky follows the event.
    MaterialSelector::ChangeGlobalIndex(0, true);
    EXPECT_FLOAT_EQ(SkyRed(sky), 0.1f);
}

}  // namespace
}  // namespace materials_testing
