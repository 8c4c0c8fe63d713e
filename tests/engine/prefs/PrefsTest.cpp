#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FaultyFileSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::FaultyFileSystem;
using testing::FsStep;
using testing::LogCapture;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

Prefs Loaded(const std::string& path, FileSystem& fs = FileSystem::Real()) {
    Prefs prefs(path, fs);
    prefs.Load();
    return prefs;
}

TEST(PrefsTest, ValuesSurviveReopenInANewFolder) {
    TempDir dir;
    const std::string path = dir.File("not/yet/there/prefs");
    const std::string awkward[] = {"",
                                   "a\nb",
                                   "k=v",
                                   "=",
                                   "\xc3\xa9t\xc3\xa9 \xe2\x82\xac",
                                   "\\n",
                                   std::string("nul\0byte", 8)};
    {
        Prefs prefs(path);
        prefs.Load();
        for (const std::string& text : awkward) {
            prefs.SetString("s" + text, text);
            prefs.SetInt("i" + text, static_cast<int>(text.size()) - 4);
            prefs.SetFloat("f" + text, static_cast<float>(text.size()) / 3.f);
        }
        ASSERT_TRUE(prefs.Save());
    }
    const Prefs reopened = Loaded(path);
    for (const std::string& text : awkward) {
        EXPECT_EQ(reopened.GetString("s" + text), text);
        EXPECT_EQ(reopened.GetInt("i" + text), static_cast<int>(text.size()) - 4);
        EXPECT_EQ(reopened.GetFloat("f" + text), static_cast<float>(text.size()) / 3.f);
    }
}

TEST(PrefsTest, AKeyHoldsOneTypeAndOtherTypesReadAsDefault) {
    Prefs prefs("unused");
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    prefs.SetInt("k", 3);
    EXPECT_EQ(prefs.GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("k", "d"), "d");
    prefs.SetString("k", "text");
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    EXPECT_EQ(prefs.GetString("k"), "text");
    prefs.SetFloat("k", 2.5f);
    EXPECT_EQ(prefs.GetFloat("k"), 2.5f);
    EXPECT_EQ(prefs.GetString("k"), "");
}

TEST(PrefsTest, DeletedKeysStayDeletedAfterReopen) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    Prefs prefs = Loaded(path);
    prefs.SetInt("kept", 1);
    prefs.SetString("gone", "x");
    EXPECT_TRUE(prefs.HasKey("gone"));
    prefs.DeleteKey("gone");
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_TRUE(prefs.HasKey("kept"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(Loaded(path).HasKey("gone"));
    EXPECT_TRUE(Loaded(path).HasKey("kept"));

    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("kept"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(Loaded(path).HasKey("kept"));
}

TEST(PrefsTest, MissingFileIsAnEmptyStoreWithoutComplaint) {
    TempDir dir;
    LogCapture log;
    const Prefs prefs = Loaded(dir.File("prefs"));
    EXPECT_FALSE(prefs.HasKey(""));
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_TRUE(log.entries.empty());
}

TEST(PrefsTest, UnreadableFileIsReportedAndTheStoreStartsEmpty) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    WriteBytes(path, "facesculpt-prefs 1\ni a=1\n");
    FaultyFileSystem fs;
    fs.failing = FsStep::Read;
    LogCapture log;
    const Prefs prefs = Loaded(path, fs);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot read '" + path + "'"));
}

TEST(PrefsTest, DamagedFileIsKeptAsideAndReplacedByAnEmptyStore) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    const std::string damaged = "facesculpt-prefs 1\ni coins=12\ni level=oops\n";
    WriteBytes(path, damaged);
    {
        LogCapture log;
        Prefs prefs = Loaded(path);
        EXPECT_FALSE(prefs.HasKey("coins"));
        ASSERT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains(LogType::Error, "damaged file '" + path + "', line 3"));
        EXPECT_TRUE(log.Contains(LogType::Error, "not an integer: 'oops'"));
        EXPECT_TRUE(log.Contains(LogType::Error, path + ".damaged"));
        EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
        // The next flush replaces the damaged file, so the damage is reported once.
        EXPECT_TRUE(prefs.FlushIfDirty());
    }
    LogCapture log;
    Loaded(path);
    EXPECT_TRUE(log.entries.empty());
}

