#include "src/staging/ScreenResolution.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/platform/OperatingSystem.h"
#include "engine/render/Display.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 2340;

// One run of the application: a world whose scene holds a ScreenResolution, on a phone of the
// given Android version, stepping at the given frame rate.
class ScreenResolutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScreenResolution::ResetRun();
        engine::Display::ResetRenderingResolution();
        world.RegisterScene(0, "Level", [] {
            engine::GameObject::Create("ScreenResolution").AddComponent<ScreenResolution>();
        });
    }
    void TearDown() override {
        ScreenResolution::ResetRun();
        ScreenResolution::SetVersionQuery([] { return engine::OperatingSystem::AndroidVersion(); });
        engine::Display::ResetRenderingResolution();
    }

    void StartRun(ScreenResolution::VersionQuery version) {
        ScreenResolution::SetVersionQuery(std::move(version));
        world.GetInput().SetScreen(kScreenWidth, kScreenHeight, 0.f);
        world.LoadScene(0);
    }
    void Play(float seconds, float framesPerSecond) {
        for (float t = 0.f; t < seconds; t += 1.f / framesPerSecond) {
            world.Step(1.f / framesPerSecond);
        }
    }
    bool Reduced() const { return engine::Display::RenderingHeight() == 1280; }

    engine::World world;
};

TEST_F(ScreenResolutionTest, OldAndroidIsReducedAtOnceWithoutMeasuring) {
    StartRun([] { return 27; });
    Play(0.1f, 60.f);
    EXPECT_TRUE(Reduced());
    EXPECT_EQ(engine::Display::RenderingWidth(), 591);  // ceil(1080 / 2340 * 1280)
    EXPECT_FALSE(world.GetPrefs().HasKey("LowRes"));
}

TEST_F(ScreenResolutionTest, SlowNewPhoneIsReducedAfterThreeSecondsAndRemembered) {
    StartRun([] { return 28; });
    Play(2.9f, 39.9f);
    EXPECT_FALSE(Reduced());
    Play(0.3f, 39.9f);
    EXPECT_TRUE(Reduced());
    EXPECT_EQ(world.GetPrefs().GetInt("LowRes"), 1);

    // The next run reduces at once.
    ScreenResolution::ResetRun();
    engine::Display::ResetRenderingResolution();
    world.LoadScene(0);
    Play(0.1f, 60.f);
    EXPECT_TRUE(Reduced());
}

TEST_F(ScreenResolutionTest, FastPhoneKeepsItsResolution) {
    StartRun([] { return 33; });
    Play(4.f, 60.f);
    EXPECT_FALSE(Reduced());
    EXPECT_EQ(engine::Display::RenderingHeight(), kScreenHeight);
    EXPECT_FALSE(world.GetPrefs().HasKey("LowRes"));
}

TEST_F(ScreenResolutionTest, AMeasurementOutlivesASceneReloadAndRunsOncePerRun) {
    StartRun([] { return 30; });
    Play(1.f, 60.f);
    world.LoadScene(0);  // a new copy of the component, in the same run
    Play(2.1f, 20.f);    // 60 + 42 frames in 3.1 s: slow
    EXPECT_TRUE(Reduced());
    EXPECT_EQ(world.GetPrefs().GetInt("LowRes"), 1);

    engine::Display::ResetRenderingResolution();
    world.GetPrefs().DeleteKey("LowRes");
    world.LoadScene(0);  // decided in this run: no second measurement, no second reduction
    Play(4.f, 20.f);
    EXPECT_FALSE(Reduced());
}

// Whatever the platform bridge throws, standard exception or not, is swallowed unreported.
TEST_F(ScreenResolutionTest, AFailingVersionQueryChangesNothing) {
    const std::vector<ScreenResolution::VersionQuery> failures = {
        []() -> int { throw std::runtime_error("not Android"); },
        []() -> int { throw 42; },
    };
    for (const ScreenResolution::VersionQuery& failure : failures) {
        ScreenResolution::ResetRun();
        engine::testing::LogCapture log;
        StartRun(failure);
        Play(4.f, 20.f);
        EXPECT_TRUE(log.entries.empty());
        EXPECT_FALSE(Reduced());
        EXPECT_FALSE(world.GetPrefs().HasKey("LowRes"));
    }
}

}  // namespace
