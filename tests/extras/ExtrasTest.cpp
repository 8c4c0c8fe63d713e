// The template's small components: the frame-rate label, the frame cap and the analytics
// starter.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/ui/TextLabel.h"
#include "src/extras/FrameRateCounter.h"
#include "src/extras/GA_Initialiser.h"
#include "src/extras/TargetFrameRate.h"
#include "tests/support/TempDir.h"

namespace {

TEST(FrameRateCounter, ShowsTheAverageOfEachInterval) {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Fps");
    auto& label = object.AddComponent<engine::TextLabel>();
    auto& counter = object.AddComponent<FrameRateCounter>();
    counter.SetLabel(&label);
    // 29 frames of 1/60 s make 0.483 s, just short of the interval; the three after them bring it
    // to 0.533 s, so one average has been shown.
    for (int frame = 0; frame < 29; ++frame) {
        world.Step(1.f / 60.f);
    }
    EXPECT_EQ(label.Text(), "");  // the first half second is not over
    for (int frame = 0; frame < 3; ++frame) {
        world.Step(1.f / 60.f);
    }
    EXPECT_EQ(label.Text(), "60 FPS");
    // 40 frames of 1/30 s make 1.33 s, enough to finish the interval that began with fast frames
    // and then a whole one of slow frames.
    for (int frame = 0; frame < 40; ++frame) {  // the last interval holds only slow frames
        world.Step(1.f / 30.f);
    }
    EXPECT_EQ(label.Text(), "30 FPS");
    EXPECT_NEAR(counter.FramesPerSecond(), 30.f, 0.5f);
    EXPECT_THROW(counter.SetUpdateInterval(0.f), std::invalid_argument);
}

TEST(TargetFrameRate, SetsTheCapWhenItWakesAndWhenChanged) {
    engine::World world;
    // Clears the cap first, so the 60 expected below must come from the component.
    engine::Application::SetTargetFrameRate(engine::Application::kNoFrameCap);
    auto& setter = engine::GameObject::Create("Cap").AddComponent<TargetFrameRate>();
    // No frame has been stepped, so the cap is set while the component is being added.
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    setter.SetTarget(30);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    // The cap is static and outlasts this world, so it is put back for the tests that follow.
    engine::Application::SetTargetFrameRate(engine::Application::kNoFrameCap);
}

TEST(GA_Initialiser, StartsTheAnalyticsBeforeItsFirstFrame) {
    engine::testing::TempDir dir;
    const auto file = dir.Path() / "analytics.jsonl";
    engine::Analytics::Configure({file, "test"});
    engine::World world;
    engine::GameObject::Create("Analytics").AddComponent<GA_Initialiser>();
    // Adding the component does not start the analytics yet; that happens within the step below.
    EXPECT_FALSE(engine::Analytics::Started());
    world.Step(1.f / 60.f);
    EXPECT_TRUE(engine::Analytics::Started());
    EXPECT_TRUE(std::filesystem::exists(file));
    // The settings are static too; left as they are, they would name a file in a directory that
    // goes away with this test.
    engine::Analytics::Configure({});
}

}  // namespace
