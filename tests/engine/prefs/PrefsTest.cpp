/*
 * Drives Prefs against real files in temporary folders, and against a file system with one step
 * made to fail. Many tests change a store, save it and load the same path into a second Prefs, so
 * that they judge what reached the disk and not what is in memory. Load brings the file in, the
 * setters change memory, and Save or FlushIfDirty writes it out. Tests that check messages create
 * a LogCapture before the load or save they watch.
 */
#include "engine/prefs/Prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>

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

// The store keeps using `fs` for later saves, so a file system passed here must outlive the
// returned store.
Prefs Loaded(const std::string& path, FileSystem& fs = FileSystem::Real()) {
    Prefs prefs(path, kDefaultPrefsMarker, fs);
    prefs.Load();
    return prefs;
}

TEST(PrefsTest, ValuesSurviveReopenInANewFolder) {
    TempDir dir;
    const std::string path = dir.File("not/yet/there/prefs");
    // The last string is built with its length, 8, because a constructor given only the pointer
    // would stop at the NUL and keep "nul".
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
            // The prefixes give each text three separate keys; with one shared key each setter
            // would replace the value of the one before.
            prefs.SetString("s" + text, text);
            // Subtracting 4 gives both signs: the empty text stores -4 and the 8-byte one stores
            // 4. The thirds below, such as 8/3, have no exact float form, so they show whether the
            // written digits are enough to restore the same float.
            prefs.SetInt("i" + text, static_cast<int>(text.size()) - 4);
            prefs.SetFloat("f" + text, static_cast<float>(text.size()) / 3.f);
        }
        ASSERT_TRUE(prefs.Save());
    }
    Prefs reopened = Loaded(path);
    for (const std::string& text : awkward) {
        EXPECT_EQ(reopened.GetString("s" + text), text);
        EXPECT_EQ(reopened.GetInt("i" + text), static_cast<int>(text.size()) - 4);
        EXPECT_EQ(reopened.GetFloat("f" + text), static_cast<float>(text.size()) / 3.f);
    }
}

TEST(PrefsTest, ASaveMakesAgainAFolderRemovedSinceTheLastSave) {
    TempDir dir;
    const std::string path = dir.File("data/prefs");
    Prefs prefs = Loaded(path);
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    // The same Prefs object saves again afterwards, so it cannot rely on having made the folder
    // once.
    std::filesystem::remove_all(dir.File("data"));
    prefs.SetInt("a", 2);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Loaded(path).GetInt("a"), 2);
}

// The file's folder is synced after the rename: here that is the current folder.
TEST(PrefsTest, APathWithoutAFolderSavesInTheCurrentFolder) {
    TempDir dir;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    {
        Prefs prefs = Loaded("prefs");
        prefs.SetInt("a", 1);
        EXPECT_TRUE(prefs.Save()) << prefs.LastSaveError();
    }
    // The current folder belongs to the whole process. It is put back before the check and before
    // the temporary folder goes away, so that later tests do not start in a removed folder.
    std::filesystem::current_path(previous);
    EXPECT_EQ(Loaded(dir.File("prefs")).GetInt("a"), 1);
}

