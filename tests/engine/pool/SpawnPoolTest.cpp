/*
 * Exercises SpawnPool, which keeps despawned objects and hands them out again, and PoolManager,
 * which finds pools by name. The fixture builds a world with one pool and a coin template whose
 * instances write their lifecycle calls to a shared journal. Tests spawn and despawn through the
 * pool, then judge by object identity, by the spawned and despawned counts, and by the journal,
 * where an "Awake" stands for a newly made instance. Destruction and scene loads are followed by
 * Step before their final effects are checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

// Notes its wake-ups, to tell a reused instance from a new one.
class Lifecycle : public Component {
public:
    explicit Lifecycle(Journal& journal) : journal_(journal) {}

protected:
    void Awake() override { journal_.push_back("Awake"); }
    void OnEnable() override { journal_.push_back("OnEnable"); }
    void OnDisable() override { journal_.push_back("OnDisable"); }

private:
    Journal& journal_;
};

class Pooling : public ::testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(1.f / 60.f);
    }
    // The factory lambda runs later, whenever an instance has to be made, so it holds its own copy
    // of the name. It also holds the fixture's address, so a template must not be used after the
    // fixture is gone.
    Template MakeTemplate(const std::string& name) {
        return Template(name, [this, name]() -> GameObject& {
            GameObject& root = GameObject::Create(name);
            root.GetTransform().SetLocalPosition({0, 5, 0});  // the template's own placement
            root.AddComponent<Lifecycle>(journal);
            return root;
        });
    }

    // The order of these members matters, as they are built downwards and destroyed upwards. The
    // journal outlives the world, whose components keep a reference to it, and the world exists
    // before the pool's object is created.
    Journal journal;
    World world;
    SpawnPool& pool = GameObject::Create("Pools").AddComponent<SpawnPool>("CoinsPool");
    Template coin = MakeTemplate("Coin");
};

TEST_F(Pooling, PoolsAreFoundByName) {
    EXPECT_EQ(PoolManager::Pools("CoinsPool"), &pool);
    EXPECT_FALSE(PoolManager::Pools("Bullets"));
    SpawnPool& unnamed = GameObject::Create("Effects").AddComponent<SpawnPool>();
    EXPECT_EQ(unnamed.PoolName(), "Effects");  // takes its object's name
    EXPECT_EQ(PoolManager::Pools("Effects"), &unnamed);

    Object::Destroy(&pool.GetGameObject());
    EXPECT_FALSE(PoolManager::Pools("CoinsPool"));  // at once, not only after the frame
    Step();
    EXPECT_FALSE(PoolManager::Pools("CoinsPool"));
}

TEST_F(Pooling, DespawnedInstancesAreReusedWarm) {
    GameObject& first = pool.Spawn(coin);
    EXPECT_TRUE(first.ActiveInHierarchy());
    EXPECT_TRUE(pool.IsSpawned(first));
    first.GetTransform().SetLocalPosition({40, 40, 0});  // it flew somewhere
    EXPECT_TRUE(pool.Despawn(first));
    EXPECT_FALSE(first.ActiveSelf());
    // A despawned instance moves back under the pool, so it no longer depends on the object it was
    // spawned under.
    EXPECT_EQ(first.GetTransform().Parent(), &pool.GetTransform());
    EXPECT_EQ(pool.DespawnedCount(coin), 1);

    Transform& screen = GameObject::Create("Screen").GetTransform();
    GameObject& again = pool.Spawn(coin, &screen);
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.ActiveInHierarchy());
    EXPECT_EQ(again.GetTransform().Parent(), &screen);
    EXPECT_EQ(again.GetTransform().LocalPosition(), Vector3(0, 5, 0));  // placed afresh
    // The first spawn gives "Awake" and "OnEnable", the despawn "OnDisable", and the second spawn
    // just "OnEnable". A second "Awake" would mean that a new instance was built.
    EXPECT_THAT(journal, ElementsAre("Awake", "OnEnable", "OnDisable", "OnEnable"));
    EXPECT_EQ(pool.SpawnedCount(coin), 1);
    EXPECT_EQ(pool.DespawnedCount(coin), 0);
}

TEST_F(Pooling, TemplatesKeepTheirOwnInstances) {
    Template gem = MakeTemplate("Gem");
    GameObject& coinInstance = pool.Spawn(coin);
    pool.Despawn(coinInstance);
    // The idle coin must not be handed out for a gem, although both templates build the same
    // components. The position passed here takes the place of the template's own (0, 5, 0).
    GameObject& gemInstance = pool.Spawn(gem, Vector3(1, 2, 3), Quaternion(1, 0, 0, 0));
    EXPECT_NE(&gemInstance, &coinInstance);
    EXPECT_EQ(gemInstance.GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(pool.DespawnedCount(coin), 1);
    EXPECT_EQ(pool.SpawnedCount(gem), 1);
}

TEST_F(Pooling, PreloadedInstancesServeTheFirstSpawns) {
    pool.Preload(coin, 3);
    // Preload fills up to a number instead of adding to it: 3 and then 2 leaves 3 idle instances,
    // not 5.
    pool.Preload(coin, 2);  // already holds enough
    EXPECT_EQ(pool.DespawnedCount(coin), 3);
    auto awakes = [&] { return std::count(journal.begin(), journal.end(), "Awake"); };
    EXPECT_EQ(awakes(), 3);
    std::vector<GameObject*> spawned;
    for (int i = 0; i < 3; ++i) {
        spawned.push_back(&pool.Spawn(coin));
    }
    EXPECT_EQ(awakes(), 3);  // nothing new was made
    EXPECT_EQ(pool.SpawnedCount(coin), 3);
    EXPECT_NE(spawned[0], spawned[1]);
    // No idle instance is left by now, so the pool makes a fourth one instead of failing.
    pool.Spawn(coin);
    EXPECT_EQ(awakes(), 4);
    EXPECT_EQ(pool.SpawnedCount(coin), 4);
}

TEST_F(Pooling, ForeignOrRepeatedDespawnIsRefused) {
    testing::LogCapture log;
    GameObject& stranger = GameObject::Create("Stranger");
    EXPECT_FALSE(pool.Despawn(stranger));
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "SpawnPool CoinsPool cannot despawn Stranger: it was not spawned by "
                             "this pool"));
    EXPECT_TRUE(stranger.ActiveSelf());

    GameObject& instance = pool.Spawn(coin);
    pool.Despawn(instance);
    EXPECT_FALSE(pool.Despawn(instance));
    EXPECT_TRUE(log.Contains(LogType::Error, "Coin(Clone): it was already despawned"));
    // The count stays at 1. If the repeated call had stored the instance twice, two later spawns
    // could receive the same object.
    EXPECT_EQ(pool.DespawnedCount(coin), 1);
}

TEST_F(Pooling, DestroyedInstancesLeaveThePool) {
    GameObject& instance = pool.Spawn(coin);
    // The instance is destroyed directly, without Despawn. The pool has to drop it from its
    // spawned count and must not offer it again.
    Object::Destroy(&instance);
    Step();
    EXPECT_EQ(pool.SpawnedCount(coin), 0);
    GameObject& fresh = pool.Spawn(coin);
    EXPECT_TRUE(fresh.ActiveInHierarchy());
    EXPECT_EQ(pool.SpawnedCount(coin), 1);
}

TEST_F(Pooling, EmptyTemplateIsAnError) {
    EXPECT_THROW(pool.Spawn(Template()), std::invalid_argument);
    EXPECT_THROW(pool.Preload(Template(), 1), std::invalid_argument);
}

// Gives a spawned instance back when its effect goes away, as the coin effect does: the
// instance leaves (or joins) a tree that is being destroyed.
class GiveBackOnDisable : public Component {
public:
    // These are filled in after AddComponent. The pool and the template are plain pointers and
    // must stay alive until OnDisable has run, while the Ref turns false once its object is gone.
    SpawnPool* pool = nullptr;
    Ref<GameObject> instance;
    const Template* source = nullptr;
    bool spawnToo = false;

protected:
    void OnDisable() override {
        // The give-back comes before the spawn, so a pool that treated the instance as idle would
        // hand the dying object straight out again.
        if (instance)
            pool->Despawn(*instance);
        if (spawnToo)
            pool->Spawn(*source, &GetTransform());  // joins this destroying tree
    }
};

TEST_F(Pooling, AnInstanceGivenBackDuringItsTreesTeardownIsReleasedNotReused) {
    GameObject& effect = GameObject::Create("Effect");
    // Spawning under the effect makes the instance part of the tree that is destroyed below.
    GameObject& instance = pool.Spawn(coin, &effect.GetTransform());
    auto& giver = effect.AddComponent<GiveBackOnDisable>();
    giver.pool = &pool;
    giver.instance = &instance;
    giver.source = &coin;
    giver.spawnToo = true;
    Ref<GameObject> handle(&instance);
    Step();
    Object::Destroy(&effect);
    Step(2);
    // The instance died with the effect although it was given back, and the next check shows that
    // nothing was left under the pool either.
    EXPECT_FALSE(handle);
    EXPECT_EQ(pool.GetTransform().ChildCount(), 0);
    GameObject& next = pool.Spawn(coin);
    EXPECT_FALSE(next.IsDestroying());
    EXPECT_TRUE(next.ActiveInHierarchy());
}

// Here the pool itself belongs to the scene being left, so the give-back and the extra spawn
// happen while the pool is going away too. The preloaded instances make sure that it holds idle
// objects at that moment.
TEST_F(Pooling, GivingBackDuringASceneLoadLeavesNothingOfTheOldScene) {
    world.RegisterScene(0, "Old", [this] {
        SpawnPool& scenePool = GameObject::Create("ScenePool").AddComponent<SpawnPool>("Scene");
        GameObject& effect = GameObject::Create("Effect");
        auto& giver = effect.AddComponent<GiveBackOnDisable>();
        giver.pool = &scenePool;
        giver.source = &coin;
        giver.spawnToo = true;
        scenePool.Preload(coin, 3);
    });
    world.RegisterScene(1, "New", [] { GameObject::Create("Next"); });
    world.LoadScene(0);
    Step(2);
    // The scene is built inside a callback, so its component has to be looked up afterwards. The
    // two frames before this give the load time to finish.
    auto* giver = FindObjectOfType<GiveBackOnDisable>();
    ASSERT_NE(giver, nullptr);
    giver->instance = &giver->pool->Spawn(coin, &giver->GetTransform());
    world.LoadScene(1);
    Step(2);
    EXPECT_EQ(GameObject::Find("Effect"), nullptr);
    EXPECT_EQ(GameObject::Find("ScenePool"), nullptr);
    EXPECT_FALSE(PoolManager::Pools("Scene"));
}

}  // namespace
}  // namespace engine
