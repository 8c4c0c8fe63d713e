// "facesculpt patterns FILE": a designer's check of a material registry file.

#include <gtest/gtest.h>

#include <string>

#include "ExecutableRun.h"
#include "app/host/CommandLine.h"
#include "content/level/LevelScene.h"
#include "tests/support/TempDir.h"

namespace {

TEST(PatternsCommand, ParsesTheFileOnlyAsTheFirstWord) {
    std::string error;
    const auto line = app::ParseCommandLine({"patterns", "reg.json", "--assets", "/data"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->patternsFile, "reg.json");
    EXPECT_EQ(line->assetsPath, "/data");
    EXPECT_FALSE(app::ParseCommandLine({"patterns"}, error));
    EXPECT_NE(error.find("patterns needs"), std::string::npos) << error;
    EXPECT_FALSE(app::ParseCommandLine({"--headless", "patterns", "reg.json"}, error));
}

TEST(PatternsCommand, ListsTheShippedRegistryAndFailsOnABadOneNamingIt) {
    const std::string shipped =
        (LevelScene::DefaultAssetsRoot() / "materials" / "MaterialInstaller.json").string();
    const auto good = app_testing::RunFacesculpt({"patterns", shipped});
    EXPECT_EQ(good.exitCode, 0) << good.err;

    engine::testing::TempDir dir;
    engine::testing::WriteBytes(dir.File("Bad.json"), R"({"listName": [], "allProps": [7]})");
    const auto bad = app_testing::RunFacesculpt({"patterns", dir.File("Bad.json")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find(dir.File("Bad.json") + ": allProps[0]"), std::string::npos) << bad.err;
}

}  // namespace
