// A tree that is being destroyed is guarded: whatever joins it (a component, a new child, a
// re-parented object, a template's copy) is destroyed with it at once and never runs; an
// object that leaves it stays destroyed and is released on its own. Every case also runs
// from inside the teardown (OnDisable/OnDestroy during the end of the frame and a scene load).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/core/Recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Journal;
using testing::Recorder;

class DestroyingTree : public ::testing::Test {
protected:
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;

    Recorder& Make(const std::string& label, Transform* parent = nullptr) {
        return GameObject::Create(label, parent).AddComponent<Recorder>(journal, label);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(1.f / 60.f);
    }
};

// Ways a newcomer "N" joins the tree of `host` (which is being destroyed); each returns the
// newcomer's recorder.
struct JoinCase {
    const char* name;
    std::function<Recorder&(Journal&, GameObject& host)> join;
};

const JoinCase kJoins[] = {
    {"AddComponent",
     [](Journal& j, GameObject& host) -> Recorder& { return host.AddComponent<Recorder>(j, "N"); }},
    {"CreateUnderParent",
     [](Journal& j, GameObject& host) -> Recorder& {
         return GameObject::Create("N", &host.GetTransform()).AddComponent<Recorder>(j, "N");
     }},
    {"SetParentOfALiveObject",
     [](Journal& j, GameObject& host) -> Recorder& {
         Recorder& n = GameObject::Create("N").AddComponent<Recorder>(j, "N");
         n.GetTransform().SetParent(&host.GetTransform());
         return n;
     }},
    {"InstantiateUnderParent",
     [](Journal& j, GameObject& host) -> Recorder& {
         Template copy("N", [&j]() -> GameObject& {
             GameObject& root = GameObject::Create("N");
             GameObject::Create("NChild", &root.GetTransform()).AddComponent<Recorder>(j, "NC");
             root.AddComponent<Recorder>(j, "N");
             return root;
         });
         // GetComponent skips destroying components: take the one added last.
         return static_cast<Recorder&>(*copy.Instantiate(&host.GetTransform()).Components().back());
     }},
    {"SetParentThenDestroyItself",
     [](Journal& j, GameObject& host) -> Recorder& {
         Recorder& n = GameObject::Create("N").AddComponent<Recorder>(j, "N");
         n.GetTransform().SetParent(&host.GetTransform());
         Object::Destroy(&n.GetGameObject());
         return n;
     }},
};

class JoiningADestroyingTree : public DestroyingTree,
                               public ::testing::WithParamInterface<JoinCase> {};

// What a newcomer ("N", its child "NC") may have done: wake (Awake, OnEnable) when it was
// made before it joined; never Start or Update.
bool RanAfterJoining(const Journal& journal) {
    for (const std::string& entry : journal) {
        if (entry.starts_with("N") && (entry.ends_with(".Start") || entry.ends_with(".Update") ||
                                       entry.ends_with(".LateUpdate"))) {
            return true;
        }
    }
    return false;
}

TEST_P(JoiningADestroyingTree, DuringTheFrameTheNewcomerIsDestroyedWithTheTree) {
    Recorder& host = Make("H");
    Make("Sibling");
    Step();
    Object::Destroy(&host.GetGameObject());
    journal.clear();
    Recorder& newcomer = GetParam().join(journal, host.GetGameObject());
    Ref<Recorder> handle(&newcomer);
    EXPECT_TRUE(newcomer.IsDestroying());
    EXPECT_FALSE(newcomer.IsActiveAndEnabled());
    Step(3);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(RanAfterJoining(journal));
}

TEST_P(JoiningADestroyingTree, DuringTheTeardownTheNewcomerIsDestroyedWithTheTree) {
    Recorder& host = Make("H");
    Recorder& child = Make("C", &host.GetTransform());
    Step();
    Ref<Recorder> handle;
    child.onDestroy = [&] { handle = &GetParam().join(journal, host.GetGameObject()); };
    Object::Destroy(&host.GetGameObject());
    Step(3);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(RanAfterJoining(journal));
}

TEST_P(JoiningADestroyingTree, DuringASceneLoadTheNewcomerGoesWithTheOldScene) {
    Ref<Recorder> handle;
    world.RegisterScene(0, "Old", [&] {
        Recorder& host = Make("H");
        host.onDisable = [&] {
            if (host.IsDestroying())
                handle = &GetParam().join(journal, host.GetGameObject());
        };
    });
    world.RegisterScene(1, "New", [&] { Make("Next"); });
    world.LoadScene(0);
    Step(2);
    world.LoadScene(1);
    Step(3);
    EXPECT_FALSE(handle);
    ASSERT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(world.Roots()[0]->Name(), "Next");
}

INSTANTIATE_TEST_SUITE_P(Cases, JoiningADestroyingTree, ::testing::ValuesIn(kJoins),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(DestroyingTree, AnAwakeObjectMovedUnderItGetsItsTeardownCallbacksOnce) {
    Recorder& host = Make("H");
    Recorder& mover = Make("M");
    Step();
    Object::Destroy(&host.GetGameObject());
    mover.GetTransform().SetParent(&host.GetTransform());
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("H.OnDisable", "H.OnDestroy", "M.OnDisable", "M.OnDestroy"));
}

TEST_F(DestroyingTree, AnObjectLeavingItStaysDestroyedAndIsReleasedOnItsOwn) {
    Recorder& host = Make("H");
    Recorder& child = Make("C", &host.GetTransform());
    Recorder& keeper = Make("K");
    Step();
    Ref<Recorder> handle(&child);
    host.onDestroy = [&] { child.GetTransform().SetParent(&keeper.GetTransform()); };
    Object::Destroy(&host.GetGameObject());
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(keeper.GetTransform().ChildCount(), 0);
    EXPECT_THAT(journal, ::testing::Contains("C.OnDestroy"));
}

TEST_F(DestroyingTree, SiblingsMovedOutDuringTheTeardownStillGetOnDestroy) {
    Recorder& host = Make("H");
    Recorder& first = Make("A", &host.GetTransform());
    Make("B", &host.GetTransform());
    Make("C", &host.GetTransform());
    Step();
    first.onDestroy = [&] { first.GetTransform().SetParent(nullptr); };
    Object::Destroy(&host.GetGameObject());
    journal.clear();
    Step();
    EXPECT_THAT(journal, ::testing::IsSupersetOf({"A.OnDestroy", "B.OnDestroy", "C.OnDestroy"}));
    EXPECT_TRUE(world.Roots().empty());
}

}  // namespace
}  // namespace engine
