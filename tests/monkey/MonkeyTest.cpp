// The shipped game played by a seeded random player (Monkey.h) for many levels, checking after
// every frame what must always hold: nothing logs an error or an exception, the coins never go
// negative, "CurrentLevel" stays in the level list, "Level" never goes down, the level on
// screen is "CurrentLevel" (or, once it was won, the one before it), and a level always ends.
//
// A short run is part of the suite; a long one is run by hand:
//   MONKEY_LEVELS=1000 MONKEY_SEED=7 build/release/bin/monkey_tests

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>

#include "src/game/GameManager.h"
#include "tests/content/level/LevelSceneFixture.h"
#include "tests/monkey/Monkey.h"

namespace monkey {
namespace {

constexpr int kDefaultLevels = 30;
constexpr int kDefaultSeed = 1;
constexpr int kHangFrames = 3 * 60 * 60;  // no level takes a random player three minutes
constexpr size_t kRecentActions = 12;

int EnvInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

class MonkeyRun {
public:
    MonkeyRun(level_test::LevelScenePlayer& player, int seed) : player_(player), seed_(seed) {}

    // The first broken promise of the frame just stepped, or empty.
    std::string Check() {
        for (; checkedLog_ < player_.log.entries.size(); ++checkedLog_) {
            const engine::testing::CapturedLog& entry = player_.log.entries[checkedLog_];
            if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception) {
                return "logged: " + entry.message;
            }
        }
        engine::Prefs& store = player_.world.GetPrefs();
        const int coins = store.GetInt("CoinsCount", 0);
        const int current = store.GetInt("CurrentLevel", 0);
        const int level = store.GetInt("Level", 0);
        if (coins < 0) {
            return "coins went negative: " + std::to_string(coins);
        }
        if (level < level_) {
            return "Level went down from " + std::to_string(level_) + " to " +
                   std::to_string(level);
        }
        framesWithoutProgress_ = level > level_ ? 0 : framesWithoutProgress_ + 1;
        level_ = level;
        if (framesWithoutProgress_ > kHangFrames) {
            return "no level ended for " + std::to_string(kHangFrames) + " frames";
        }
        const LevelManager* manager = engine::FindObjectOfType<LevelManager>();
        if (!manager) {
            return "";  // between two scenes
        }
        const int count = static_cast<int>(manager->Levels().size());
        if (current < 0 || current >= count) {
            return "CurrentLevel " + std::to_string(current) + " is outside the " +
                   std::to_string(count) + " levels";
        }
        const int shown = manager->PlayedLevel();
        const GameManager* game = engine::FindObjectOfType<GameManager>();
        const bool won = game && game->Status().win;
        const bool agrees = shown == current || (won && (shown + 1) % count == current);
        if (!agrees) {
            return "the screen shows level " + std::to_string(shown) + " but CurrentLevel is " +
                   std::to_string(current) + (won ? " after the win" : "");
        }
        return "";
    }

    void Record(const std::string& action) {
        recent_.push_back(std::to_string(engine::Time::FrameCount()) + ": " + action);
        if (recent_.size() > kRecentActions) {
            recent_.pop_front();
        }
    }

    // Enough to replay the failure: the seed, the frame and what the player did last.
    std::string Report(const std::string& fault) const {
        std::string report = "seed " + std::to_string(seed_) + ", frame " +
                             std::to_string(engine::Time::FrameCount()) + ", Level " +
                             std::to_string(level_) + ": " + fault + "\nlast actions:\n";
        for (const std::string& action : recent_) {
            report += "  " + action + "\n";
        }
        return report;
    }

    int Level() const { return level_; }

private:
    level_test::LevelScenePlayer& player_;
    int seed_;
    size_t checkedLog_ = 0;
    int level_ = 0;
    int framesWithoutProgress_ = 0;
    std::deque<std::string> recent_;
};

TEST(Monkey, RandomPlayKeepsTheGamesPromisesLevelAfterLevel) {
    const int levels = EnvInt("MONKEY_LEVELS", kDefaultLevels);
    const int seed = EnvInt("MONKEY_SEED", kDefaultSeed);
    level_test::LevelScenePlayer player(static_cast<uint64_t>(seed));
    Monkey monkey(static_cast<uint64_t>(seed));
    MonkeyRun run(player, seed);
    engine::Input& input = player.world.GetInput();
    while (run.Level() < levels) {
        int frames = 1;
        if (!monkey.Continue(input)) {
            frames = monkey.Act(input);
            run.Record(monkey.Describe());
        }
        for (int i = 0; i < frames; ++i) {
            player.Step();
            if (const std::string fault = run.Check(); !fault.empty()) {
                FAIL() << run.Report(fault);
            }
        }
    }
    std::cout << "monkey: seed " << seed << ", " << run.Level() << " levels in "
              << engine::Time::FrameCount() << " frames\n";
}

}  // namespace
}  // namespace monkey
