// --scene NAME: the executable opens a registered scene by its name, the level by default.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/ExecutableRun.h"
#include "tests/app/FacesculptLine.h"
#include "tests/support/TempDir.h"

namespace {

// One options object serves all three lines, so the default is checked first, before a name has
// been stored in it.
TEST(CommandLineScene, NamesTheSceneToOpen) {
    std::string error;
    app::FacesculptOptions options;
    ASSERT_TRUE(app_testing::ParseFacesculpt({"--headless"}, options, error));
    EXPECT_EQ(options.scene, "level");
    ASSERT_TRUE(app_testing::ParseFacesculpt({"--scene", "showcase", "--headless"}, options, error))
        << error;
    EXPECT_EQ(options.scene, "showcase");
    EXPECT_FALSE(app_testing::ParseFacesculpt({"--scene"}, options, error));
    EXPECT_EQ(error, "--scene needs a value");
}

TEST(CommandLineScene, OpensARegisteredSceneAndNamesTheOthers) {
    engine::testing::TempDir dir;
    // Both runs keep their preferences in this temporary folder, away from a player's own store.
    const std::string store = (dir.Path() / "prefs").string();
    // The list below spells the scene "Level", so opening it as LEVEL shows that case doesn't
    // matter.
    const auto level = app_testing::RunFacesculpt(
        {"--headless", "--frames", "2", "--prefs", store, "--no-analytics", "--scene", "LEVEL"});
    EXPECT_EQ(level.exitCode, 0) << level.err;
    const auto unknown = app_testing::RunFacesculpt(
        {"--headless", "--frames", "2", "--prefs", store, "--no-analytics", "--scene", "nowhere"});
    EXPECT_EQ(unknown.exitCode, 2);
    // Searches for a part of the output only, so more scenes may follow Level in the list.
    EXPECT_NE(unknown.err.find("there is no scene 'nowhere'; the scenes are: Level"),
              std::string::npos)
        << unknown.err;
}

}  // namespace
