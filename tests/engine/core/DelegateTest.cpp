/*
 * Exercises delegates and callback lists: when two delegates count as equal, what a call does once
 * its target is destroyed, and how a list behaves when callbacks change it during a raise.
 * Callbacks write to a local vector or counter through captured pointers, so a test compares
 * exactly what ran and in which order. Removal from a list goes by delegate equality, which is why
 * the equality rules come first and the list tests build on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Two methods with the same signature let a test vary the bound function while the target stays
// the same.
struct Counter : Component {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() {}
};

struct Plain {
    int hits = 0;
    void Hit() { ++hits; }
};

TEST(Delegate, EqualityIsSameTargetAndSameFunction) {
    World world;
    Counter& a = GameObject::Create("A").AddComponent<Counter>();
    Counter& b = GameObject::Create("B").AddComponent<Counter>();
    using D = Delegate<void()>;
    EXPECT_EQ(D::Bind<&Counter::Hit>(&a), D::Bind<&Counter::Hit>(&a));
    EXPECT_NE(D::Bind<&Counter::Hit>(&a), D::Bind<&Counter::Hit>(&b));
    EXPECT_NE(D::Bind<&Counter::Hit>(&a), D::Bind<&Counter::Other>(&a));
    auto lambda = [p = &a] { p->Hit(); };
    EXPECT_EQ(D(lambda), D(lambda));
    // This lambda differs from the one above both in its closure type and in the pointer it
    // captures.
    EXPECT_NE(D(lambda), D([p = &b] { p->Hit(); }));
    static_assert(std::is_trivially_copyable_v<D>);
}

TEST(Delegate, BoundToADestroyedComponentDoesNothing) {
    World world;
    Counter& a = GameObject::Create("A").AddComponent<Counter>();
    auto d = Delegate<void()>::Bind<&Counter::Hit>(&a);
    d();
    EXPECT_EQ(a.hits, 1);
    // Destroy only marks the object; the Step below releases it at the end of its frame. After
    // that `a` dangles, so the test calls the delegate again but no longer reads `a.hits`.
    Object::Destroy(&a.GetGameObject());
    world.Step(0.1f);
    d();  // must not touch freed memory (ASan checks)
    Plain plain;
    auto p = Delegate<void()>::Bind<&Plain::Hit>(&plain);
    p();
    EXPECT_EQ(plain.hits, 1);
}

TEST(CallbackList, RaisesInOrderAndRemovesTheLastEqualEntry) {
    std::vector<int> calls;
    auto one = [c = &calls] { c->push_back(1); };
    auto two = [c = &calls] { c->push_back(2); };
    CallbackList<> list;
    list += one;
    list += two;
    list += one;
    list();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
    calls.clear();
    // The list holds one, two, one. Taking out the last match leaves {1, 2}; taking out the first
    // would leave {2, 1}.
    list -= one;
    list();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    list = {};
    list();
    EXPECT_EQ(calls.size(), 2u);
}

TEST(CallbackList, CalleeMayChangeTheListDuringARaise) {
    CallbackList<> list;
    int added = 0;
    struct Ctx {
        CallbackList<>* list;
        int* added;
    } ctx{&list, &added};
    auto grow = [c = &ctx] {
        for (int i = 0; i < 64; ++i)
            *c->list += [a = c->added] { ++*a; };
    };
    list += grow;
    list();  // the new entries wait for the next raise
    EXPECT_EQ(added, 0);
    // With grow gone, the second raise runs just the 64 waiting entries, each adding one.
    list -= grow;
    list();
    EXPECT_EQ(added, 64);
}

// Callbacks that change the list they are raised from: every callback present when the raise
// began and not removed before its turn runs exactly once; one added during it waits.
struct RaiseCase {
    const char* name;
    int removeAt;   // index of the entry the second callback removes (-1: none)
    bool addAhead;  // the second callback also adds a fresh entry
    std::vector<int> expected;
};

class CallbackListRaise : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(CallbackListRaise, EveryCallbackPresentAndNotRemovedRunsOnce) {
    const RaiseCase& param = GetParam();
    struct Ctx {
        CallbackList<> list;
        std::vector<int> calls;
        // Copies kept so the second callback can name any entry for removal. The captured `i`
        // makes the four unequal, so a removal hits only the chosen one.
        std::vector<CallbackList<>::Callback> entries;
        const RaiseCase* param;
    } ctx;
    ctx.param = &param;
    for (int i = 0; i < 4; ++i) {
        ctx.entries.push_back(CallbackList<>::Callback([c = &ctx, i] {
            c->calls.push_back(i);
            // Only callback 1 edits the list. By then 0 has run and 1 is running, so removing
            // either changes nothing in this raise, while removing 2 yields {0, 1, 3}.
            if (i != 1)
                return;
            if (c->param->removeAt >= 0)
                c->list -= c->entries[c->param->removeAt];
            if (c->param->addAhead)
                c->list += [calls = &c->calls] { calls->push_back(99); };
        }));
        ctx.list += ctx.entries.back();
    }
    ctx.list();
    EXPECT_EQ(ctx.calls, param.expected);
}

// The last case removes one entry and adds one, so the list has four entries again. A raise that
// went by the count alone would run the new one and record 99.
INSTANTIATE_TEST_SUITE_P(Cases, CallbackListRaise,
                         ::testing::Values(RaiseCase{"RemovesItself", 1, false, {0, 1, 2, 3}},
                                           RaiseCase{"RemovesAnEarlierOne", 0, false, {0, 1, 2, 3}},
                                           RaiseCase{"RemovesALaterOne", 2, false, {0, 1, 3}},
                                           RaiseCase{"RemovesTheLastOne", 3, false, {0, 1, 2}},
                                           RaiseCase{
                                               "RemovesItselfAndAdds", 1, true, {0, 1, 2, 3}}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(CallbackList, NestedRaiseAndRemovalKeepEveryRaiseWhole) {
    struct Ctx {
        CallbackList<> list;
        std::vector<int> calls;
        CallbackList<>::Callback first;
        int depth = 0;
    } ctx;
    ctx.first = [c = &ctx] {
        c->calls.push_back(0);
        // The counter lets only the first call recurse. If the removal failed, the inner raise
        // would record a second 0 instead of recursing without end. As expected, the outer call
        // records 0, the inner raise 1, and the outer raise then goes on to 1.
        if (c->depth++ == 0) {
            c->list -= c->first;
            c->list();  // the inner raise sees the list without the first entry
        }
    };
    ctx.list += ctx.first;
    ctx.list += [c = &ctx] { c->calls.push_back(1); };
    ctx.list();
    EXPECT_EQ(ctx.calls, (std::vector<int>{0, 1, 1}));
}

}  // namespace
}  // namespace engine
