// A process killed in the middle of saving must leave a file that loads cleanly and holds one
// complete save: never a mix of two saves, never a damaged file.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/prefs/Prefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDir;

constexpr int kKills = 20;
constexpr auto kChildLifetime = std::chrono::seconds(2);

// Every value is derived from the generation, so a file mixing two saves is detected.
std::string Payload(int generation) {
    return std::string(8 * 1024 + generation % 997, static_cast<char>('a' + generation % 26));
}

void WriteGeneration(Prefs& prefs, int generation) {
    prefs.SetInt("generation", generation);
    prefs.SetFloat("ratio", static_cast<float>(generation) * 0.37f);
    prefs.SetString("payload", Payload(generation));
    prefs.DeleteKey("odd");
    if (generation % 2 != 0) {
        prefs.SetInt("odd", generation);
    }
}

bool HoldsGeneration(const Prefs& prefs, int generation) {
    return prefs.GetFloat("ratio", -1.f) == static_cast<float>(generation) * 0.37f &&
           prefs.GetString("payload") == Payload(generation) &&
           prefs.GetInt("odd", -1) == (generation % 2 != 0 ? generation : -1);
}

// Runs in the forked child until killed; bounded in case the parent dies first. Tells the
// parent through `saved` after each completed save.
[[noreturn]] void KeepSaving(const std::string& path, int saved) {
    Prefs prefs(path);
    prefs.Load();
    const auto deadline = std::chrono::steady_clock::now() + kChildLifetime;
    for (int generation = prefs.GetInt("generation") + 1;
         std::chrono::steady_clock::now() < deadline; ++generation) {
        WriteGeneration(prefs, generation);
        if (prefs.Save()) {
            const char done = 1;
            (void)!::write(saved, &done, 1);  // a full pipe only means the parent is behind
        }
    }
    ::_exit(0);
}

TEST(PrefsCrashTest, KilledWhileSavingLeavesOneCompleteSave) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    {
        Prefs prefs(path);
        WriteGeneration(prefs, 0);
        ASSERT_TRUE(prefs.Save());
    }
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicroseconds(1000, 8000);
    int lastGeneration = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int saved[2];
        ASSERT_EQ(::pipe(saved), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(saved[0]);
            KeepSaving(path, saved[1]);
        }
        ::close(saved[1]);
        // Kill at a random moment after the child's first complete save, however slow the
        // disk is, so every kill lands among real saves.
        char done = 0;
        ASSERT_EQ(::read(saved[0], &done, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        ::close(saved[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        LogCapture log;
        Prefs prefs(path);
        prefs.Load();
        const int generation = prefs.GetInt("generation", -1);
        EXPECT_EQ(log.Count(LogType::Error), 0) << "after kill " << kill;
        EXPECT_GE(generation, lastGeneration) << "after kill " << kill;
        EXPECT_TRUE(HoldsGeneration(prefs, generation)) << "generation " << generation;
        lastGeneration = generation;
    }
    // Every child got at least one save through before it was killed.
    EXPECT_GE(lastGeneration, kKills);
}

}  // namespace
}  // namespace engine
