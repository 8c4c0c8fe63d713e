// The showcase played by its scripted tour in the real executable: every checkpoint reports
// ok, one JSON line each, and the last frame shows the scene with its controls.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CommandOutput.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"

namespace {

engine::testing::CommandOutput RunTour(const std::string& arguments) {
    return engine::testing::RunCapturingStdout(std::string(FACESCULPT_BIN_DIR) +
                                               "/facesculpt --scene showcase --headless "
                                               "--autoplay " +
                                               arguments);
}

using Image = engine::testing::PngPixels;

Image ReadPng(const std::string& path) {
    return engine::testing::ReadPngFile(path);
}

TEST(ShowcaseTour, EveryCheckpointIsOkAndTheSceneIsDrawn) {
    const engine::testing::TempDir temp;
    const std::string shot = temp.File("showcase.png");
    const auto run = RunTour("--prefs " + temp.File("showcase.prefs") + " --screenshot " + shot);
    EXPECT_EQ(run.exitCode, 0) << run.out;

    std::set<std::string> steps;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        const std::string prefix = R"({"event":"showcase","step":")";
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        const size_t end = line.find('"', prefix.size());
        EXPECT_EQ(line.substr(end), R"(","ok":true})") << line;
        steps.insert(line.substr(prefix.size(), end - prefix.size()));
    }
    for (const char* step : {"bots",        "arrows",         "joystick", "swipe",
                             "tap",         "drag",           "thing",    "aim",
                             "turn",        "throw",          "ragdoll",  "ragdoll_stand",
                             "pattern",     "pattern_spread", "tabs",     "conveyor",
                             "console_key", "console_button", "fps",      "debugdraw"}) {
        EXPECT_EQ(steps.count(step), 1u) << "no checkpoint " << step << " in\n" << run.out;
    }

    const Image image = ReadPng(shot);
    ASSERT_EQ(image.width, 720);
    ASSERT_EQ(image.height, 1280);
    // The report line's light panel across the top, the pink pattern button at the right.
    for (int c = 0; c < 3; ++c) {
        EXPECT_GT(image.At(100, 30, c), 200) << "channel " << c;
    }
    EXPECT_GT(image.At(536, 100, 0), 200);
    EXPECT_LT(image.At(536, 100, 1), 150);
    // The player's green body in the middle of the ground.
    EXPECT_GT(image.At(305, 650, 1), image.At(305, 650, 0) + 40);
}

}  // namespace
