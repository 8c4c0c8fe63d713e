// Store files as players' machines and hands leave them, through the real executable: each run
// plays one level, and the store must then hold its progress, both counters in step.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExecutableRun.h"
#include "app/facesculpt/Version.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/TempDir.h"

namespace {

using app_testing::ExecutableResult;
using app_testing::RunFacesculpt;
using engine::testing::ReadBytes;
using engine::testing::TempDir;
using engine::testing::WriteBytes;
namespace fs = std::filesystem;

const std::string kHeader = "facesculpt-prefs 1\n";
const std::string kProgress = "i CoinsCount=40\ni CurrentLevel=3\ni Level=3\n";

// The store is what these runs are about, not the picture: on a small screen the software
// renderer's share of a level is an eighth of the default screen's.
ExecutableResult PlayOneLevel(const std::string& store) {
    return RunFacesculpt({"--headless", "--autoplay", "--levels", "1", "--seed", "1", "--size",
                          "180x320", "--prefs", store, "--no-analytics"});
}

struct Stored {
    int currentLevel;
    int level;
};

Stored Progress(const std::string& store) {
    engine::Prefs prefs(store, app::kPrefsMarker);
    prefs.Load();
    return {prefs.GetInt("CurrentLevel", -1), prefs.GetInt("Level", -1)};
}

std::string WithCrlf(const std::string& text) {
    std::string converted;
    for (char c : text) {
        converted += c == '\n' ? "\r\n" : std::string(1, c);
    }
    return converted;
}

struct EditedStoreCase {
    const char* name;
    std::string bytes;
};

class EditedStoreTest : public ::testing::TestWithParam<EditedStoreCase> {};

// A store edited by hand reads as the store it was written as, and is saved back as written.
TEST_P(EditedStoreTest, KeepsItsProgressAndIsSavedBackAsWritten) {
    TempDir dir;
    const std::string store = dir.File("prefs");
    WriteBytes(store, GetParam().bytes);
    const ExecutableResult run = PlayOneLevel(store);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("Prefs:"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(store + ".damaged"));
    const Stored after = Progress(store);
    EXPECT_EQ(after.currentLevel, 4);
    EXPECT_EQ(after.level, 4);
    const std::string saved = ReadBytes(store);
    EXPECT_TRUE(saved.starts_with(kHeader + "i CoinsCount=")) << saved;
    EXPECT_EQ(saved.find('\r'), std::string::npos) << saved;
    EXPECT_EQ(saved.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditedStoreTest,
    ::testing::Values(
        EditedStoreCase{"Crlf", WithCrlf(kHeader + kProgress)},
        EditedStoreCase{"ByteOrderMark", "\xef\xbb\xbf" + kHeader + kProgress},
        EditedStoreCase{"NoFinalNewline", kHeader + kProgress.substr(0, kProgress.size() - 1)},
        EditedStoreCase{
            "AllThree",
            "\xef\xbb\xbf" + WithCrlf(kHeader + kProgress.substr(0, kProgress.size() - 1))}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Padding that makes the store exactly `size` bytes, in a line the game never reads.
std::string StoreOfSize(size_t size, const std::string& lines) {
    const std::string start = kHeader + lines + "s padding=";
    return start + std::string(size - start.size() - 1, 'x') + "\n";
}

// The save would grow the store past what a start reads: it is refused and the file keeps its
// last saved progress, readable by the next start.
TEST(StoreFileTest, AStoreAtTheSizeCapIsNeverGrownPastIt) {
    TempDir dir;
    const std::string store = dir.File("prefs");
    const std::string bytes = StoreOfSize(engine::FileSystem::kMaxReadBytes, "");
    WriteBytes(store, bytes);
    const ExecutableResult run = PlayOneLevel(store);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("could not be saved (too large for a store ("), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("cannot read"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(store), bytes);

    // A save that stays within the cap goes through.
    WriteBytes(store, StoreOfSize(engine::FileSystem::kMaxReadBytes - 10, kProgress));
    const ExecutableResult fits = PlayOneLevel(store);
    EXPECT_EQ(fits.exitCode, 0) << fits.err;
    EXPECT_EQ(Progress(store).level, 4);
}

// The link stays a link; the file it names holds the progress, made where a dangling link
// points.
TEST(StoreFileTest, AStoreThatIsASymlinkIsSavedThroughIt) {
    const struct {
        const char* name;
        const char* linkTarget;  // relative to the link's folder
        bool targetExists;
    } cases[] = {{"link", "data/prefs.real", true}, {"dangling link", "data/new/prefs", false}};
    for (const auto& c : cases) {
        TempDir dir;
        const std::string link = dir.File("prefs");
        const std::string target = dir.File(c.linkTarget);
        fs::create_directories(dir.File("data"));
        if (c.targetExists) {
            WriteBytes(target, kHeader + kProgress);
        }
        fs::create_symlink(c.linkTarget, link);
        const ExecutableResult run = PlayOneLevel(link);
        EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
        EXPECT_TRUE(fs::is_symlink(link)) << c.name;
        EXPECT_EQ(fs::read_symlink(link), c.linkTarget) << c.name;
        const Stored after = Progress(target);
        EXPECT_EQ(after.level, c.targetExists ? 4 : 1) << c.name;
        EXPECT_EQ(after.currentLevel, c.targetExists ? 4 : 1) << c.name;
        EXPECT_FALSE(fs::exists(target + ".tmp")) << c.name;
    }
}

// A value of another type than the game reads is a dropped line: said, kept aside, replaced.
TEST(StoreFileTest, AValueOfTheWrongTypeIsADroppedLine) {
    TempDir dir;
    const std::string store = dir.File("prefs");
    const std::string bytes = kHeader + "s CurrentLevel=\"three\"\nf Level=nan\n";
    WriteBytes(store, bytes);
    const ExecutableResult run = PlayOneLevel(store);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[Warning] Prefs: '" + store +
                           "', line 2 dropped: 'CurrentLevel' holds a string but is read as an "
                           "integer; kept the damaged file as '" +
                           store + ".damaged'"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("line 3 dropped: 'Level' holds a float but is read as an integer"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadBytes(store + ".damaged"), bytes);
    EXPECT_FALSE(fs::exists(store + ".damaged.1"));
    const Stored after = Progress(store);
    EXPECT_EQ(after.currentLevel, 1);
    EXPECT_EQ(after.level, 1);
}

// A save killed before its rename leaves its temporary file; the next start removes it, also
// when that start has nothing to save.
TEST(StoreFileTest, ATemporaryFileLeftByAKillIsRemovedAtStart) {
    TempDir dir;
    const std::string store = dir.File("prefs");
    WriteBytes(store, kHeader + kProgress);
    WriteBytes(engine::FileSystem::TemporaryPathFor(store), kHeader + "i Curr");
    const ExecutableResult run =
        RunFacesculpt({"--headless", "--frames", "2", "--prefs", store, "--no-analytics"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(fs::exists(engine::FileSystem::TemporaryPathFor(store)));
    EXPECT_EQ(ReadBytes(store), kHeader + kProgress);
}

}  // namespace
