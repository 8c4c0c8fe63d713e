// The console under logging threads: nothing lost, each thread's order kept, and a console
// torn down while others log is never called again (run under ThreadSanitizer by make tsan).

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/console/ConsoleFixture.h"

namespace console_testing {
namespace {

constexpr int kThreads = 16;
constexpr int kMessagesPerThread = 10000;

using ConsoleThreads = ConsoleFixture;

TEST_F(ConsoleThreads, ManyThreadsLoseNothingAndKeepTheirOrder) {
    std::atomic<int> finished{0};
    std::vector<std::thread> loggers;
    for (int t = 0; t < kThreads; ++t) {
        loggers.emplace_back([t, &finished] {
            for (int n = 0; n < kMessagesPerThread; ++n) {
                engine::Debug::Log(std::to_string(t) + ":" + std::to_string(n));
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

    ASSERT_EQ(console->Logs().size(), static_cast<size_t>(kThreads * kMessagesPerThread));
    std::vector<int> next(kThreads, 0);
    for (const Log& log : console->Logs()) {
        const size_t colon = log.message.find(':');
        const int thread = std::stoi(log.message.substr(0, colon));
        const int number = std::stoi(log.message.substr(colon + 1));
        ASSERT_EQ(number, next[thread]) << "thread " << thread << " out of order";
        ++next[thread];
        EXPECT_EQ(log.count, 1);
    }
}

TEST_F(ConsoleThreads, DestroyedConsoleHearsNothingFromOtherThreads) {
    std::atomic<bool> stop{false};
    std::thread logger([&stop] {
        while (!stop.load()) {
            engine::Debug::Log("busy");
        }
    });
    Step();
    engine::Object::Destroy(&console->GetGameObject());
    Step();  // released at the end of this frame, while the logger goes on
    Step();
    stop.store(true);
    logger.join();
}

// The world's teardown frees its consoles while another thread logs.
TEST(ConsoleTeardown, WorldGoneWhileAThreadLogs) {
    std::atomic<bool> stop{false};
    std::atomic<int> logged{0};  // the worlds come and go until the logger is well under way
    std::thread logger([&] {
        while (!stop.load()) {
            engine::Debug::Log("busy");
            logged.fetch_add(1);
        }
    });
    for (int round = 0; round < 20 || logged.load() < 1000; ++round) {
        auto world = std::make_unique<engine::World>();
        engine::GameObject::Create("Console").AddComponent<Console>();
        world->Step(1.f / 60.f);
        world.reset();
    }
    stop.store(true);
    logger.join();
}

}  // namespace
}  // namespace console_testing
