/*
 * Drives a FileWatcher against real files in a temporary folder and compares the events it returns
 * with what was done to the disk. The tests share one path: call Watch, which records how the file
 * stands, change the disk, then call Check or Poll and look at the events. A reported change
 * becomes the new baseline, so the order of calls matters: an extra Check between a write and its
 * expectation would use up the event. Most rewrites differ in length from the text before them, so
 * they show by size even when the file time has not moved.
 */
#include "engine/platform/FileWatcher.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller goes on to Check. Opening it truncates the old text, and binary mode
    // keeps "\n" as one byte, so the size on disk is the length of the text.
    std::ofstream(file, std::ios::binary) << text;
}

// A later time than the file has: a save within the file system's time resolution that keeps
// the size would otherwise look unchanged to any watcher of times.
void Touch(const fs::path& file) {
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(1));
}

std::vector<FileChange> Changes(const std::vector<FileEvent>& events) {
    std::vector<FileChange> changes;
    for (const FileEvent& event : events) {
        changes.push_back(event.change);
    }
    return changes;
}

struct ChangeCase {
    const char* name;
    // When false, the file is still absent at the time of Watch, and its first appearance must
    // come back as Created, not Modified.
    bool existsWhenWatched;
    std::function<void(const fs::path&)> act;
    FileChange expected;
};

class FileWatcherChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FileWatcherChangeTest, ReportsTheChangeOnceAndThenNothing) {
    const testing::TempDir dir;
    const fs::path file = dir.Path() / "Level1.json";
    if (GetParam().existsWhenWatched) {
        Write(file, "{\"name\": \"one\"}");
    }
    FileWatcher watcher;
    watcher.Watch(file);
    // Watch has already taken the baseline, so a file that merely exists, or is merely absent, is
    // not reported.
    ASSERT_TRUE(watcher.Check().empty());

    GetParam().act(file);
    const std::vector<FileEvent>& events = watcher.Check();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].path, file);
    EXPECT_EQ(events[0].change, GetParam().expected);
    EXPECT_TRUE(watcher.Check().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FileWatcherChangeTest,
    ::testing::Values(
        ChangeCase{"GrownFile", true, [](const fs::path& f) { Write(f, "{\"name\": \"three\"}"); },
                   FileChange::Modified},
        ChangeCase{"SameSizeLaterTime", true,
                   [](const fs::path& f) {
                       // "two" is as long as "one", so both texts take 15 bytes and the size
                       // cannot tell them apart. The time moved by Touch is what makes this a
                       // change.
                       Write(f, "{\"name\": \"two\"}");
                       Touch(f);
                   },
                   FileChange::Modified},
        // A damaged save is a change like any other: telling it apart is for the loader.
        ChangeCase{"DamagedJson", true, [](const fs::path& f) { Write(f, "{\"name\": "); },
                   FileChange::Modified},
        ChangeCase{"Deleted", true, [](const fs::path& f) { fs::remove(f); }, FileChange::Deleted},
        ChangeCase{"CreatedAfterWatch", false, [](const fs::path& f) { Write(f, "{}"); },
                   FileChange::Created}),
    [](const ::testing::TestParamInfo<ChangeCase>& paramInfo) { return paramInfo.param.name; });

TEST(FileWatcherTest, DeletedThenRecreatedFileIsWatchedOn) {
    const testing::TempDir dir;
    const fs::path file = dir.Path() / "English.txt";
    Write(file, "English;en;10;0\n");
    FileWatcher watcher;
    watcher.Watch(file);

    fs::remove(file);
    EXPECT_EQ(Changes(watcher.Check()), std::vector{FileChange::Deleted});
    EXPECT_TRUE(watcher.Check().empty()) << "missing twice is no change";
    Write(file, "English;en;10;0\nui.level=Level\n");
    EXPECT_EQ(Changes(watcher.Check()), std::vector{FileChange::Created});
    // Back from 31 bytes to 16, so the change shows without a Touch. It is Modified because the
    // Check before it took the recreated file as its baseline.
    Write(file, "English;en;10;0\n");
    EXPECT_EQ(Changes(watcher.Check()), std::vector{FileChange::Modified});
}

TEST(FileWatcherTest, ReportsOnlyTheChangedFilesInWatchOrder) {
    const testing::TempDir dir;
    const std::vector<fs::path> files{dir.Path() / "a.json", dir.Path() / "b.json",
                                      dir.Path() / "c.json"};
    FileWatcher watcher;
    for (const fs::path& file : files) {
        Write(file, "{}");
        watcher.Watch(file);
        watcher.Watch(file);  // once only
    }
    EXPECT_EQ(watcher.Count(), 3u);

    // Written in the order c, a, while the events must come as a, c: the order follows the Watch
    // calls, not the saves. The untouched b yields no event.
    Write(files[2], "{\"x\": 1}");
    Write(files[0], "{\"x\": 1}");
    const std::vector<FileEvent>& events = watcher.Check();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].path, files[0]);
    EXPECT_EQ(events[1].path, files[2]);
}

TEST(FileWatcherTest, FolderChangesWhenAnEntryIsAddedOrRemoved) {
    const testing::TempDir dir;
    const fs::path folder = dir.Path() / "Lang";
    fs::create_directory(folder);
    FileWatcher watcher;
    watcher.Watch(folder);
    const auto settle = [&] {
        // The folder's time may not move within its resolution: move it as a later save would.
        Touch(folder);
        return Changes(watcher.Check());
    };

    Write(folder / "French.txt", "French;fr;14;0\n");
    EXPECT_EQ(settle(), std::vector{FileChange::Modified});
    fs::remove(folder / "French.txt");
    EXPECT_EQ(settle(), std::vector{FileChange::Modified});
}

TEST(FileWatcherTest, PollChecksAtMostOncePerInterval) {
    const testing::TempDir dir;
    const fs::path file = dir.Path() / "Materials.json";
    Write(file, "{}");
    FileWatcher watcher(0.25);
    watcher.Watch(file);
    EXPECT_TRUE(watcher.Poll(10.0).empty());  // the first poll checks

    Write(file, "{\"materials\": []}");
    // A poll that comes too soon leaves the interval as it is. The check at 10.0 makes the next
    // one due at 10.25, and the refused polls at 10.1 and 10.249 do not push that back; 10.25
    // itself already counts as due.
    EXPECT_TRUE(watcher.Poll(10.1).empty()) << "too soon: not checked";
    EXPECT_TRUE(watcher.Poll(10.249).empty());
    EXPECT_EQ(Changes(watcher.Poll(10.25)), std::vector{FileChange::Modified});
    EXPECT_TRUE(watcher.Poll(10.6).empty());
}

}  // namespace
}  // namespace engine
