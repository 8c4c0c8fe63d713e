// Runs the real executable: its stdout must hold the level lines and nothing else.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/CommandOutput.h"
#include "tests/support/TempDir.h"

namespace {

using engine::testing::RunCapturingStdout;

// The lines' form is what counts here, not the picture: a small screen keeps the software
// renderer's share of the three levels short.
TEST(HeadlessAutoplayTest, PrintsExactlyOneLineOfJsonPerLevel) {
    const engine::testing::TempDir home;
    const engine::testing::CommandOutput run =
        RunCapturingStdout(std::string(FACESCULPT_BIN_DIR) +
                           "/facesculpt --headless --autoplay --levels 3 --seed 2 --size 180x320 "
                           "--prefs " +
                           (home.Path() / "prefs").string());

    EXPECT_EQ(run.exitCode, 0);
    const std::regex levelLine(
        R"(\{"event":"level_end","level":\d+,"index":\d+,"percent":[0-9.e+-]+,"frames":\d+\})");
    std::istringstream lines(run.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_TRUE(std::regex_match(line, levelLine)) << "line " << count << ": " << line;
    }
    EXPECT_EQ(count, 3) << run.out;
    EXPECT_EQ(run.out.back(), '\n');
}

// The README shows the first level's line of `--seed 1` on a fresh store as a sample; a change
// to the game's pace must bring that line along.
TEST(HeadlessAutoplayTest, ReadmeSampleLineIsTheFirstLevelOfSeedOne) {
    std::ifstream readmeFile(std::string(FACESCULPT_SOURCE_DIR) + "/README.md");
    const std::string readme{std::istreambuf_iterator<char>(readmeFile), {}};
    std::smatch sample;
    ASSERT_TRUE(
        std::regex_search(readme, sample, std::regex(R"(e\.g\. `(\{"event":"level_end"[^`]*\})`)")))
        << "README.md has no sample level line";

    const engine::testing::TempDir home;
    const engine::testing::CommandOutput run = RunCapturingStdout(
        std::string(FACESCULPT_BIN_DIR) + "/facesculpt --headless --autoplay --levels 1 --seed 1 " +
        "--no-analytics --prefs " + (home.Path() / "prefs").string());

    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, sample[1].str() + "\n");
}

}  // namespace
