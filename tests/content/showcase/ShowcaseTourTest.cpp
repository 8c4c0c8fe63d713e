// The showcase played by its scripted tour in the real executable: every checkpoint reports
// ok, one JSON line each, and the last frame shows the scene with its controls.

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

struct TourRun {
    std::string out;
    int exitCode = -1;
};

TourRun RunTour(const std::string& arguments) {
    TourRun run;
    FILE* pipe =
        popen((std::string(FACESCULPT_BIN_DIR) +
               "/facesculpt --scene showcase --headless --autoplay " + arguments + " 2>/dev/null")
                  .c_str(),
              "r");
    if (!pipe) {
        return run;
    }
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.out.append(buffer, n);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    // Channel c (0 red .. 2 blue) of the pixel at x, y (y = 0 at the top), 0..255.
    int At(int x, int y, int c) const { return rgba[static_cast<size_t>((y * width + x) * 4 + c)]; }
};

Image ReadPng(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    Image image;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        return image;
    }
    png.format = PNG_FORMAT_RGBA;
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        image.width = static_cast<int>(png.width);
        image.height = static_cast<int>(png.height);
    }
    png_image_free(&png);
    return image;
}

TEST(ShowcaseTour, EveryCheckpointIsOkAndTheSceneIsDrawn) {
    const engine::testing::TempDir temp;
    const std::string shot = temp.File("showcase.png");
    const TourRun run = RunTour("--prefs " + temp.File("showcase.prefs") + " --screenshot " + shot);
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
