// The real executable with --watch over a copy of the designer files: a level file changed
// while a headless run plays is what the next level load plays; a broken change keeps the
// level before and logs the fault.

#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/ExecutableRun.h"
#include "tests/support/DesignerFilesCopy.h"

namespace {

namespace fs = std::filesystem;
using app_testing::ExecutableResult;
using engine::testing::DesignerFilesCopy;

// What the running child wrote so far to its stdout (1) or stderr (2); nothing before the
// child has its output files (until then the descriptor is this process's own, maybe a pipe).
std::string Written(pid_t child, int fd) {
    const fs::path output = "/proc/" + std::to_string(child) + "/fd/" + std::to_string(fd);
    std::error_code error;
    if (!fs::is_regular_file(output, error)) {
        return {};
    }
    std::ifstream in(output);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Two levels of the built-in player over `files` on a small screen (fast, and the same on every
// machine), on a fresh store. With `change`, watching: the change is made while the first level
// plays, the child held still meanwhile.
ExecutableResult PlayTwoLevels(const DesignerFilesCopy& files,
                               const std::function<void()>& change = {}) {
    const fs::path prefs = files.Root().parent_path() / "prefs";
    fs::remove(prefs);
    std::vector<std::string> args{"--headless",
                                  "--autoplay",
                                  "--levels",
                                  "2",
                                  "--seed",
                                  "1",
                                  "--size",
                                  "72x128",
                                  "--prefs",
                                  prefs.string(),
                                  "--no-analytics",
                                  "--assets",
                                  files.Root().string()};
    if (!change) {
        return app_testing::RunFacesculpt(args);
    }
    args.push_back("--watch");
    return app_testing::RunFacesculpt(args, {}, [&change](pid_t child) {
        // The files are watched from this line on; the first level takes hundreds of frames
        // more, and the child is stopped at once. Niced, it cannot outrun this loop on a busy
        // machine.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(child), 10);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Written(child, 2).find("Watching") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::kill(child, SIGSTOP);
        EXPECT_EQ(Written(child, 1), "") << "the first level ended before the change";
        change();
        ::kill(child, SIGCONT);
    });
}

// The shipped files played unchanged, once per test process.
const ExecutableResult& Unchanged() {
    static const ExecutableResult unchanged = PlayTwoLevels(DesignerFilesCopy());
    return unchanged;
}

TEST(HeadlessWatchTest, ChangedLevelFileIsPlayedAtTheNextLoad) {
    const DesignerFilesCopy files;
    const ExecutableResult watched = PlayTwoLevels(files, [&files] {
        files.Edit("levels/Level2.json", R"("width": \d+)", R"("width": 100)", true);
    });
    const ExecutableResult changedFromTheStart = PlayTwoLevels(files);

    ASSERT_EQ(watched.exitCode, 0) << watched.err;
    EXPECT_EQ(watched.out, changedFromTheStart.out);
    EXPECT_NE(watched.out, Unchanged().out) << "the change must show in the second level's line";
    EXPECT_NE(watched.err.find("Reloaded " + files.File("levels/Level2.json").string()),
              std::string::npos)
        << watched.err;
}

TEST(HeadlessWatchTest, BrokenLevelFileKeepsTheLevelBeforeAndLogsTheFault) {
    const DesignerFilesCopy files;
    const ExecutableResult watched = PlayTwoLevels(files, [&files] {
        files.Edit("levels/Level2.json", R"("width": \d+)", R"("width": 150)");
    });

    ASSERT_EQ(watched.exitCode, 0) << watched.err;
    EXPECT_EQ(watched.out, Unchanged().out);
    EXPECT_NE(watched.err.find("[Error] Not reloaded"), std::string::npos) << watched.err;
    EXPECT_NE(
        watched.err.find(files.File("levels/Level2.json").string() + ": blendShapes[0].width"),
        std::string::npos)
        << watched.err;
}

}  // namespace
