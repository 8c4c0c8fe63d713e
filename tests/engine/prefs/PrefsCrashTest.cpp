// A process killed in the middle of saving must leave a file that loads cleanly and holds one
// complete save: never a mix of two saves, never a damaged file, never an older save than one
// that completed. Kills land at random moments, and at the fsyncs and the rename through the
// file-system seam. PREFS_CRASH_KILLS sets how many random kills (20 by default).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/prefs/Prefs.h"
#include "tests/engine/prefs/PassThroughFileSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDir;

constexpr int kDefaultKills = 20;
constexpr auto kChildLifetime = std::chrono::seconds(2);

int RandomKills() {
    const char* text = std::getenv("PREFS_CRASH_KILLS");
    const int kills = text ? std::atoi(text) : kDefaultKills;
    return kills > 0 ? kills : kDefaultKills;
}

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

bool HoldsGeneration(Prefs& prefs, int generation) {
    return prefs.GetFloat("ratio", -1.f) == static_cast<float>(generation) * 0.37f &&
           prefs.GetString("payload") == Payload(generation) &&
           prefs.GetInt("odd", -1) == (generation % 2 != 0 ? generation : -1);
}

// Runs in the forked child until killed; bounded in case the parent dies first. Tells the
// parent through `saved` (when given) after each completed save.
[[noreturn]] void KeepSaving(const std::string& path, int saved, FileSystem& fs) {
    Prefs prefs(path, kDefaultPrefsMarker, fs);
    prefs.Load();
    const auto deadline = std::chrono::steady_clock::now() + kChildLifetime;
    for (int generation = prefs.GetInt("generation") + 1;
         std::chrono::steady_clock::now() < deadline; ++generation) {
        WriteGeneration(prefs, generation);
        if (prefs.Save() && saved >= 0) {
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
    const int kills = RandomKills();
    for (int kill = 0; kill < kills; ++kill) {
        int saved[2];
        ASSERT_EQ(::pipe(saved), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(saved[0]);
            KeepSaving(path, saved[1], FileSystem::Real());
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
        EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0)
            << "after kill " << kill;
        EXPECT_GE(generation, lastGeneration) << "after kill " << kill;
        EXPECT_TRUE(HoldsGeneration(prefs, generation)) << "generation " << generation;
        lastGeneration = generation;
    }
    // Every child got at least one save through before it was killed.
    EXPECT_GE(lastGeneration, kills);
}

enum class KillPoint { BeforeFileSync, AfterFileSync, BeforeRename, AfterRename };

// The real file system, except that the process kills itself at `point` of its n-th save.
class KillingFileSystem final : public testing::PassThroughFileSystem {
public:
    KillingFileSystem(KillPoint point, int save) : point_(point), save_(save) {}

    FsResult OpenForWrite(const std::string& path, FileHandle& file) override {
        ++saves_;
        return PassThroughFileSystem::OpenForWrite(path, file);
    }
    FsResult Flush(FileHandle file) override {
        KillAt(KillPoint::BeforeFileSync);
        FsResult flushed = PassThroughFileSystem::Flush(file);
        KillAt(KillPoint::AfterFileSync);
        return flushed;
    }
    // The folder's fsync is part of the real rename.
    FsResult Rename(const std::string& from, const std::string& to) override {
        KillAt(KillPoint::BeforeRename);
        FsResult renamed = PassThroughFileSystem::Rename(from, to);
        KillAt(KillPoint::AfterRename);
        return renamed;
    }

private:
    void KillAt(KillPoint point) const {
        if (point == point_ && saves_ == save_) {
            ::kill(::getpid(), SIGKILL);
        }
    }

    KillPoint point_;
    int save_;
    int saves_ = 0;
};

struct SeamKill {
    KillPoint point;
    int save;        // the child's save that is cut
    bool completes;  // that save is the one found after the kill
};

TEST(PrefsCrashTest, KilledAtTheSyncsAndTheRenameLeavesTheLastCompleteSave) {
    TempDir dir;
    const std::string path = dir.File("prefs");
    {
        Prefs prefs(path);
        WriteGeneration(prefs, 0);
        ASSERT_TRUE(prefs.Save());
    }
    const SeamKill kills[] = {
        {KillPoint::BeforeFileSync, 1, false}, {KillPoint::AfterFileSync, 1, false},
        {KillPoint::BeforeRename, 1, false},   {KillPoint::AfterRename, 1, true},
        {KillPoint::BeforeFileSync, 3, false}, {KillPoint::AfterFileSync, 4, false},
        {KillPoint::BeforeRename, 5, false},   {KillPoint::AfterRename, 6, true},
        {KillPoint::BeforeRename, 2, false},   {KillPoint::AfterRename, 2, true},
        {KillPoint::AfterFileSync, 7, false},  {KillPoint::AfterRename, 9, true},
    };
    int lastGeneration = 0;
    for (const SeamKill& kill : kills) {
        SCOPED_TRACE(::testing::Message()
                     << "kill point " << static_cast<int>(kill.point) << " of save " << kill.save);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KillingFileSystem fs(kill.point, kill.save);
            KeepSaving(path, -1, fs);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        LogCapture log;
        Prefs prefs(path);
        prefs.Load();
        const int generation = prefs.GetInt("generation", -1);
        EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
        EXPECT_EQ(generation, lastGeneration + kill.save - (kill.completes ? 0 : 1));
        EXPECT_TRUE(HoldsGeneration(prefs, generation)) << "generation " << generation;
        lastGeneration = generation;
    }
}

}  // namespace
}  // namespace engine
