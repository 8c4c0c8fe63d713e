// "facesculpt validate": the real executable on the shipped assets and on a faulty copy.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExecutableRun.h"
#include "FacesculptLine.h"
#include "content/level/LevelScene.h"
#include "tests/support/TempDir.h"

namespace {

// Checks the validate command by two routes: the parser in process, which takes the word in first
// place and refuses it after a switch, and the executable, whose exit code is 0 for the shipped
// assets and 1 for a copy whose level list was emptied.
TEST(ValidateCommand, ParsesAsTheFirstWordOnly) {
    std::string error;
    app::FacesculptOptions options;
    const auto line =
        app_testing::ParseFacesculpt({"validate", "--assets", "/data"}, options, error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(options.validate);
    EXPECT_EQ(line->assetsPath, "/data");
    EXPECT_FALSE(app_testing::ParseFacesculpt({"--headless", "validate"}, options, error));
}

TEST(ValidateCommand, ExitsCleanOnTheShippedAssetsAndWithOneOnAFaultyCopy) {
    const auto shipped =
        app_testing::RunFacesculpt({"validate", "--assets", LevelScene::DefaultAssetsRoot()});
    EXPECT_EQ(shipped.exitCode, 0) << shipped.err;

    // The fault goes into a temporary copy, so the shipped folder stays as it is.
    engine::testing::TempDir dir;
    const std::filesystem::path copy = dir.Path() / "assets";
    std::filesystem::copy(LevelScene::DefaultAssetsRoot(), copy,
                          std::filesystem::copy_options::recursive);
    // The text parses as JSON, so exit code 1 has to come from the check of the content, not from
    // a syntax error.
    engine::testing::WriteBytes((copy / "levels" / "levels.json").string(), R"({"levels": []})");
    const auto faulty = app_testing::RunFacesculpt({"validate", "--assets", copy.string()});
    EXPECT_EQ(faulty.exitCode, 1) << faulty.err;
}

}  // namespace
