/*
 * Runs the built-in player through PlayLevels and checks both the lines it printed and the
 * progress left in the store. The store file decides where a run begins: a new file starts at the
 * first level, while a file used before carries on from its stored level. ParseLine turns each
 * printed line back into numbers for the checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/app/AutoplayRun.h"
#include "tests/support/TempDir.h"

namespace {

using autoplay_testing::AutoplayRun;
using autoplay_testing::PlayLevels;

// One level line; captures the level, the index, the percent and the frames.
const std::regex kLevelLine(
    R"(\{"event":"level_end","level":(\d+),"index":(\d+),"percent":([0-9.e+-]+),"frames":(\d+)\})");

struct LevelLine {
    int level;
    int index;
    float percent;
    long frames;
};

// The whole line has to match. A mismatch is recorded as a failure and gives -1 in each field, so
// the number conversions never see an empty match; ASSERT_TRUE can't be used here because it needs
// a function returning void.
LevelLine ParseLine(const std::string& line) {
    std::smatch match;
    EXPECT_TRUE(std::regex_match(line, match, kLevelLine)) << line;
    if (match.empty()) {
        return {-1, -1, -1.f, -1};
    }
    return {std::stoi(match[1]), std::stoi(match[2]), std::stof(match[3]), std::stol(match[4])};
}

class AutoplayTest : public ::testing::Test {
protected:
    // The test's name in the path keeps tests that run side by side apart, and clearing the folder
    // first drops what an interrupted run left behind.
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("facesculpt-autoplay-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Only names the file and doesn't create it, so a run on a new name begins without a store.
    std::filesystem::path Store(const char* name) const { return folder_ / name; }

    std::filesystem::path folder_;
};

TEST_F(AutoplayTest, PlaysLevelsInOrderOnAFreshStoreAndStoresTheAdvance) {
    const AutoplayRun run = PlayLevels(Store("fresh.prefs"), 2, 11);

    ASSERT_TRUE(run.finished);
    // Stops the test here if a line is missing, since the loop below indexes both.
    ASSERT_EQ(run.lines.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const LevelLine line = ParseLine(run.lines[static_cast<size_t>(i)]);
        // Levels count from 1 and indexes from 0: the first line must say level 1, index 0.
        EXPECT_EQ(line.level, i + 1);
        EXPECT_EQ(line.index, i);
        EXPECT_GE(line.percent, 0.f);
        EXPECT_LE(line.percent, 100.f);
        EXPECT_GT(line.frames, 0);
    }
    EXPECT_EQ(run.storedLevel, 2);
    EXPECT_EQ(run.storedCurrentLevel, 2);
}

TEST_F(AutoplayTest, TheSameSeedOnAFreshStorePlaysTheSameRun) {
    // Two files, because a second run on the first one would go on at level 3 instead of repeating
    // levels 1 and 2.
    const AutoplayRun first = PlayLevels(Store("a.prefs"), 2, 5);
    const AutoplayRun second = PlayLevels(Store("b.prefs"), 2, 5);

    // Without this, two runs that printed nothing would count as equal.
    ASSERT_EQ(first.lines.size(), 2u);
    EXPECT_EQ(first.lines, second.lines);
}

TEST_F(AutoplayTest, ALaterRunOnTheSameStoreContinuesWhereTheLastStopped) {
    const std::filesystem::path store = Store("kept.prefs");
    // Leaves the store at level 2, so the single level of the next run is number 3, with index 2.
    ASSERT_EQ(PlayLevels(store, 2, 3).lines.size(), 2u);

    const AutoplayRun later = PlayLevels(store, 1, 3);

    ASSERT_EQ(later.lines.size(), 1u);
    const LevelLine line = ParseLine(later.lines[0]);
    EXPECT_EQ(line.level, 3);
    EXPECT_EQ(line.index, 2);
    EXPECT_EQ(later.storedLevel, 3);
}

// The bytes of a store an earlier build wrote after five levels: the game goes on at the sixth
// and keeps the file's form.
TEST_F(AutoplayTest, AStoreAnEarlierBuildWroteGoesOnWhereItStopped) {
    const std::filesystem::path store = Store("earlier.prefs");
    engine::testing::WriteBytes(
        store.string(), "facesculpt-prefs 1\ni CoinsCount=0\ni CurrentLevel=5\ni Level=5\n");

    const AutoplayRun run = PlayLevels(store, 1, 1);

    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(ParseLine(run.lines[0]).level, 6);
    EXPECT_EQ(run.storedLevel, 6);
    // The run has saved the store by now, and its first line must still be the same marker and
    // number.
    EXPECT_TRUE(engine::testing::ReadBytes(store.string()).starts_with("facesculpt-prefs 1\n"));
}

}  // namespace
