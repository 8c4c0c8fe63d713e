/*
 * Checks how log calls reach registered handlers. Messages go in through the static Debug calls
 * and come back out through a capture, a raw handler id or a ThreadedLogListener, and the tests
 * compare what arrived. Handlers belong to state shared by the whole log, so a test that adds one
 * by id also removes it before its captured locals go out of scope. Two tests log from four
 * threads to check serialised calls and a clean teardown.
 */
#include "engine/log/Debug.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace engine {
namespace {

TEST(Debug, EveryLevelReachesHandlersWithItsContext) {
    testing::LogCapture log;
    // The address serves as a recognisable value to compare at the end. No Object lives there, so
    // nothing may dereference it.
    const Object* context = reinterpret_cast<const Object*>(&log);
    Debug::Log("a");
    Debug::LogWarning("b");
    Debug::LogError("c", context);
    Debug::LogAssertion("d");
    // The third argument is put before the exception's what() text, giving "Player: boom".
    Debug::LogException(std::runtime_error("boom"), nullptr, "Player");

    ASSERT_EQ(log.entries.size(), 5u);
    EXPECT_EQ(log.entries[0].type, LogType::Log);
    EXPECT_EQ(log.entries[1].type, LogType::Warning);
    EXPECT_EQ(log.entries[2].type, LogType::Error);
    EXPECT_EQ(log.entries[2].context, context);
    EXPECT_EQ(log.entries[3].type, LogType::Assert);
    EXPECT_EQ(log.entries[4].type, LogType::Exception);
    EXPECT_EQ(log.entries[4].message, "Player: boom");
}

TEST(Debug, RemovedHandlerHearsNothing) {
    int calls = 0;
    int id = Debug::AddHandler([&](const LogEntry&) { ++calls; });
    Debug::Log("one");
    Debug::RemoveHandler(id);
    Debug::Log("two");
    EXPECT_EQ(calls, 1);
}

TEST(Debug, HandlerRemovingItselfWhileItRunsKeepsItsState) {
    int id = 0;
    std::string seen;
    // The capture is large enough to live on the heap: removing the handler must not free it
    // while it runs.
    std::string label(64, 'x');
    // The id is captured by reference because AddHandler returns it after the lambda has been
    // built. The label is captured by value, so it lives inside the handler and is read after the
    // removal.
    id = Debug::AddHandler([&id, &seen, label](const LogEntry&) {
        Debug::RemoveHandler(id);
        seen = label;
    });
    Debug::Log("once");
    Debug::Log("twice");
    EXPECT_EQ(seen, std::string(64, 'x'));
}

TEST(Debug, LoggingFromManyThreadsCallsHandlersOneAtATime) {
    int calls = 0;  // unguarded on purpose: the log serialises its handlers
    int id = Debug::AddHandler([&](const LogEntry&) { ++calls; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 1000; ++i)
                Debug::Log("x");
        });
    }
    // Joining first makes the plain read of calls below well defined. The total is 4 threads times
    // 1000 messages; overlapping increments could lose some.
    for (auto& t : threads)
        t.join();
    Debug::RemoveHandler(id);
    EXPECT_EQ(calls, 4000);
}

TEST(Debug, ExceptionCarriesWhereItHappenedAsItsStackTrace) {
    std::string trace;
    // Declared after trace, so it is destroyed first and cannot write to a dead string.
    ThreadedLogListener listener([&](const LogEntry& e) { trace = e.stackTrace; });
    Debug::LogException(std::runtime_error("boom"), nullptr, "Player");
    EXPECT_EQ(trace, "Player");
    // A plain error carries no trace, and its empty string overwrites the "Player" left by the
    // exception.
    Debug::LogError("plain");
    EXPECT_EQ(trace, "");
}

// A listener torn down while other threads log is never called after Reset returns, so
// whatever it touches may be freed right after.
TEST(Debug, ThreadedListenerIsSilentOnceReset) {
    std::atomic<bool> stop{false};
    std::atomic<bool> released{false};
    std::atomic<int> lateCalls{0};
    auto listener = std::make_unique<ThreadedLogListener>([&](const LogEntry&) {
        if (released.load()) {
            lateCalls.fetch_add(1);
        }
    });
    std::vector<std::thread> loggers;
    for (int t = 0; t < 4; ++t) {
        loggers.emplace_back([&stop] {
            while (!stop.load()) {
                Debug::Log("worker");
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Reset must return before released is set. In the other order, a call made while the listener
    // was still registered would count as late.
    listener->Reset();
    released.store(true);
    // The workers keep logging during this pause, which gives a late call the chance to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    stop.store(true);
    for (auto& t : loggers) {
        t.join();
    }
    EXPECT_FALSE(listener->Registered());
    EXPECT_EQ(lateCalls.load(), 0);
}

TEST(Debug, MovedListenerKeepsOneRegistration) {
    int calls = 0;
    ThreadedLogListener first([&](const LogEntry&) { ++calls; });
    ThreadedLogListener second = std::move(first);
    EXPECT_FALSE(first.Registered());
    Debug::Log("once");
    // Assigning an empty listener drops the registration that second took over from first, so the
    // next message is not counted.
    second = ThreadedLogListener();
    Debug::Log("never");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
