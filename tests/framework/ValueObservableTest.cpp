/*
 * Checks that an observable notifies per assignment, not per change of value, and how its
 * subscriptions are removed.
 */
#include "src/framework/ValueObservable.h"

#include <gtest/gtest.h>

namespace {

struct Counter {
    int calls = 0;
    void Count() { ++calls; }
    ValueObservable<int>::Callback Callback() {
        return ValueObservable<int>::Callback::Bind<&Counter::Count>(this);
    }
};

TEST(ValueObservable, EveryAssignmentNotifiesEvenOfTheSameValue) {
    Counter counter;
    ValueObservable<int> observable(7);  // construction notifies nobody
    observable.Subscribe(counter.Callback());
    observable.SetValue(7);
    observable.SetValue(7);
    EXPECT_EQ(counter.calls, 2);
    EXPECT_EQ(observable.Value(), 7);
}

TEST(ValueObservable, UnSubscribeRemovesOneOccurrenceAndResetRemovesAll) {
    Counter counter;
    ValueObservable<int> observable;
    observable.Subscribe(counter.Callback());
    observable.Subscribe(counter.Callback());
    // The callback was subscribed twice; removing one occurrence leaves one, so the next
    // assignment counts 1, not 2 or 0.
    observable.UnSubscribe(counter.Callback());
    observable.SetValue(1);
    EXPECT_EQ(counter.calls, 1);

    // Reset clears the subscribers, while the observable goes on accepting values.
    observable.Reset();
    observable.SetValue(2);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(observable.Value(), 2);
}

}  // namespace
