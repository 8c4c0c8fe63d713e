// The console under logging threads: nothing lost, each thread's order kept, and a console
// torn down while others log is never called again (run under ThreadSanitizer by make tsan).

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/console/ConsoleFixture.h"

namespace console_testing {
namespace {

constexpr int kThreads = 16;
constexpr int kMessagesPerThread = 10000;

std::string Numbered(int thread, int number) {
    return std::to_string(thread) + ":" + std::to_string(number);
}

// What a console heard of messages "thread:number": for each thread, the first number and how
// many followed it one by one. A number that is not the next of its thread, or an entry that
// counts one message twice, is a fault.
struct Runs {
    std::vector<int> first;
    std::vector<int> count;
};

::testing::AssertionResult EachOnceInOrder(const std::vector<Log>& logs, int threads, Runs& runs) {
    runs = {std::vector<int>(static_cast<size_t>(threads), -1),
            std::vector<int>(static_cast<size_t>(threads), 0)};
    for (const Log& log : logs) {
        const size_t colon = log.message.find(':');
        const auto thread = static_cast<size_t>(std::stoi(log.message.substr(0, colon)));
        const int number = std::stoi(log.message.substr(colon + 1));
        if (runs.first[thread] < 0) {
            runs.first[thread] = number;
        }
        if (number != runs.first[thread] + runs.count[thread] || log.count != 1) {
            return ::testing::AssertionFailure()
                   << "'" << log.message << "' (x" << log.count << ") after " << runs.count[thread]
                   << " messages of thread " << thread << " from " << runs.first[thread];
        }
        ++runs.count[thread];
    }
    return ::testing::AssertionSuccess();
}

// Logs "thread:0", "thread:1", ... until stopped. It rests a moment after each burst: a
// logger that never rests could outrun the console's drain, and a frame would never end.
class NumberedLogger {
public:
    static constexpr int kBurst = 100;

    explicit NumberedLogger(int thread)
        : thread_([this, thread] {
              while (!stop_.load()) {
                  engine::Debug::Log(Numbered(thread, logged_.load()));
                  if (logged_.fetch_add(1) % kBurst == kBurst - 1) {
                      std::this_thread::sleep_for(std::chrono::microseconds(100));
                  }
              }
          }) {}
    ~NumberedLogger() { Stop(); }
    void Stop() {
        stop_.store(true);
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    int Logged() const { return logged_.load(); }

private:
    std::atomic<bool> stop_{false};
    std::atomic<int> logged_{0};
    std::thread thread_;  // last: it starts once the counters are made
};

using ConsoleThreads = ConsoleFixture;

TEST_F(ConsoleThreads, ManyThreadsLoseNothingAndKeepTheirOrder) {
    std::atomic<int> finished{0};
    std::vector<std::thread> loggers;
    for (int t = 0; t < kThreads; ++t) {
        loggers.emplace_back([t, &finished] {
            for (int n = 0; n < kMessagesPerThread; ++n) {
                engine::Debug::Log(Numbered(t, n));
            }
            finished.fetch_add(1);
        });
    }
    while (finished.load() < kThreads) {
        Step();  // drains while the threads log
    }
    for (auto& logger : loggers) {
        logger.join();
    }
    Step();

    Runs runs;
    ASSERT_TRUE(EachOnceInOrder(console->Logs(), kThreads, runs));
    EXPECT_EQ(runs.first, std::vector<int>(kThreads, 0));
    EXPECT_EQ(runs.count, std::vector<int>(kThreads, kMessagesPerThread));
}

// One console goes while a thread logs; another, there from the start, hears every message once
// and in order, before, during and after the teardown.
TEST_F(ConsoleThreads, DestroyedConsoleHearsNothingFromOtherThreadsAndTheOtherHearsAll) {
    Console& witness = engine::GameObject::Create("Witness").AddComponent<Console>();
    NumberedLogger logger(0);
    const auto stepUntilLogged = [&](int count) {
        while (logger.Logged() < count) {
            Step();
        }
    };
    stepUntilLogged(1000);
    engine::Object::Destroy(&console->GetGameObject());
    Step();  // released at the end of this frame, while the logger goes on
    stepUntilLogged(logger.Logged() + 1000);
    logger.Stop();
    Step();

    Runs runs;
    ASSERT_TRUE(EachOnceInOrder(witness.Logs(), 1, runs));
    EXPECT_EQ(runs.first[0], 0);
    EXPECT_EQ(runs.count[0], logger.Logged());
}

// The world's teardown frees its consoles while another thread logs; until then each console
// hears an unbroken run of that thread's messages.
TEST(ConsoleTeardown, WorldGoneWhileAThreadLogs) {
    NumberedLogger logger(0);
    for (int round = 0; round < 20 || logger.Logged() < 1000; ++round) {
        auto world = std::make_unique<engine::World>();
        Console& console = engine::GameObject::Create("Console").AddComponent<Console>();
        while (console.Logs().empty()) {
            world->Step(1.f / 60.f);
        }
        Runs runs;
        ASSERT_TRUE(EachOnceInOrder(console.Logs(), 1, runs)) << "round " << round;
        world.reset();
    }
}

}  // namespace
}  // namespace console_testing
