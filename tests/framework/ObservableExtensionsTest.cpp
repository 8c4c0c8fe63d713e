/*
 * Checks the helpers that tie a callback to observables: one waits for a whole list of flags, one
 * for a given value, and one subscribes the same action to several observables. A counter stands
 * in for the action, so each test sets values and compares how many calls came through.
 */
#include "src/framework/ObservableExtensions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Extensions;

struct Counter {
    int calls = 0;
    void Count() { ++calls; }
    engine::Delegate<void()> Callback() {
        // The delegate holds this counter's address, so the counter must stay in place for as long
        // as a subscription can call it.
        return engine::Delegate<void()>::Bind<&Counter::Count>(this);
    }
};

struct WhenAllCase {
    const char* name;
    std::vector<bool> initial;
    std::vector<int> runsAfterEachNotification;  // flags notified one by one, set to true
};

class WhenAllTest : public ::testing::TestWithParam<WhenAllCase> {};

TEST_P(WhenAllTest, RunsWhenTheCountOfTrueFlagsAndNotificationsReachesTheListSize) {
    std::vector<ValueObservable<bool>> flags;
    for (bool value : GetParam().initial) {
        flags.emplace_back(value);
    }
    // Pointers are taken only once flags is full, since growth of the vector would move its
    // elements and leave them dangling.
    std::vector<ValueObservable<bool>*> list;
    for (auto& flag : flags) {
        list.push_back(&flag);
    }
    Counter counter;
    // The count starts at the number of flags already true, and each notification adds one, even
    // from a flag that was true before. {true, false, false} starts at 1, reaches 3 at the second
    // notification and runs there; the third makes 4 and runs nothing. Three true flags start at
    // 3, so the callback never runs.
    auto watch = WhenAll(list, counter.Callback());
    std::vector<int> runs;
    for (auto& flag : flags) {
        flag.SetValue(true);
        runs.push_back(counter.calls);
    }
    EXPECT_EQ(runs, GetParam().runsAfterEachNotification);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhenAllTest,
    ::testing::Values(WhenAllCase{"ThreeFalse", {false, false, false}, {0, 0, 1}},
                      WhenAllCase{"AllTrueAlready", {true, true, true}, {0, 0, 0}},
                      WhenAllCase{"OneTrue", {true, false, false}, {0, 1, 1}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(WhenAll, DestroyedWatchEndsTheSubscription) {
    ValueObservable<bool> a, b;
    Counter counter;
    {
        auto watch = WhenAll({&a, &b}, counter.Callback());
        a.SetValue(true);
    }
    // This would be the second of two notifications and would run the callback, had the watch not
    // gone with its scope.
    b.SetValue(true);
    EXPECT_EQ(counter.calls, 0);
}

TEST(WhenEqual, RunsAtEveryNotificationWhileTheValueMatches) {
    ValueObservable<int> observable;
    Counter counter;
    auto watch = WhenEqual(observable, 3, counter.Callback());
    for (int value : {1, 3, 3, 4, 3}) {
        observable.SetValue(value);
    }
    EXPECT_EQ(counter.calls, 3);
}

TEST(SubscribeAll, SubscribesTheActionToEveryObservable) {
    ValueObservable<int> a, b;
    Counter counter;
    // a is listed twice and so subscribed twice: its one change gives two calls, and b's gives the
    // third.
    SubscribeAll<int>({&a, &b, &a}, counter.Callback());
    a.SetValue(1);
    b.SetValue(1);
    EXPECT_EQ(counter.calls, 3);
}

}  // namespace
