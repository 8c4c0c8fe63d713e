/*
 * Checks how scene managers register as the single instance of their type: from their own Awake,
 * or earlier when somebody asks for the instance first. Fixture managers count their set-ups,
 * since the main rule is that a registered manager is set up once however it was found. Scenes are
 * made by builder functions, which a reload runs again, so the tests can follow an instance across
 * scenes. Captured logs show which situations are reported as errors and which pass in silence.
 */
#include "src/framework/Singleton.h"

#include <gtest/gtest.h>

#include "src/framework/GlobalObject.h"
#include "tests/framework/SceneWorld.h"
#include "tests/support/LogCapture.h"

namespace Fixtures {

// Leaves Awake to the base class, so it registers when the scene wakes it; the hook it overrides
// counts the set-ups.
class CountingManager : public Singleton<CountingManager> {
public:
    int setUps = 0;

protected:
    void AwakeSingletone() override { ++setUps; }
};

// Has its own creation handler, so it registers only through Instance().
class LazyManager : public Singleton<LazyManager> {
public:
    int setUps = 0;

protected:
    // Hides the base class's Awake, and with it the registration that would happen there.
    void Awake() override {}
    void AwakeSingletone() override { ++setUps; }
};

namespace Menus {
// Sits in a nested namespace so that the error text shows the whole path, with dots between its
// parts.
class AbsentManager : public Singleton<AbsentManager> {};
}  // namespace Menus

// Asks for the manager in its own Awake, before the manager's Awake has run.
class EarlyReader : public engine::Component {
public:
    engine::Ref<CountingManager> seen;
    // Starts at -1, so a reader whose Awake never ran is not mistaken for one that saw 0 set-ups.
    int setUpsSeen = -1;

protected:
    void Awake() override {
        seen = CountingManager::Instance();
        setUpsSeen = seen->setUps;
    }
};

}  // namespace Fixtures

