// The window host's own pieces: its default size, its command-line switches and the banner
// that tells the player the store cannot be saved.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/host/CommandLine.h"
#include "app/host/SaveFailureBanner.h"
#include "app/host/WindowSize.h"
#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// Feeds display sizes to DefaultWindowSize and argument lists to ParseCommandLine, then drives
// SaveFailureBanner with real worlds on temporary stores. A save is made to fail by a directory at
// the store's temporary path. The order of calls matters in the banner tests: a preference is set,
// a Step lets the world save it, and Update then shows or hides the banner by the outcome.
struct SizeCase {
    const char* name;
    int usableWidth;
    int usableHeight;
    int width;
    int height;
};

class WindowSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizeTest, IsTheLargest9By16ThatFits) {
    const app::WindowSize size =
        app::DefaultWindowSize(GetParam().usableWidth, GetParam().usableHeight);
    EXPECT_EQ(size.width, GetParam().width);
    EXPECT_EQ(size.height, GetParam().height);
}

// Sizes are whole multiples of 9x16 within 90 % of the usable height, at most 80 units (720x1280).
// FullHd: 936 / 16 = 58.5, so 58 units give 522x928. The cap's edge lies between 1423 (1280.7, 80
// units) and 1422 (1279.8, 79 units, 711x1264). Narrow is bound by its full width: 300 / 9 gives
// 33 units, 297x528. Tiny has no room for one unit and still gets one.
INSTANTIATE_TEST_SUITE_P(
    Displays, WindowSizeTest,
    ::testing::Values(SizeCase{"FullHd", 1920, 1040, 522, 928},  // 936 = 90 % of 1040
                      SizeCase{"FullHdNoPanel", 1920, 1080, 540, 960},
                      SizeCase{"Tall", 2560, 1600, 720, 1280},  // 1440 fits: the cap
                      SizeCase{"JustTallEnough", 1000, 1423, 720, 1280},
                      SizeCase{"JustTooShort", 1000, 1422, 711, 1264},
                      SizeCase{"Narrow", 300, 2000, 297, 528}, SizeCase{"Tiny", 5, 5, 9, 16}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineWindowTest, SizeWindowAndHeadlessSwitches) {
    std::string error;
    const auto plain = app::ParseCommandLine({}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->sizeGiven);
    EXPECT_FALSE(plain->windowOnly);
    const auto sized = app::ParseCommandLine({"--window", "--size", "400x800"}, error);
    ASSERT_TRUE(sized) << error;
    EXPECT_TRUE(sized->sizeGiven);
    EXPECT_TRUE(sized->windowOnly);
    EXPECT_EQ(sized->width, 400);
    EXPECT_FALSE(app::ParseCommandLine({"--window", "--headless"}, error));
    EXPECT_EQ(error, "--headless and --window exclude each other");
}

// Looks the object up anew at each call, so a test gets null once the banner is gone and holds no
// pointer to a destroyed object.
engine::GameObject* Banner() {
    return engine::GameObject::Find("SaveFailureBanner");
}

TEST(SaveFailureBannerTest, ShowsOnceWhenASaveFailsAndGoesWhenASaveWorks) {
    engine::testing::TempDir dir;
    const std::string store = dir.File("prefs");
    const std::string blocker = engine::FileSystem::TemporaryPathFor(store);
    engine::WorldOptions options;
    options.prefsPath = store;
    engine::World world(options);
    app::SaveFailureBanner banner;
    world.Step(1.f / 60.f);
    banner.Update(world);
    EXPECT_FALSE(banner.Showing());

    // With a directory at this path the save cannot write its temporary file there, so it fails
    // until the directory is removed.
    std::filesystem::create_directory(blocker);
    engine::testing::LogCapture log;
    world.GetPrefs().SetInt("Level", 1);
    world.Step(1.f / 60.f);
    banner.Update(world);
    ASSERT_TRUE(banner.Showing());
    ASSERT_NE(Banner(), nullptr);
    world.Step(1.f / 60.f);
    const auto* label = Banner()->GetComponentInChildren<engine::TextLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "Progress is not saved: the game cannot write its file");

    // A save that works again takes it away; a later failure does not bring it back.
    std::filesystem::remove(blocker);
    world.GetPrefs().SetInt("Level", 2);
    world.Step(1.f / 60.f);
    banner.Update(world);
    // The object is looked up only after one more step, so its removal may take effect later than
    // the Update that asks for it.
    world.Step(1.f / 60.f);
    EXPECT_FALSE(banner.Showing());
    EXPECT_EQ(Banner(), nullptr);
    std::filesystem::create_directory(blocker);
    world.GetPrefs().SetInt("Level", 3);
    world.Step(1.f / 60.f);
    banner.Update(world);
    EXPECT_FALSE(banner.Showing());
    std::filesystem::remove(blocker);
}

// The browser's copy of a saved store failing is a save failure to the player too.
TEST(SaveFailureBannerTest, ShowsWhileKeepingTheSavedStoreFails) {
    // Nothing blocks the store here, so the flag passed to Update is the only cause for the banner
    // to show or go.
    engine::testing::TempDir dir;
    engine::WorldOptions options;
    options.prefsPath = dir.File("prefs");
    engine::World world(options);
    app::SaveFailureBanner banner;
    world.Step(1.f / 60.f);
    banner.Update(world, /*keepingFails=*/true);
    EXPECT_TRUE(banner.Showing());
    world.Step(1.f / 60.f);
    banner.Update(world, /*keepingFails=*/false);
    EXPECT_FALSE(banner.Showing());
}

TEST(SaveFailureBannerTest, GoesAfterItsTime) {
    engine::testing::TempDir dir;
    const std::string store = dir.File("prefs");
    std::filesystem::create_directory(engine::FileSystem::TemporaryPathFor(store));
    engine::WorldOptions options;
    options.prefsPath = store;
    engine::World world(options);
    engine::testing::LogCapture log;
    world.GetPrefs().SetInt("Level", 1);
    app::SaveFailureBanner banner;
    // The preference is set once and the blocker stays, so only the count of frames can end the
    // banner: it shows for exactly kShownFrames updates and is gone at the next one.
    for (int64_t frame = 0; frame < app::SaveFailureBanner::kShownFrames; ++frame) {
        world.Step(1.f / 60.f);
        banner.Update(world);
        ASSERT_TRUE(banner.Showing()) << "frame " << frame;
    }
    world.Step(1.f / 60.f);
    banner.Update(world);
    EXPECT_FALSE(banner.Showing());
}

}  // namespace
