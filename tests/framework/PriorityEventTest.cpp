/*
 * Checks an event that calls its listeners from the highest priority down, and in order of
 * subscription where priorities are equal. Listeners write labels into a journal, so the order,
 * repeats and absences of calls can be compared as one list. The first tests change the list only
 * between raises; the PriorityEventDuringRaise tests subscribe, unsubscribe, dispose, raise again
 * or throw from inside a listener. Those fix how a raise walks the live list, which it does not
 * copy.
 */
#include "src/framework/PriorityEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Journal = std::vector<std::string>;

// A listener that writes its label; two made with the same label are equal callbacks.
PriorityEvent<>::Callback Note(Journal& journal, const char* label) {
    // The closure holds the journal's address, not a copy, so the journal must outlive the raises
    // that reach this listener.
    return [journal = &journal, label] { journal->push_back(label); };
}

struct OrderCase {
    const char* name;
    std::vector<std::pair<const char*, int>> subscriptions;  // label, priority
    std::vector<std::string> expected;
};

class SubscriptionOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SubscriptionOrder, RaiseRunsHighestPriorityFirstThenBySubscription) {
    Journal journal;
    PriorityEvent<> event;
    for (const auto& [label, priority] : GetParam().subscriptions) {
        event.Subscribe(Note(journal, label), priority);
    }
    event.Invoke();
    EXPECT_THAT(journal, ElementsAreArray(GetParam().expected));
}

