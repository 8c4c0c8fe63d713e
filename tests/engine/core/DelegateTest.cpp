#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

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
    EXPECT_NE(D(lambda), D([p = &b] { p->Hit(); }));
    static_assert(std::is_trivially_copyable_v<D>);
}

TEST(Delegate, BoundToADestroyedComponentDoesNothing) {
    World world;
    Counter& a = GameObject::Create("A").AddComponent<Counter>();
    auto d = Delegate<void()>::Bind<&Counter::Hit>(&a);
    d();
    EXPECT_EQ(a.hits, 1);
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
    list -= grow;
    list();
    EXPECT_EQ(added, 64);
}

}  // namespace
}  // namespace engine