TEST(PrefsTest, AKeyHoldsOneTypeAndOtherTypesReadAsDefault) {
    // Nothing is loaded or saved in this test, so the path is never used and the values live in
    // memory only.
    Prefs prefs("unused");
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    prefs.SetInt("k", 3);
    EXPECT_EQ(prefs.GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("k", "d"), "d");
    // A setter replaces the type along with the value: from here the key is a string, and the
    // integer 3 cannot be read back.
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

    // Clearing changes memory only; until the save below, a reload would still find `kept`.
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("kept"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(Loaded(path).HasKey("kept"));
}

// Reserving makes room ahead of a key's first write; no reader can tell it happened.
TEST(PrefsTest, AReservedKeyStaysAbsentUntilItIsWritten) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    Prefs prefs = Loaded(path);
    prefs.SetInt("kept", 4);
    // The list names "Level" twice and includes the stored key "kept", since reserving again or
    // reserving a stored key must be harmless.
    for (const char* key : {"Level", "Volume", "Name", "Unused", "kept", "Level"}) {
        prefs.Reserve(key);
    }
    EXPECT_FALSE(prefs.HasKey("Level"));
    EXPECT_EQ(prefs.GetInt("Level", 7), 7);
    EXPECT_EQ(prefs.GetInt("kept"), 4);  // reserving a stored key changes nothing
    // Four keys are reserved but unwritten at this point, and the save must not turn them into
    // entries with some default value.
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(Loaded(path).HasKey("Level"));

    prefs.SetInt("Level", 2);
    prefs.SetFloat("Volume", 0.5f);
    prefs.SetString("Name", "Ann");
    prefs.DeleteKey("Level");
    prefs.SetInt("Level", 3);  // written again once its reserved room is used
    EXPECT_TRUE(prefs.IsDirty());
    ASSERT_TRUE(prefs.Save());
    Prefs reopened = Loaded(path);
    EXPECT_EQ(reopened.GetInt("Level"), 3);
    EXPECT_EQ(reopened.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(reopened.GetString("Name"), "Ann");
    EXPECT_EQ(reopened.GetInt("kept"), 4);
    EXPECT_FALSE(reopened.HasKey("Unused"));
}

TEST(PrefsTest, MissingFileIsAnEmptyStoreWithoutComplaint) {
    TempDir dir;
    LogCapture log;
    Prefs prefs = Loaded(dir.File("prefs"));
    EXPECT_FALSE(prefs.HasKey(""));
    // Finding no file is not a change, so a program that sets nothing creates no file.
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_TRUE(log.entries.empty());
}

TEST(PrefsTest, UnreadableFileIsReportedAndNeverOverwritten) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    const std::string contents = "prefs 1\ni a=1\n";
    WriteBytes(path, contents);
    FaultyFileSystem fs;
    fs.failing = FsStep::Read;
    LogCapture log;
    Prefs prefs = Loaded(path, fs);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot read '" + path + "': injected failure"));
    EXPECT_TRUE(prefs.InMemoryOnly());
    prefs.SetInt("a", 2);
    // The flush returns true although nothing is written: for a store held in memory only, true
    // does not mean that the change reached the disk. Writing here would replace entries that
    // could not be read.
    EXPECT_TRUE(prefs.FlushIfDirty());
    EXPECT_EQ(ReadBytes(path), contents);
}

// What sits at the store's path when it is not a store: each is an error naming it, an empty
// store in memory, and left as it is.
struct NotAStorePath {
    const char* name;
    // Runs inside the test body, because the parameters are built before the test's temporary
    // folder exists.
    std::function<std::string(const TempDir&)> make;  // returns the path
    std::string reported;
};

class PrefsNotAStorePathTest : public ::testing::TestWithParam<NotAStorePath> {};

