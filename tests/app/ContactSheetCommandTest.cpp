// "facesculpt contact-sheet OUT.png": the real executable draws every shipped level into one
// grid; a cell's two faces differ, no two cells are the same, and a seed gives the same file.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ExecutableRun.h"
#include "app/CommandLine.h"
#include "app/ContactSheet.h"
#include "content/level/LevelScene.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Layout = app::ContactSheetLayout;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // top row first

    // The pixels of the square face of `side` (0 start, 1 target) of level `index`.
    std::vector<uint8_t> Face(int index, int side) const {
        const int left = (index % Layout::Columns) * Layout::CellWidth() + Layout::Gap +
                         side * (Layout::Face + Layout::Gap);
        const int top = (index / Layout::Columns) * Layout::CellHeight() + Layout::Label;
        std::vector<uint8_t> pixels;
        for (int y = top; y < top + Layout::Face; ++y) {
            const auto row = rgba.begin() + (static_cast<ptrdiff_t>(y) * width + left) * 4;
            pixels.insert(pixels.end(), row, row + Layout::Face * 4);
        }
        return pixels;
    }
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

// The share of pixels that differ clearly in some colour channel.
double ShareDiffering(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int differing = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
        for (size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(a[i + channel] - b[i + channel]) > 12) {
                ++differing;
                break;
            }
        }
    }
    return differing / (a.size() / 4.0);
}

// Runs the command; skips the test when the machine has no GL (fails under CI=true).
bool RunSheet(const std::vector<std::string>& args, app_testing::ExecutableResult& result) {
    result = app_testing::RunFacesculpt(args);
    if (result.exitCode != 0 && result.err.find("needs OpenGL") != std::string::npos) {
        const char* ci = std::getenv("CI");
        return ci && std::string(ci) == "true";
    }
    return true;
}

TEST(ContactSheetCommand, ParsesTheOutputAsTheFirstWordOnly) {
    std::string error;
    const auto line = app::ParseCommandLine({"contact-sheet", "out.png", "--seed", "4"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->contactSheetPath, "out.png");
    EXPECT_EQ(line->seed, 4u);
    EXPECT_FALSE(app::ParseCommandLine({"contact-sheet"}, error));
    EXPECT_NE(error.find("contact-sheet needs"), std::string::npos) << error;
}

TEST(ContactSheetCommand, DrawsEveryLevelInACellOfItsOwn) {
    engine::testing::TempDir dir;
    const fs::path assets = LevelScene::DefaultAssetsRoot();
    app_testing::ExecutableResult result;
    if (!RunSheet({"contact-sheet", dir.File("sheet.png"), "--assets", assets}, result)) {
        GTEST_SKIP() << result.err;
    }
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const int levels =
        static_cast<int>(nlohmann::json::parse(engine::testing::ReadBytes(
                                                   (assets / "levels" / "levels.json").string()))
                             .at("levels")
                             .size());
    const Image sheet = ReadPng(dir.File("sheet.png"));
    EXPECT_EQ(sheet.width, Layout::Width(levels));
    EXPECT_EQ(sheet.height, Layout::Height(levels));
    ASSERT_GT(sheet.width, 0);
    for (int level = 0; level < levels; ++level) {
        EXPECT_GT(ShareDiffering(sheet.Face(level, 0), sheet.Face(level, 1)), 0.02)
            << "level " << level + 1 << ": the start face is its target";
        for (int other = 0; other < level; ++other) {
            EXPECT_NE(sheet.Face(level, 0), sheet.Face(other, 0))
                << "levels " << other + 1 << " and " << level + 1 << " start alike";
        }
    }
}

TEST(ContactSheetCommand, TheSameSeedGivesTheSameFile) {
    engine::testing::TempDir dir;
    const fs::path copy = dir.Path() / "assets";
    fs::copy(LevelScene::DefaultAssetsRoot(), copy, fs::copy_options::recursive);
    const auto list = nlohmann::json::parse(
        engine::testing::ReadBytes((copy / "levels" / "levels.json").string()));
    const nlohmann::json twoLevels = {{"levels", {list["levels"][0], list["levels"][1]}}};
    engine::testing::WriteBytes((copy / "levels" / "levels.json").string(), twoLevels.dump());
    app_testing::ExecutableResult result;
    for (const char* name : {"a.png", "b.png"}) {
        if (!RunSheet({"contact-sheet", dir.File(name), "--assets", copy, "--seed", "9"}, result)) {
            GTEST_SKIP() << result.err;
        }
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }
    ASSERT_TRUE(
        RunSheet({"contact-sheet", dir.File("c.png"), "--assets", copy, "--seed", "10"}, result));
    EXPECT_EQ(engine::testing::ReadBytes(dir.File("a.png")),
              engine::testing::ReadBytes(dir.File("b.png")));
    EXPECT_NE(engine::testing::ReadBytes(dir.File("a.png")),
              engine::testing::ReadBytes(dir.File("c.png")));
}

TEST(ContactSheetCommand, BadDataFailsNamingTheFileAndWritesNothing) {
    engine::testing::TempDir dir;
    const fs::path copy = dir.Path() / "assets";
    fs::copy(LevelScene::DefaultAssetsRoot(), copy, fs::copy_options::recursive);
    engine::testing::WriteBytes((copy / "levels" / "levels.json").string(), R"({"levels": []})");
    const auto result =
        app_testing::RunFacesculpt({"contact-sheet", dir.File("sheet.png"), "--assets", copy});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("levels.json"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(dir.File("sheet.png")));
}

}  // namespace
