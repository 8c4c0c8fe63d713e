// "facesculpt patterns FILE": a designer's check of a material registry file.

#include <gtest/gtest.h>

#include <string>

#include "ExecutableRun.h"
#include "FacesculptLine.h"
#include "content/level/LevelScene.h"
#include "tests/support/TempDir.h"

namespace {

// Checks the patterns command first as parsed in-process, then through the real executable on the
// shipped material registry and on a bad one. The file name lands in FacesculptOptions, while a
// shared flag such as --assets lands in the returned CommandLine.
TEST(PatternsCommand, ParsesTheFileOnlyAsTheFirstWord) {
    std::string error;
    app::FacesculptOptions options;
    const auto line =
        app_testing::ParseFacesculpt({"patterns", "reg.json", "--assets", "/data"}, options, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(options.patternsFile, "reg.json");
    EXPECT_EQ(line->assetsPath, "/data");
    // ParseFacesculpt resets the options first, so "reg.json" from the call above cannot stand in
    // for the absent file.
    EXPECT_FALSE(app_testing::ParseFacesculpt({"patterns"}, options, error));
    EXPECT_EQ(error, "patterns needs a registry file");
    EXPECT_FALSE(
        app_testing::ParseFacesculpt({"--headless", "patterns", "reg.json"}, options, error));
}

TEST(PatternsCommand, ListsTheShippedRegistryAndFailsOnABadOneNamingIt) {
    const std::string shipped =
        (LevelScene::DefaultAssetsRoot() / "materials" / "MaterialInstaller.json").string();
    const auto good = app_testing::RunFacesculpt({"patterns", shipped});
    EXPECT_EQ(good.exitCode, 0) << good.err;

    engine::testing::TempDir dir;
    // This is well-formed JSON, so the failure has to come from the content: the 7 at index 0 of
    // allProps, reported as "allProps[0]".
    engine::testing::WriteBytes(dir.File("Bad.json"), R"({"listName": [], "allProps": [7]})");
    const auto bad = app_testing::RunFacesculpt({"patterns", dir.File("Bad.json")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find(dir.File("Bad.json") + ": allProps[0]"), std::string::npos) << bad.err;
}

}  // namespace
