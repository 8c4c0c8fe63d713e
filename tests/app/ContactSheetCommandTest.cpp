// "facesculpt contact-sheet OUT.png": the real executable draws the shipped levels into one
// grid; a cell's two faces differ, levels with random starts start apart, and a seed gives the
// same file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ExecutableRun.h"
#include "FacesculptLine.h"
#include "app/facesculpt/contact_sheet/ContactSheet.h"
#include "content/level/LevelScene.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Layout = app::ContactSheetLayout;

struct Image : engine::testing::PngPixels {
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
    Image image;
    static_cast<engine::testing::PngPixels&>(image) = engine::testing::ReadPngFile(path);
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
    app::FacesculptOptions options;
    const auto line =
        app_testing::ParseFacesculpt({"contact-sheet", "out.png", "--seed", "4"}, options, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(options.contactSheetPath, "out.png");
    EXPECT_EQ(line->seed, 4u);
    EXPECT_FALSE(app_testing::ParseFacesculpt({"contact-sheet"}, options, error));
    EXPECT_EQ(error, "contact-sheet needs an output PNG file");
}

// A copy of the shipped assets whose level list keeps its first `count` levels.
// From here on the shipped play order mixes standard starts with random ones, so the seed
// shows in the faces.
constexpr size_t kMixedStartsFrom = 6;

class LevelsCopy {
public:
    // The `count` levels from the play order's `first` on.
    LevelsCopy(size_t count, size_t first) {
        fs::copy(LevelScene::DefaultAssetsRoot(), Root(), fs::copy_options::recursive);
        nlohmann::json list = ReadJson(Root() / "levels" / "levels.json");
        auto& levels = list["levels"];
        first = std::min(first, levels.size());
        levels.erase(levels.begin(), levels.begin() + static_cast<ptrdiff_t>(first));
        levels.erase(levels.begin() + static_cast<ptrdiff_t>(std::min(count, levels.size())),
                     levels.end());
        engine::testing::WriteBytes((Root() / "levels" / "levels.json").string(), list.dump());
        for (const auto& name : levels) {
            standard_.push_back(ReadJson(Root() / "levels" / name.get<std::string>())
                                    .value("standartBlendShapes", false));
        }
    }
    fs::path Root() const { return dir_.Path() / "assets"; }
    std::string File(const std::string& name) const { return dir_.File(name); }
    int Levels() const { return static_cast<int>(standard_.size()); }
    bool Standard(int level) const { return standard_.at(level); }

private:
    static nlohmann::json ReadJson(const fs::path& file) {
        return nlohmann::json::parse(engine::testing::ReadBytes(file.string()));
    }

    engine::testing::TempDir dir_;
    std::vector<bool> standard_;
};

// Two rows of cells: the second row starts at the grid's left edge.
TEST(ContactSheetCommand, DrawsEveryLevelInACellOfItsOwn) {
    const LevelsCopy copy(Layout::Columns + 2, kMixedStartsFrom);
    app_testing::ExecutableResult result;
    if (!RunSheet({"contact-sheet", copy.File("sheet.png"), "--assets", copy.Root()}, result)) {
        GTEST_SKIP() << result.err;
    }
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Image sheet = ReadPng(copy.File("sheet.png"));
    EXPECT_EQ(sheet.width, Layout::Width(copy.Levels()));
    EXPECT_EQ(sheet.height, Layout::Height(copy.Levels()));
    ASSERT_GT(sheet.width, 0);
    for (int level = 0; level < copy.Levels(); ++level) {
        EXPECT_GT(ShareDiffering(sheet.Face(level, 0), sheet.Face(level, 1)), 0.02)
            << "level " << level + 1 << ": the start face is its target";
        // Random start shapes differ from level to level; standard levels all start at 0.
        for (int other = 0; other < level && !copy.Standard(level); ++other) {
            EXPECT_TRUE(copy.Standard(other) || sheet.Face(level, 0) != sheet.Face(other, 0))
                << "levels " << other + 1 << " and " << level + 1 << " start alike";
        }
    }
}

TEST(ContactSheetCommand, TheSameSeedGivesTheSameFile) {
    const LevelsCopy copy(2, kMixedStartsFrom + 1);  // the first has random starts
    app_testing::ExecutableResult result;
    for (const char* name : {"a.png", "b.png"}) {
        if (!RunSheet({"contact-sheet", copy.File(name), "--assets", copy.Root(), "--seed", "9"},
                      result)) {
            GTEST_SKIP() << result.err;
        }
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }
    ASSERT_TRUE(RunSheet(
        {"contact-sheet", copy.File("c.png"), "--assets", copy.Root(), "--seed", "10"}, result));
    EXPECT_EQ(engine::testing::ReadBytes(copy.File("a.png")),
              engine::testing::ReadBytes(copy.File("b.png")));
    EXPECT_NE(engine::testing::ReadBytes(copy.File("a.png")),
              engine::testing::ReadBytes(copy.File("c.png")));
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

// A character is read when its first level is drawn: a damaged one still stops the sheet.
TEST(ContactSheetCommand, ALevelWithADamagedCharacterFailsNamingItAndWritesNothing) {
    const LevelsCopy copy(3, 0);  // the second level plays Ada
    const fs::path ada = copy.Root() / "characters" / "Ada.gltf";
    engine::testing::WriteBytes(ada.string(), "{\"asset\":");
    app_testing::ExecutableResult result;
    if (!RunSheet({"contact-sheet", copy.File("sheet.png"), "--assets", copy.Root()}, result)) {
        GTEST_SKIP() << result.err;
    }
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("Level2.json: the level cannot be set up: " + ada.string()),
              std::string::npos)
        << result.err;
    EXPECT_FALSE(fs::exists(copy.File("sheet.png")));
}

}  // namespace