TEST(PrefsTest, DamagedCopyTakesTheFirstFreeNumber) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    WriteBytes(path + ".damaged", "older");
    WriteBytes(path + ".damaged.1", "old");
    WriteBytes(path, "garbage");
    LogCapture log;
    Loaded(path);
    EXPECT_EQ(ReadBytes(path + ".damaged"), "older");
    EXPECT_EQ(ReadBytes(path + ".damaged.1"), "old");
    EXPECT_EQ(ReadBytes(path + ".damaged.2"), "garbage");
    EXPECT_TRUE(log.Contains(LogType::Error, path + ".damaged.2"));
}

TEST(PrefsTest, DamagedFileIsLeftAloneWhenItCannotBeCopied) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    WriteBytes(path, "garbage");
    FaultyFileSystem fs;
    fs.failing = FsStep::Copy;
    LogCapture log;
    Prefs prefs = Loaded(path, fs);
    EXPECT_TRUE(log.Contains(LogType::Error, "could not keep a copy at '" + path + ".damaged'"));
    EXPECT_TRUE(prefs.FlushIfDirty());
    EXPECT_EQ(ReadBytes(path), "garbage");
}

TEST(PrefsTest, FlushIfDirtyWritesOnlyAfterAChange) {
    TempDir dir;
    FaultyFileSystem fs;
    Prefs prefs = Loaded(dir.File("prefs"), fs);
    const auto writesAfter = [&](auto change) {
        const int before = fs.opens;
        change();
        EXPECT_TRUE(prefs.FlushIfDirty());
        return fs.opens - before;
    };
    EXPECT_EQ(writesAfter([] {}), 0);
    EXPECT_EQ(writesAfter([&] { prefs.SetInt("a", 1); }), 1);
    EXPECT_EQ(writesAfter([] {}), 0);
    EXPECT_EQ(writesAfter([&] { prefs.SetInt("a", 1); }), 0);
    EXPECT_EQ(writesAfter([&] { prefs.SetFloat("a", 1.f); }), 1);
    EXPECT_EQ(writesAfter([&] { prefs.SetFloat("a", -0.f); }), 1);
    EXPECT_EQ(writesAfter([&] { prefs.DeleteKey("missing"); }), 0);
    EXPECT_EQ(writesAfter([&] { prefs.DeleteKey("a"); }), 1);
    EXPECT_EQ(writesAfter([&] { prefs.DeleteAll(); }), 0);
}

struct SaveFailure {
    const char* name;
    FsStep step;
    std::string reported;
};

class PrefsSaveFailureTest : public ::testing::TestWithParam<SaveFailure> {};

TEST_P(PrefsSaveFailureTest, KeepsTheOldFileAndTheChangesUntilASaveWorks) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    {
        Prefs prefs = Loaded(path);
        prefs.SetInt("coins", 1);
        ASSERT_TRUE(prefs.Save());
    }
    const std::string before = ReadBytes(path);
    FaultyFileSystem fs;
    Prefs prefs = Loaded(path, fs);
    prefs.SetInt("coins", 2);
    fs.failing = GetParam().step;
    {
        LogCapture log;
        EXPECT_FALSE(prefs.Save());
        EXPECT_FALSE(prefs.FlushIfDirty());
        EXPECT_EQ(log.Count(LogType::Error), 1) << "a repeated failure is reported once";
        EXPECT_TRUE(log.Contains(LogType::Error, "cannot save '" + path + "'"));
        EXPECT_TRUE(log.Contains(LogType::Error, GetParam().reported));
        EXPECT_TRUE(log.Contains(LogType::Error, "injected failure"));
    }
    EXPECT_TRUE(prefs.IsDirty());
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(FileSystem::TemporaryPathFor(path)));

    fs.failing = FsStep::None;
    EXPECT_TRUE(prefs.FlushIfDirty());
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(Loaded(path).GetInt("coins"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PrefsSaveFailureTest,
    ::testing::Values(SaveFailure{"CreateFolder", FsStep::CreateDirectories, "create folder"},
                      SaveFailure{"Open", FsStep::Open, "could not open temporary file"},
                      SaveFailure{"Write", FsStep::Write, "could not write"},
                      SaveFailure{"Flush", FsStep::Flush, "could not flush"},
                      SaveFailure{"Close", FsStep::Close, "could not close"},
                      SaveFailure{"Rename", FsStep::Rename, "could not rename"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
