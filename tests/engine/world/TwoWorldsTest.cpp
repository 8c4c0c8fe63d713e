// Two worlds in one process: each keeps its own templates, pools, immediate GUI, render
// backend, temporary render textures and named textures while they step in turn, and one goes
// while the other plays on. Which world is current changes only explicitly and never dangles.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/gui/Gui.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Tells which world's template built an object.
class Label : public Component {
public:
    std::string text;
};

// A GUI window of its own, counting the frames it was laid out in.
class Drawer : public Component {
public:
    int frames = 0;

protected:
    void OnEnable() override {
        ImmediateGui::OnGui().Add(Delegate<void()>::Bind<&Drawer::Draw>(this));
    }
    void OnDisable() override {
        ImmediateGui::OnGui().Remove(Delegate<void()>::Bind<&Drawer::Draw>(this));
    }

private:
    void Draw() {
        ++frames;
        Gui::BeginWindow(1, "Drawer", x_, y_, 100.f, 50.f, 20.f, 1.f);
        Gui::EndWindow();
    }

    float x_ = 10.f;
    float y_ = 10.f;
};

// What one world is given, under the same names in both: a template "Coin", a pool "Coins", a
// GUI drawer, a camera into a temporary render texture, and that texture named "Preview".
struct Populated {
    NullRenderBackend* backend = nullptr;
    Ref<SpawnPool> pool;
    Ref<Drawer> drawer;
    std::shared_ptr<RenderTexture> target;
};

Populated Populate(World& world, const std::string& label) {
    const WorldScope scope(world);
    Populated made;
    made.backend = &Graphics::InstallBackend<NullRenderBackend>();
    TemplateLibrary::Register(Template("Coin", [label]() -> GameObject& {
        GameObject& coin = GameObject::Create("Coin");
        coin.AddComponent<Label>().text = label;
        return coin;
    }));
    made.pool = &GameObject::Create("Pool").AddComponent<SpawnPool>("Coins");
    made.drawer = &GameObject::Create("Drawer").AddComponent<Drawer>();
    made.target = RenderTexture::GetTemporary(16, 16);
    GameObject::Create("Camera").AddComponent<Camera>().SetTargetTexture(made.target);
    Graphics::SetNamedTexture("Preview", made.target);
    ImmediateGui& gui = world.Service<ImmediateGui>();
    world.GetInput().SetScreen(kWidth, kHeight, 0.f);
    world.SetRenderCallback([&gui] {
        Graphics::RenderFrame();
        gui.Frame(kWidth, kHeight);
    });
    return made;
}

// Checks, inside `world`, that what it finds by name is its own and that it drew `frames`
// frames through its own backend and GUI.
void ExpectOwn(World& world, const Populated& own, const std::string& label, int frames) {
    SCOPED_TRACE(label);
    const WorldScope scope(world);
    const Template* coin = TemplateLibrary::Find("Coin");
    ASSERT_NE(coin, nullptr);
    ASSERT_EQ(PoolManager::Pools("Coins"), own.pool);
    GameObject& spawned = own.pool->Spawn(*coin);
    EXPECT_EQ(spawned.GetComponent<Label>()->text, label);
    EXPECT_TRUE(own.pool->Despawn(spawned));

    EXPECT_EQ(Graphics::FindNamedTexture("Preview"), own.target);
    EXPECT_EQ(&Graphics::Backend(), own.backend);
    ASSERT_EQ(own.backend->Calls().size(), static_cast<size_t>(frames));
    for (const RenderCall& pass : own.backend->Calls()) {
        EXPECT_EQ(pass.target, own.target.get());
    }

    ASSERT_EQ(ImmediateGui::Current(), &world.Service<ImmediateGui>());
    EXPECT_EQ(own.drawer->frames, frames);
    EXPECT_EQ(ImmediateGui::Current()->WindowRects().size(), 1u);
}

void StepBoth(World& a, World& b, int frames) {
    for (int i = 0; i < frames; ++i) {
        a.Step(kStep);
        b.Step(kStep);
    }
}

TEST(TwoWorlds, EachKeepsItsOwnServicesAndOneGoesWhileTheOtherPlaysOn) {
    World a;
    auto b = std::make_unique<World>();
    const Populated inA = Populate(a, "A");
    const Populated inB = Populate(*b, "B");
    StepBoth(a, *b, 3);
    ExpectOwn(a, inA, "A", 3);
    ExpectOwn(*b, inB, "B", 3);

    // A temporary texture given back in one world is never handed out in the other.
    {
        const WorldScope scope(a);
        RenderTexture::ReleaseTemporary(inA.target);
    }
    {
        const WorldScope scope(*b);
        EXPECT_NE(RenderTexture::GetTemporary(16, 16), inA.target);
    }
    {
        const WorldScope scope(a);
        EXPECT_EQ(RenderTexture::GetTemporary(16, 16), inA.target);
    }

    b.reset();
    ASSERT_EQ(&World::Current(), &a);
    for (int i = 0; i < 3; ++i) {
        a.Step(kStep);
    }
    ExpectOwn(a, inA, "A", 6);
}

// Records whether its own world was current when it was destroyed.
class TeardownWitness : public Component {
public:
    bool* sawItsWorld = nullptr;

protected:
    void OnDestroy() override { *sawItsWorld = &World::Current() == &GetWorld(); }
};

TEST(TwoWorlds, TheCurrentWorldChangesOnlyExplicitlyAndNeverDangles) {
    World a;
    EXPECT_EQ(&World::Current(), &a);
    bool sawItsWorld = false;
    {
        World b;
        EXPECT_EQ(&World::Current(), &b) << "a new world is current";
        GameObject::Create("Witness").AddComponent<TeardownWitness>().sawItsWorld = &sawItsWorld;
        a.Step(kStep);
        EXPECT_EQ(&World::Current(), &b) << "a step gives the world before back";
        {
            const WorldScope scope(a);
            EXPECT_EQ(&World::Current(), &a);
        }
        EXPECT_EQ(&World::Current(), &b) << "a scope gives the world before back";
        a.MakeCurrent();
    }
    EXPECT_TRUE(sawItsWorld) << "a world's teardown runs with that world current";
    EXPECT_EQ(&World::Current(), &a) << "destroying another world keeps the current one";

    auto c = std::make_unique<World>();
    auto d = std::make_unique<World>();
    d.reset();
    EXPECT_EQ(&World::Current(), c.get()) << "the last live world made follows the current one";
    {
        const WorldScope scope(a);
        const WorldScope inner(*c);
        c.reset();
        EXPECT_EQ(&World::Current(), &a) << "the last live world follows the destroyed one";
    }
    EXPECT_EQ(&World::Current(), &a) << "a scope never restores a destroyed world";
}

}  // namespace
}  // namespace engine