TEST_P(PrefsNotAStorePathTest, IsAClearErrorAndAnEmptyStoreInMemory) {
    TempDir dir;
    const std::string path = GetParam().make(dir);
    LogCapture log;
    Prefs prefs = Loaded(path);  // a FIFO must not block here, a device must not read forever
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot read '" + path + "'"));
    EXPECT_TRUE(log.Contains(LogType::Error, GetParam().reported));
    EXPECT_TRUE(prefs.InMemoryOnly());
    prefs.SetInt("Level", 3);
    EXPECT_TRUE(prefs.FlushIfDirty());
    EXPECT_EQ(prefs.GetInt("Level"), 3);
    // The flush must not even begin a save, which would replace whatever stands at the path by
    // renaming a temporary file over it.
    EXPECT_FALSE(std::filesystem::exists(FileSystem::TemporaryPathFor(path)));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PrefsNotAStorePathTest,
    ::testing::Values(NotAStorePath{"Fifo",
                                    [](const TempDir& dir) {
                                        const std::string path = dir.File("prefs");
                                        // No one opens the writing end, so a plain blocking open
                                        // for reading would wait forever.
                                        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
                                        return path;
                                    },
                                    "not a regular file but a FIFO"},
                      NotAStorePath{"CharacterDevice",
                                    [](const TempDir&) { return std::string("/dev/zero"); },
                                    "not a regular file but a character device"},
                      NotAStorePath{"Folder",
                                    [](const TempDir& dir) {
                                        std::filesystem::create_directory(dir.File("prefs"));
                                        return dir.File("prefs");
                                    },
                                    "not a regular file but a folder"},
                      NotAStorePath{"TooLarge",
                                    [](const TempDir& dir) {
                                        // One byte over the cap: 1048576 + 1 gives the 1048577 in
                                        // the expected message.
                                        WriteBytes(dir.File("prefs"),
                                                   std::string(FileSystem::kMaxReadBytes + 1, 'x'));
                                        return dir.File("prefs");
                                    },
                                    "too large for a store (1048577 bytes, at most 1048576)"},
                      NotAStorePath{"SymlinkLoop",
                                    [](const TempDir& dir) {
                                        // Each link names the other, and relative targets are
                                        // resolved in the link's own folder, so following either
                                        // one never ends. The expected text is the system's
                                        // message for that error.
                                        std::filesystem::create_symlink("other", dir.File("prefs"));
                                        std::filesystem::create_symlink("prefs", dir.File("other"));
                                        return dir.File("prefs");
                                    },
                                    "Too many levels of symbolic links"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsTest, AFileAtTheSizeCapIsRead) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    const std::string start = "prefs 1\ns big=";
    // The start takes 14 bytes and the final newline 1, so the value has 1048576 - 15 = 1048561
    // bytes and the file is exactly at the cap. One more byte would be refused, as in the TooLarge
    // case.
    WriteBytes(path, start + std::string(FileSystem::kMaxReadBytes - start.size() - 1, 'x') + "\n");
    LogCapture log;
    Prefs prefs = Loaded(path);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(prefs.GetString("big").size(), FileSystem::kMaxReadBytes - start.size() - 1);
}

TEST(PrefsTest, DamagedFileIsKeptAsideAndItsGoodLinesAreSalvaged) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    const std::string damaged =
        "prefs 1\ni CoinsCount=12\ni Level=abc\ni CurrentLevel=99999999999\n"
        "s name=x\n";
    WriteBytes(path, damaged);
    {
        LogCapture log;
        Prefs prefs = Loaded(path);
        EXPECT_EQ(prefs.GetInt("CoinsCount"), 12);
        EXPECT_EQ(prefs.GetString("name"), "x");
        EXPECT_FALSE(prefs.HasKey("Level"));
        EXPECT_FALSE(prefs.HasKey("CurrentLevel"));
        // Dropped lines are warnings because the rest of the store is usable; an error is kept for
        // a file that cannot be read as a store at all.
        EXPECT_EQ(log.Count(LogType::Error), 0);
        EXPECT_TRUE(log.Contains(LogType::Warning,
                                 "'" + path + "', line 3 dropped: not an integer: 'abc'"));
        EXPECT_TRUE(log.Contains(LogType::Warning, "line 4 dropped: integer out of range"));
        EXPECT_TRUE(log.Contains(LogType::Warning, "kept 2 entries, dropped 2 lines"));
        EXPECT_TRUE(log.Contains(LogType::Warning, "'" + path + ".damaged'"));
        EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
        // The salvaged store replaces the damaged file, so the damage is reported once.
        EXPECT_TRUE(prefs.FlushIfDirty());
    }
    LogCapture log;
    Prefs reopened = Loaded(path);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(reopened.GetInt("CoinsCount"), 12);
    EXPECT_EQ(reopened.GetString("name"), "x");
}

TEST(PrefsTest, AFileThatIsNoStoreIsKeptAsideAndReplacedByAnEmptyStore) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    WriteBytes(path, "some other program's file\ni a=1\n");
    LogCapture log;
    Prefs prefs = Loaded(path);
    // The second line would be a valid entry in a store, but nothing is salvaged once the header
    // is refused.
    EXPECT_FALSE(prefs.HasKey("a"));
    ASSERT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "damaged file '" + path + "', line 1"));
    EXPECT_TRUE(log.Contains(LogType::Error, "kept it as '" + path + ".damaged'"));
    // No setter was called, yet this flush writes: loading a damaged file leaves the store dirty,
    // so that the file gets replaced. An empty store is written as the header alone.
    EXPECT_TRUE(prefs.FlushIfDirty());
    EXPECT_EQ(ReadBytes(path), "prefs 1\n");
}

// The application names its files: a store of another marker is no store of this one.
TEST(PrefsTest, TheFileBeginsWithTheApplicationsMarker) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    {
        Prefs prefs(path, "mygame-prefs");
        prefs.SetInt("a", 1);
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(ReadBytes(path), "mygame-prefs 1\ni a=1\n");
    Prefs same(path, "mygame-prefs");
    same.Load();
    EXPECT_EQ(same.GetInt("a"), 1);
    LogCapture log;
    // This store expects "othergame-prefs 1" on the first line and finds "mygame-prefs 1", so it
    // takes none of the entries.
    Prefs other(path, "othergame-prefs");
    other.Load();
    EXPECT_FALSE(other.HasKey("a"));
    EXPECT_TRUE(log.Contains(LogType::Error, "not a preferences file"));
}

