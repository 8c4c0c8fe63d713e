/*
 * Checks how Resources lists and reads text files below a root folder, using real files in a
 * temporary directory. The fixture gives a test an empty root, Write fills it, and a Resources
 * built on that root, or on a folder inside it, does the loading. Results are compared by asset
 * name and text. Failures come back as an empty list or no value, so the log tells them apart: a
 * missing path gives a warning, a forbidden or unreadable one an error. A LogCapture therefore has
 * to exist before the call it watches.
 */
#include "engine/platform/Resources.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::LogCapture;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so tests of this fixture that run at the
        // same time in separate processes do not share a folder.
        root_ = fs::temp_directory_path() /
                ("facesculpt-resources-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was killed before TearDown may have left files here, and they would turn up
        // in the listings.
        fs::remove_all(root_);
        fs::create_directories(root_ / "Lang");
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const fs::path& relative, const std::string& text) {
        fs::create_directories((root_ / relative).parent_path());
        // Binary mode keeps "\r\n" as written on platforms that translate line ends. The unnamed
        // stream closes at the end of the statement, so the file is complete before anything loads
        // it.
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }

    static std::vector<std::string> Names(const std::vector<TextAsset>& assets) {
        std::vector<std::string> names;
        for (const TextAsset& asset : assets) {
            names.push_back(asset.name);
        }
        return names;
    }

    fs::path root_;
};

TEST_F(ResourcesTest, LoadsEveryFileOfTheFolderByteWiseByName) {
    // Creation order differs from name order, so the expected list cannot come out right by
    // accident. Names lose their extension: "English.txt" is listed as "English".
    Write("Lang/b.txt", "bee");
    Write("Lang/English.txt", "English;en;10;0\r\nkey=value\n");
    Write("Lang/a.json", "{}");
    Write("Lang/_z", "");
    Write("Lang/.hidden", "ignored");
    Write("Lang/Nested/deep.txt", "not listed");
    Write("Other.txt", "outside the folder");
    LogCapture log;

    const std::vector<TextAsset> assets = Resources(root_).LoadAllText("Lang");

    // Byte order: upper case before "_" before lower case.
    EXPECT_EQ(Names(assets), (std::vector<std::string>{"English", "_z", "a", "b"}));
    EXPECT_EQ(assets[0].text, "English;en;10;0\r\nkey=value\n");
    // An empty file is still listed, with empty text.
    EXPECT_EQ(assets[1].text, "");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(ResourcesTest, MissingFolderGivesEmptyListAndWarning) {
    LogCapture log;
    EXPECT_TRUE(Resources(root_).LoadAllText("Levels").empty());
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"Levels\""));
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
    Write("Lang/en.txt", "x");
    const Resources resources(root_ / "Lang");
    // "../Lang" and the absolute path both lead back to the root itself and are refused all the
    // same. "a/../../x" goes down one folder and up two, which ends beside the root.
    const std::vector<std::string> paths{"..", "../Lang", "a/../../x", (root_ / "Lang").string()};
    for (const std::string& path : paths) {
        LogCapture log;
        EXPECT_TRUE(resources.LoadAllText(path).empty()) << path;
        EXPECT_FALSE(resources.LoadText(path + "/en.txt")) << path;
        // One error comes from LoadAllText and one from LoadText; the log is new for each path, so
        // counts do not add up.
        EXPECT_EQ(log.Count(LogType::Error), 2) << path;
        EXPECT_TRUE(log.Contains(LogType::Error, "\"" + path + "\"")) << path;
    }
}

#ifdef __linux__
TEST_F(ResourcesTest, UnreadableFileIsSkippedWithAnError) {
    // Reading /proc/self/mem from its start fails even for root, unlike a chmod 000 file.
    Write("Lang/a.txt", "first");
    Write("Lang/c.txt", "last");
    fs::create_symlink("/proc/self/mem", root_ / "Lang" / "b.txt");
    LogCapture log;

    const std::vector<TextAsset> assets = Resources(root_).LoadAllText("Lang");

    // "b.txt" sorts between the two others, so finding "c" shows that loading goes on after the
    // failure.
    EXPECT_EQ(Names(assets), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "b.txt"));
}
#endif

TEST_F(ResourcesTest, LoadTextReadsOneFileOrReportsItMissing) {
    Write("Levels/Level1.json", "{\"id\":1}");
    const Resources resources(root_);

    const std::optional<TextAsset> level = resources.LoadText("Levels/Level1.json");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->name, "Level1");
    EXPECT_EQ(level->text, "{\"id\":1}");

    LogCapture log;
    EXPECT_FALSE(resources.LoadText("Levels/Level2.json"));
    // "Levels" exists but is a folder, and it is reported with a warning just like the missing
    // file.
    EXPECT_FALSE(resources.LoadText("Levels"));
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"Levels/Level2.json\""));
}

}  // namespace
}  // namespace engine