namespace {

using engine::GameObject;
using engine::LogType;
using engine::Ref;
using engine::testing::LogCapture;
using Fixtures::CountingManager;

template <class T>
T& Make(const char* name, engine::Transform* parent = nullptr) {
    return GameObject::Create(name, parent).AddComponent<T>();
}

class SingletonTest : public ::testing::Test {
protected:
    // Declared before the scene, so it is already capturing while the world is built and still
    // there while the world is destroyed.
    LogCapture log;
    framework_testing::SceneWorld scene;
};

TEST_F(SingletonTest, ReadBeforeTheManagersAwakeRegistersItAndSetsItUpOnce) {
    Ref<Fixtures::EarlyReader> reader;
    Ref<CountingManager> manager;
    scene.Load([&] {
        reader = &Make<Fixtures::EarlyReader>("Reader");
        manager = &Make<CountingManager>("Manager");
    });
    EXPECT_EQ(reader->seen, manager);
    // The manager was fully set up by the time Instance() returned it, although its own Awake had
    // not yet run.
    EXPECT_EQ(reader->setUpsSeen, 1);
    EXPECT_EQ(manager->setUps, 1);  // its own Awake found itself registered
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(SingletonTest, MissingManagerIsReportedWithItsDottedNameAtEveryRead) {
    scene.Load([] {});
    EXPECT_FALSE(Fixtures::Menus::AbsentManager::Instance());
    EXPECT_FALSE(Fixtures::Menus::AbsentManager::Instance());
    // A failed search is not remembered: each of the two reads reports again.
    ASSERT_EQ(log.Count(LogType::Error), 2);
    EXPECT_EQ(log.entries[0].message,
              "Singleton of type Fixtures.Menus.AbsentManager not contains in scene");
}

TEST_F(SingletonTest, DuplicateIsReportedAndLeftUnregistered) {
    Ref<CountingManager> first, second;
    scene.Load([&] {
        first = &Make<CountingManager>("First");
        second = &Make<CountingManager>("Second");
    });
    ASSERT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(log.entries[0].message, "Dublicated singleton instance T");
    // The context points at the component that was turned away, and so at the one to remove from
    // the scene.
    EXPECT_EQ(log.entries[0].context, second.Get());
    EXPECT_EQ(CountingManager::Instance(), first);
    EXPECT_EQ(second->setUps, 0);
}

TEST_F(SingletonTest, AfterAReloadInstanceIsTheNewScenesManager) {
    Ref<CountingManager> current;
    scene.Load([&] { current = &Make<CountingManager>("Manager"); });
    // The reload runs the builder again and overwrites current, so the first scene's manager is
    // kept here to show that its reference turns empty.
    Ref<CountingManager> old = current;
    scene.Reload();
    EXPECT_FALSE(old);
    EXPECT_EQ(CountingManager::Instance(), current);
    EXPECT_EQ(current->setUps, 1);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(SingletonTest, OwnCreationHandlerRegistersOnlyThroughInstance) {
    Ref<Fixtures::LazyManager> manager;
    scene.Load([&] { manager = &Make<Fixtures::LazyManager>("Lazy"); });
    EXPECT_FALSE(Fixtures::LazyManager::InstanceIsNotNull());  // and it did not search
    EXPECT_EQ(manager->setUps, 0);
    // Instance() searches the scene, registers the manager and sets it up. The further call below
    // finds it registered and does not set it up again.
    EXPECT_EQ(Fixtures::LazyManager::Instance(), manager);
    EXPECT_TRUE(Fixtures::LazyManager::InstanceIsNotNull());
    Fixtures::LazyManager::Instance();
    EXPECT_EQ(manager->setUps, 1);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(SingletonTest, DestroyedInstanceCountsAsAbsent) {
    Ref<CountingManager> manager;
    scene.Load([&] { manager = &Make<CountingManager>("Manager"); });
    engine::Object::Destroy(&manager->GetGameObject());
    // The destruction is carried out during a frame, so the instance is checked only after a step.
    scene.Step();
    EXPECT_FALSE(CountingManager::InstanceIsNotNull());
    EXPECT_FALSE(CountingManager::Instance());
    EXPECT_TRUE(log.Contains(LogType::Error, "Fixtures.CountingManager not contains in scene"));
}

// The first load builds a persistent root holding the manager; the reload builds `copy`.
struct PersistentCase {
    const char* name;
    // Whether the reload places the second manager under a GlobalObject of its own or directly in
    // the scene.
    bool copyUnderGlobalObject;
    bool copySurvives;
};

class PersistentRoot : public SingletonTest,
                       public ::testing::WithParamInterface<PersistentCase> {};

TEST_P(PersistentRoot, ManagerUnderTheRootStaysRegisteredAndTheCopyLogsNothing) {
    Ref<CountingManager> original, copy;
    Ref<GlobalObject> root;
    bool reloaded = false;
    scene.Load([&] {
        // The same builder serves both loads and sees the flag by reference: false during Load(),
        // then true for Reload().
        if (!reloaded) {
            root = &Make<GlobalObject>("Root");
            original = &Make<CountingManager>("Manager", &root->GetTransform());
            return;
        }
        if (GetParam().copyUnderGlobalObject) {
            GlobalObject& copyRoot = Make<GlobalObject>("Root");
            copy = &Make<CountingManager>("Manager", &copyRoot.GetTransform());
        } else {
            copy = &Make<CountingManager>("Manager");
        }
    });
    reloaded = true;
    scene.Reload();
    scene.Step();  // a destroyed copy is released at the end of a frame

    EXPECT_TRUE(original);
    // The first root outlives the reload and stays the registered one, which is what keeps the
    // original manager alive.
    EXPECT_EQ(GlobalObject::instance, root);
    EXPECT_EQ(CountingManager::Instance(), original);
    EXPECT_EQ(static_cast<bool>(copy), GetParam().copySurvives);
    EXPECT_EQ(original->setUps, 1);
    // Two managers made in one scene log an error, as the duplicate test shows; a copy that meets
    // a manager kept from an earlier scene does not.
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// A copy under the second root disappears with that root. A plain copy stays alive in the scene,
// but Instance() goes on returning the original.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersistentRoot,
    ::testing::Values(PersistentCase{"CopyUnderSecondRootIsDestroyed", true, false},
                      PersistentCase{"PlainCopyStaysUnregistered", false, true}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