TEST(PrefsTest, AMarkerThatIsNotOnePrintableWordThrowsNamingIt) {
    for (const std::string marker : {"", "two words", "tab\there", "line\nbreak"}) {
        // The marker is checked in the constructor, before any load, so the construction itself is
        // wrapped in a callable for the matcher to run. For the empty marker the message must
        // contain "marker ''".
        EXPECT_THAT([&] { Prefs prefs("", marker); },
                    ::testing::ThrowsMessage<std::invalid_argument>(
                        ::testing::HasSubstr("marker '" + marker + "'")));
    }
}

TEST(PrefsTest, ACounterOutOfItsRangeReadsAsTheDefaultWithOneWarning) {
    Prefs prefs("");
    prefs.SetInt("Level", -3);
    prefs.SetInt("Coins", 40);
    prefs.SetString("Text", "-3");
    LogCapture log;
    // Without a fourth argument the fallback is 0. The next call passes 5 and gets 5, but gives no
    // second warning for the same key.
    EXPECT_EQ(prefs.GetIntInRange("Level", 0, 1000), 0);
    EXPECT_EQ(prefs.GetIntInRange("Level", 0, 1000, 5), 5);
    // Both ends belong to the range, so 40 is accepted in 0..40; the next range starts at 41 and
    // refuses it.
    EXPECT_EQ(prefs.GetIntInRange("Coins", 0, 40), 40);
    EXPECT_EQ(prefs.GetIntInRange("Coins", 41, 50, 41), 41);
    // The text "-3" is not converted to a number. A value of another type and an absent key both
    // give the fallback silently.
    EXPECT_EQ(prefs.GetIntInRange("Text", 0, 10, 2), 2);
    EXPECT_EQ(prefs.GetIntInRange("Missing", 0, 10, 2), 2);
    // One for "Level" and one for "Coins", although five of the six reads above return a fallback.
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    EXPECT_TRUE(log.Contains(LogType::Warning, "'Level' holds -3, outside 0..1000; reading 0"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "'Coins' holds 40, outside 41..50; reading 41"));
    EXPECT_EQ(prefs.GetInt("Level"), -3);  // the stored value stays until it is written
}

// Only the file's own lines: what the program stored under another type reads as the default
// without a word, as in AKeyHoldsOneTypeAndOtherTypesReadAsDefault.
TEST(PrefsTest, AFileLineOfAnotherTypeIsDroppedWhenReadWithOneDamagedCopy) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    const std::string damaged = "prefs 1\ngarbage\ns Level=three\ns name=x\n";
    WriteBytes(path, damaged);
    LogCapture log;
    Prefs prefs = Loaded(path);
    ASSERT_TRUE(prefs.FlushIfDirty());  // the salvaged store, as soon as the first frame ends
    // From here `name` is the program's own value and no longer the file's, so reading it as a
    // string below gives the default without a warning.
    prefs.SetInt("name", 5);
    EXPECT_EQ(prefs.GetIntInRange("Level", 0, 100, 7), 7);
    // The first read removed the entry, so this one finds no key and adds no warning.
    EXPECT_EQ(prefs.GetInt("Level", 7), 7);
    EXPECT_EQ(prefs.GetString("name", "d"), "d");
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "'" + path +
                                 "', line 3 dropped: 'Level' holds a string but is read as an "
                                 "integer"));
    EXPECT_EQ(log.Count(LogType::Warning), 3) << "line 2, the summary and line 3, once";
    EXPECT_FALSE(prefs.HasKey("Level"));
    EXPECT_TRUE(prefs.FlushIfDirty());
    EXPECT_EQ(ReadBytes(path), "prefs 1\ni name=5\n");
    EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
    // The copy made while loading already holds the line dropped later, so a second copy would add
    // nothing.
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged.1"));
}

