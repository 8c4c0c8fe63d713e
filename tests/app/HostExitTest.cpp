// How a run of the real executable ends: on a quit signal, on a store that cannot be saved, on a
// screenshot that cannot be written, on a display that does not answer.

#include <gtest/gtest.h>

#include <filesystem>

#include "ExecutableRun.h"
#include "app/facesculpt/Version.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/TempDir.h"

namespace {

using app_testing::RunFacesculpt;
using engine::testing::ReadBytes;
using engine::testing::TempDir;
using engine::testing::WriteBytes;

// Starts facesculpt as a child process and judges its end by the exit code, stderr and the files
// left behind. The codes told apart are 0 for a normal end, 1 for a failed save or screenshot, 3
// for a required window that cannot be had, and 130 or 143 after a signal. The signal and save
// tests begin with a damaged store, which guarantees something to write. The display test works
// through the child's environment, where RunExecutable unsets a variable whose value is empty, as
// both are here.
const std::map<std::string, std::string> kNoDisplay{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};

// A store with one bad line: loading salvages it, so the run starts with a change to save.
const std::string kDamagedStore = "facesculpt-prefs 1\ni CoinsCount=7\ni Level=abc\n";

// The exit code follows the shell's convention of 128 plus the signal number: SIGINT is 2, giving
// 130, and SIGTERM is 15, giving 143.
struct QuitSignalCase {
    const char* name;
    int signal;
    int exitCode;
};

class HostQuitSignalTest : public ::testing::TestWithParam<QuitSignalCase> {};

TEST_P(HostQuitSignalTest, FinishesTheFrameSavesTheStoreAndSaysItWasInterrupted) {
    TempDir dir;
    const std::string store = dir.File("prefs");
    WriteBytes(store, kDamagedStore);
    // The huge frame count keeps the child running until the signal comes; a run that simply used
    // up its frames would not report "(interrupted)".
    const auto run =
        RunFacesculpt({"--headless", "--frames", "1000000", "--prefs", store}, {}, [&](pid_t pid) {
            // Before the handler is installed the signal's default action would kill the child,
            // and RunExecutable would report -1. A failed ASSERT leaves only this lambda: the
            // child is still waited for and the checks below still run.
            ASSERT_TRUE(app_testing::WaitUntilCatching(pid, GetParam().signal));
            ::kill(pid, GetParam().signal);
        });
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    EXPECT_NE(run.err.find("frames (interrupted)"), std::string::npos) << run.err;
    engine::Prefs saved(store, app::kPrefsMarker);
    saved.Load();
    EXPECT_EQ(saved.GetInt("CoinsCount"), 7);
    // Load salvages a damaged store by itself, so reading 7 above does not prove that the file was
    // rewritten. The bytes do: the "Level=abc" line is gone.
    EXPECT_EQ(ReadBytes(store), "facesculpt-prefs 1\ni CoinsCount=7\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, HostQuitSignalTest,
                         ::testing::Values(QuitSignalCase{"Interrupt", SIGINT, 130},
                                           QuitSignalCase{"Terminate", SIGTERM, 143}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostExitTest, ALastSaveThatFailsMakesTheExitCodeNonZeroAndSaysSo) {
    TempDir dir;
    const std::string store = dir.File("prefs");
    WriteBytes(store, kDamagedStore);
    // Where the store's temporary file goes there is a folder, so every save fails.
    std::filesystem::create_directory(engine::FileSystem::TemporaryPathFor(store));
    const auto run = RunFacesculpt({"--headless", "--frames", "5", "--prefs", store});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("the preference store '" + store +
                           "' could not be saved (could not open temporary file"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("this run's progress is lost"), std::string::npos);
    // One frame's save and the last one failed: the error is logged once, not per frame.
    size_t logged = 0;
    // Searching on from at + 1 steps past the match just counted, so each message counts once.
    for (size_t at = run.err.find("[Error] Prefs: cannot save"); at != std::string::npos;
         at = run.err.find("[Error] Prefs: cannot save", at + 1)) {
        ++logged;
    }
    EXPECT_EQ(logged, 1u) << run.err;
    // The failed saves must leave the old store byte for byte, its bad line included.
    EXPECT_EQ(ReadBytes(store), kDamagedStore);
}

TEST(HostExitTest, AScreenshotThatCannotBeWrittenFailsBeforeTheFirstFrame) {
    TempDir dir;
    WriteBytes(dir.File("file"), "");
    // The first path lies in a folder that does not exist, the second treats a regular file as a
    // folder; the system words the two errors differently.
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {{dir.File("missing/shot.png"), "No such file or directory"},
                 {dir.File("file/shot.png"), "Not a directory"}};
    for (const auto& c : cases) {
        const auto run = RunFacesculpt(
            {"--headless", "--frames", "1000000", "--screenshot", c.path, "--prefs", ""});
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find("Screenshot '" + c.path + "' is not written: " + c.reason),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.err.find("ran "), std::string::npos) << "no frame ran: " << run.err;
    }
    // A folder that takes the file is checked without leaving one behind.
    const auto run = RunFacesculpt(
        {"--headless", "--frames", "1", "--screenshot", dir.File("shot.png"), "--prefs", ""});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir.File("shot.png")));
}

TEST(HostExitTest, ADisplayThatDoesNotAnswerFallsBackToHeadless) {
    // Starting from kNoDisplay keeps WAYLAND_DISPLAY unset, so a Wayland session on the test
    // machine cannot supply a window after all.
    std::map<std::string, std::string> environment = kNoDisplay;
    environment["DISPLAY"] = ":9999";
    const auto run = RunFacesculpt({"--frames", "3", "--prefs", ""}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("No window (cannot open a window on DISPLAY ':9999'"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("the run goes on headless"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("ran 3 frames"), std::string::npos) << run.err;

    // With --window there is no falling back: the same dead display now ends the run before any
    // frame.
    const auto windowOnly =
        RunFacesculpt({"--window", "--frames", "3", "--prefs", ""}, environment);
    EXPECT_EQ(windowOnly.exitCode, 3) << windowOnly.err;
    EXPECT_EQ(windowOnly.err.find("ran "), std::string::npos) << windowOnly.err;

    const auto none = RunFacesculpt({"--window", "--frames", "3", "--prefs", ""}, kNoDisplay);
    EXPECT_EQ(none.exitCode, 3) << none.err;
    EXPECT_NE(none.err.find("neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos)
        << none.err;
}

}  // namespace
