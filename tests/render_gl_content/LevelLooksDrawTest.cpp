// The shipped levels drawn by the real executable: the first level wears the day pattern, the
// second dusk, so the sky and the floor differ from level to level.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"

namespace {

using Image = engine::testing::PngPixels;

Image ReadPng(const std::string& path) {
    return engine::testing::ReadPngFile(path);
}

// The last of three frames of level `level` (from 0) on a 90 x 160 screen.
Image DrawLevel(const engine::testing::TempDir& temp, int level) {
    const std::string prefs = temp.File("level" + std::to_string(level) + ".prefs");
    engine::testing::WriteBytes(
        prefs, "facesculpt-prefs 1\ni CurrentLevel=" + std::to_string(level) + "\n");
    const std::string shot = temp.File("level" + std::to_string(level) + ".png");
    const std::string command = FACESCULPT_BIN_DIR
                                "/facesculpt --headless --frames 3 --size 90x160"
                                " --prefs " +
                                prefs + " --screenshot " + shot + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return ReadPng(shot);
}

int Difference(const Image& a, const Image& b, int x, int y) {
    int sum = 0;
    for (int c = 0; c < 3; ++c) {
        sum += std::abs(a.At(x, y, c) - b.At(x, y, c));
    }
    return sum;
}

TEST(LevelLooks, TheFirstTwoLevelsShowDifferentSkiesAndFloors) {
    const engine::testing::TempDir temp;
    const Image day = DrawLevel(temp, 0);
    const Image dusk = DrawLevel(temp, 1);
    ASSERT_EQ(day.width, 90);
    ASSERT_EQ(dusk.width, 90);
    // The sky's top row: the day gradient starts light blue, the dusk one deep violet.
    EXPECT_NEAR(day.At(2, 0, 0), 0.55 * 255, 12);
    EXPECT_NEAR(day.At(2, 0, 2), 0.98 * 255, 12);
    EXPECT_NEAR(dusk.At(2, 0, 0), 0.25 * 255, 12);
    EXPECT_NEAR(dusk.At(2, 0, 2), 0.5 * 255, 12);
    // The floor at the bottom left, beside the character.
    EXPECT_GT(Difference(day, dusk, 2, 157), 120);
}

}  // namespace