// In the first case B and D, both at 5, run before A and C at 0, and each pair keeps the order in
// which it was subscribed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubscriptionOrder,
    ::testing::Values(
        OrderCase{"EqualPrioritiesKeepSubscriptionOrder",
                  {{"A", 0}, {"B", 5}, {"C", 0}, {"D", 5}},
                  {"B", "D", "A", "C"}},
        OrderCase{"NegativeRunsAfterZero", {{"A", -1}, {"B", 0}, {"C", 0}}, {"B", "C", "A"}},
        OrderCase{"SameCallbackTwiceIsCalledTwice", {{"A", 0}, {"A", 0}}, {"A", "A"}},
        OrderCase{"NoSubscribers", {}, {}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(PriorityEvent, UnsubscribeRemovesEverySubscriptionOfTheCallbackOnly) {
    Journal journal;
    PriorityEvent<> event;
    event.Subscribe(Note(journal, "A"));
    event.Subscribe(Note(journal, "B"), 3);
    event.Subscribe(Note(journal, "A"), 7);
    // Matching goes by callback and ignores priority, so the "A" at 0 and the "A" at 7 both go.
    // Removing a callback that was never subscribed does nothing.
    event.Unsubscribe(Note(journal, "A"));
    event.Unsubscribe(Note(journal, "absent"));
    event.Invoke();
    EXPECT_THAT(journal, ElementsAre("B"));
}

TEST(PriorityEvent, DisposeEmptiesTheEventWhichStaysUsable) {
    Journal journal;
    PriorityEvent<> event;
    event.Subscribe(Note(journal, "old"));
    event.Dispose();
    event.Invoke();
    event.Subscribe(Note(journal, "new"));
    event.Invoke();
    EXPECT_THAT(journal, ElementsAre("new"));
}

TEST(PriorityEvent, ArgumentReachesEveryListener) {
    std::vector<int> seen;
    PriorityEvent<int> event;
    // The listener captures a pointer to the vector, so its copies inside the event all append to
    // the same one.
    auto record = [seen = &seen](int value) { seen->push_back(value); };
    event.Subscribe(record);
    event.Subscribe(record, 1);
    event.Invoke(42);
    EXPECT_THAT(seen, ElementsAre(42, 42));
}

// Listeners that change the list while it is being raised.
struct Mutating {
    PriorityEvent<> event;
    Journal journal;
    // Counts the runs of the adding listener, for AddAhead as well as AddBehind. Only the first
    // run subscribes; otherwise each raise would add one more listener.
    int addedBehind = 0;

    void AddBehind() {
        journal.push_back("adder");
        if (addedBehind++ == 0) {
            event.Subscribe(Note(journal, "late"), 0);
        }
    }
    void AddAhead() {
        journal.push_back("adder");
        if (addedBehind++ == 0) {
            event.Subscribe(Note(journal, "ahead"), 5);
        }
    }
    void RemoveSelf() {
        journal.push_back("remover");
        // A delegate bound afresh to the same method and object equals the subscribed one, so no
        // handle has to be kept for the removal.
        event.Unsubscribe(PriorityEvent<>::Callback::Bind<&Mutating::RemoveSelf>(this));
    }
    void DisposeAll() {
        journal.push_back("disposer");
        event.Dispose();
    }
};

// "late" has B's priority and goes in after it, at index 2, while the raise is still at index 0.
// The walk checks the live list and therefore reaches it.
TEST(PriorityEventDuringRaise, ListenerSubscribedBehindTheCurrentOneRunsInTheSameRaise) {
    Mutating m;
    m.event.Subscribe(PriorityEvent<>::Callback::Bind<&Mutating::AddBehind>(&m), 1);
    m.event.Subscribe(Note(m.journal, "B"), 0);
    m.event.Invoke();
    EXPECT_THAT(m.journal, ElementsAre("adder", "B", "late"));
}

// "ahead" goes in at index 0 and moves the running adder from 1 to 2. The raise has to move its
// position along with it: going on from the old index would run the adder again. "ahead" is first
// called by the next raise.
TEST(PriorityEventDuringRaise, ListenerSubscribedAheadOfTheCurrentOneWaitsAndNobodyRunsTwice) {
    Mutating m;
    m.event.Subscribe(Note(m.journal, "A"), 1);
    m.event.Subscribe(PriorityEvent<>::Callback::Bind<&Mutating::AddAhead>(&m), 1);
    m.event.Subscribe(Note(m.journal, "B"), 0);
    m.event.Invoke();
    EXPECT_THAT(m.journal, ElementsAre("A", "adder", "B"));
    m.journal.clear();
    m.event.Invoke();
    EXPECT_THAT(m.journal, ElementsAre("ahead", "A", "adder", "B"));
}

// The first "outer" subscribes "ahead" and raises again; the inner raise runs "ahead", "outer" and
// "last" in full. Back in the first raise, "outer" now sits one place later, so that raise must go
// on with "last" and not repeat "outer". depth keeps the second "outer" from nesting further.
TEST(PriorityEventDuringRaise, NestedRaiseSubscribingAheadCallsNobodyTwice) {
    Journal journal;
    PriorityEvent<> event;
    struct Ctx {
        PriorityEvent<>* event;
        Journal* journal;
        int depth;
    } ctx{&event, &journal, 0};
    event.Subscribe([c = &ctx] {
        c->journal->push_back("outer");
        if (c->depth++ == 0) {
            c->event->Subscribe([j = c->journal] { j->push_back("ahead"); }, 9);
            c->event->Invoke();
        }
    });
    event.Subscribe(Note(journal, "last"));
    event.Invoke();
    EXPECT_THAT(journal, ElementsAre("outer", "ahead", "outer", "last", "last"));
}

// Removal, unlike insertion, does not adjust the position of the raise. The remover leaves index
// 0, B drops to 0 and C to 1, and the raise goes on at 1, so B is passed over once. The second
// raise calls both B and C.
TEST(PriorityEventDuringRaise, ListenerRemovingItselfShiftsTheNextOneOutOfThisRaise) {
    Mutating m;
    m.event.Subscribe(PriorityEvent<>::Callback::Bind<&Mutating::RemoveSelf>(&m));
    m.event.Subscribe(Note(m.journal, "B"));
    m.event.Subscribe(Note(m.journal, "C"));
    m.event.Invoke();  // the list is not copied: B moves to the index just run
    m.event.Invoke();
    EXPECT_THAT(m.journal, ElementsAre("remover", "C", "B", "C"));
}

// An emptied list has nothing left at the next index, so B is not called.
TEST(PriorityEventDuringRaise, DisposeEndsTheRaise) {
    Mutating m;
    m.event.Subscribe(PriorityEvent<>::Callback::Bind<&Mutating::DisposeAll>(&m));
    m.event.Subscribe(Note(m.journal, "B"));
    m.event.Invoke();
    EXPECT_THAT(m.journal, ElementsAre("disposer"));
}

TEST(PriorityEventDuringRaise, ThrowingListenerStopsTheRaiseAndReachesTheRaiser) {
    Journal journal;
    PriorityEvent<> event;
    // Priority 1 puts the throwing listener first; the empty journal then proves that the
    // exception cut off the rest of the raise.
    event.Subscribe([] { throw std::runtime_error("listener failed"); }, 1);
    event.Subscribe(Note(journal, "after"));
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