TEST(PrefsTest, DamagedCopyTakesTheFirstFreeNumber) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    // Both names are taken beforehand, so the search goes from ".damaged" past ".damaged.1" to
    // ".damaged.2". Earlier copies must keep their contents.
    WriteBytes(path + ".damaged", "older");
    WriteBytes(path + ".damaged.1", "old");
    WriteBytes(path, "garbage");
    LogCapture log;
    // The result is discarded because the copy is made during the load; no save is needed for it.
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
    // With no copy made, the file at the path is the only one holding the damaged bytes, so the
    // flush returns true but must leave it alone.
    EXPECT_TRUE(prefs.FlushIfDirty());
    EXPECT_EQ(ReadBytes(path), "garbage");
}

TEST(PrefsTest, FlushIfDirtyWritesOnlyAfterAChange) {
    TempDir dir;
    FaultyFileSystem fs;
    Prefs prefs = Loaded(dir.File("prefs"), fs);
    // Applies a change, flushes, and returns how many times a file was opened for writing, which
    // is 1 for a save and 0 when the flush had nothing to do.
    const auto writesAfter = [&](auto change) {
        const int before = fs.opens;
        change();
        EXPECT_TRUE(prefs.FlushIfDirty());
        return fs.opens - before;
    };
    EXPECT_EQ(writesAfter([] {}), 0);
    EXPECT_EQ(writesAfter([&] { prefs.SetInt("a", 1); }), 1);
    EXPECT_EQ(writesAfter([] {}), 0);
    // Setting the value already stored does not make the store dirty. The float 1 that follows
    // does, because the type differs even though the numbers are equal.
    EXPECT_EQ(writesAfter([&] { prefs.SetInt("a", 1); }), 0);
    EXPECT_EQ(writesAfter([&] { prefs.SetFloat("a", 1.f); }), 1);
    EXPECT_EQ(writesAfter([&] { prefs.SetFloat("a", -0.f); }), 1);
    EXPECT_EQ(writesAfter([&] { prefs.DeleteKey("missing"); }), 0);
    EXPECT_EQ(writesAfter([&] { prefs.DeleteKey("a"); }), 1);
    // The only key was deleted just before, so clearing the empty store changes nothing.
    EXPECT_EQ(writesAfter([&] { prefs.DeleteAll(); }), 0);
}

struct SaveFailure {
    const char* name;
    // The step that fails; `reported` is the fragment of the logged error that must name it.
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
    // Set only after the load, so the store begins with the good contents and just the save is
    // disturbed.
    fs.failing = GetParam().step;
    {
        LogCapture log;
        EXPECT_FALSE(prefs.Save());
        // Called within the retry delay, so it makes no new attempt. It returns false because the
        // change is still waiting to be written.
        EXPECT_FALSE(prefs.FlushIfDirty());
        EXPECT_EQ(log.Count(LogType::Error), 1) << "a repeated failure is reported once";
        EXPECT_TRUE(log.Contains(LogType::Error, "cannot save '" + path + "'"));
        EXPECT_TRUE(log.Contains(LogType::Error, GetParam().reported));
        EXPECT_TRUE(log.Contains(LogType::Error, "injected failure"));
    }
    EXPECT_TRUE(prefs.IsDirty());
    // New bytes go to a temporary file and reach the path only through the rename, so a failure at
    // any of these steps leaves the old bytes whole.
    EXPECT_EQ(ReadBytes(path), before);
    // In the Write case half of the new bytes are already in the temporary file, so a failed save
    // has to remove it.
    EXPECT_FALSE(std::filesystem::exists(FileSystem::TemporaryPathFor(path)));

    fs.failing = FsStep::None;
    EXPECT_FALSE(prefs.FlushIfDirty()) << "waits for the retry delay";
    // Passing a later time replaces sleeping. The failed attempt lies before now(), so now() plus
    // the first delay is past the moment when the retry is due.
    EXPECT_TRUE(prefs.FlushIfDirty(Prefs::Clock::now() + Prefs::kFirstRetryDelay));
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_TRUE(prefs.LastSaveError().empty());
    EXPECT_EQ(Loaded(path).GetInt("coins"), 2);
}

// The cases cover the steps of a save. Read and Copy are left out because they are used while
// loading.
INSTANTIATE_TEST_SUITE_P(
    Steps, PrefsSaveFailureTest,
    ::testing::Values(SaveFailure{"CreateFolder", FsStep::CreateDirectories, "create folder"},
                      SaveFailure{"Open", FsStep::Open, "could not open temporary file"},
                      SaveFailure{"Write", FsStep::Write, "could not write"},
                      SaveFailure{"Flush", FsStep::Flush, "could not flush"},
                      SaveFailure{"Close", FsStep::Close, "could not close"},
                      SaveFailure{"Rename", FsStep::Rename, "could not rename"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsTest, AFailedSaveIsRetriedAfterAChangeOrAfterADoublingDelay) {
    using std::chrono::seconds;
    TempDir dir;
    FaultyFileSystem fs;
    Prefs prefs = Loaded(dir.File("prefs"), fs);
    fs.failing = FsStep::Open;
    // An arbitrary origin for the times handed to FlushIfDirty, so minutes of waiting are tested
    // without a real clock.
    const Prefs::Clock::time_point start{};
    // Returns 1 when the flush at that time tried to save and 0 when it held back. It works while
    // Open is failing because the file system counts the call before refusing it.
    const auto attemptsAt = [&](Prefs::Clock::duration since) {
        const int before = fs.opens;
        prefs.FlushIfDirty(start + since);
        return fs.opens - before;
    };
    LogCapture log;
    prefs.SetInt("Level", 1);
    EXPECT_EQ(attemptsAt(seconds(0)), 1);
    EXPECT_EQ(attemptsAt(std::chrono::milliseconds(999)), 0);
    EXPECT_EQ(attemptsAt(seconds(1)), 1);  // then 2 s
    EXPECT_EQ(attemptsAt(seconds(2)), 0);
    EXPECT_EQ(attemptsAt(seconds(3)), 1);  // then 4 s
    prefs.SetInt("Level", 2);              // a new value is tried at once
    EXPECT_EQ(attemptsAt(seconds(3)), 1);  // then 8 s
    EXPECT_EQ(attemptsAt(seconds(10)), 0);
    // The attempt made for the new value failed too and doubled the delay like any other: 3 s + 8
    // s = 11 s, so 10 s was still too early.
    EXPECT_EQ(attemptsAt(seconds(11)), 1);
    // The delay stops growing at a minute.
    Prefs::Clock::duration at = seconds(11);
    // The waits after the failures would be 16, 32, 64 s and so on. Without the limit, the third
    // step of a minute would come before its 64 s had passed and no attempt would be made.
    for (int failure = 0; failure < 10; ++failure) {
        at += Prefs::kLongestRetryDelay;
        EXPECT_EQ(attemptsAt(at), 1) << "failure " << failure;
    }
    // The last failure was at `at`, so a second short of the longest delay is still too early.
    EXPECT_EQ(attemptsAt(at + Prefs::kLongestRetryDelay - seconds(1)), 0);
    EXPECT_EQ(log.Count(LogType::Error), 1) << "one cause, one line";
    EXPECT_NE(prefs.LastSaveError().find("injected failure"), std::string::npos);

    // Once a save works the delay starts again from a second.
    fs.failing = FsStep::None;
    at += Prefs::kLongestRetryDelay;
    // The retry falls due exactly at the longest delay and now succeeds, which clears the dirty
    // state and resets the delay.
    EXPECT_EQ(attemptsAt(at), 1);
    EXPECT_FALSE(prefs.IsDirty());
    // Rename comes after the open, so attempts are still counted although a different step fails.
    fs.failing = FsStep::Rename;
    prefs.SetInt("Level", 3);
    EXPECT_EQ(attemptsAt(at), 1);
    // One second is enough again; a delay carried over from before the successful save would have
    // held this attempt back for a minute.
    EXPECT_EQ(attemptsAt(at + seconds(1)), 1);
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST(PrefsTest, EachCauseOfFailedSavesIsLoggedOnce) {
    TempDir dir;
    FaultyFileSystem fs;
    Prefs prefs = Loaded(dir.File("prefs"), fs);
    LogCapture log;
    for (int value = 0; value < 6; ++value) {
        // Even values fail in Write and odd ones in Flush, so no failure has the same cause as the
        // one just before it. Remembering only the latest cause would log six lines, while
        // remembering each cause gives the two expected.
        fs.failing = value % 2 == 0 ? FsStep::Write : FsStep::Flush;
        prefs.SetInt("Level", value);
        EXPECT_FALSE(prefs.Save());
    }
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_TRUE(log.Contains(LogType::Error, "could not write"));
    EXPECT_TRUE(log.Contains(LogType::Error, "could not flush"));
}

}  // namespace
}  // namespace engine
