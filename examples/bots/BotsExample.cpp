// Navigation bots: a crowd of "Bot" template instances on a navigation mesh built from the
// ground and its obstacles; they idle until play starts (the Start button raises
// EventManager::OnStartGame), then walk about by their state graph, around the obstacles and
// each other, each with its name label.
//
// The navigation mesh is built with the scene from every NavMeshStatic collider; the bots'
// states are read from bots/BotStates.json.

#include <cmath>

#include "content/bot/BotCrowdScene.h"
#include "content/bot/BotTemplate.h"
#include "content/showcase/ShowcaseMeshes.h"
#include "engine/core/Engine.h"
#include "engine/math/Quat.h"
#include "engine/navigation/NavMeshStatic.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "examples/common/Example.h"
#include "examples/common/ExampleStage.h"
#include "src/framework/EventManager.h"

namespace {

using engine::Vector3;

constexpr int kBots = 10;

void Walkable(const char* name, Vector3 at, Vector3 size, engine::Color color) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.GetTransform().SetPosition(at);
    AddShape(object, MakeBoxMesh(size), SolidMaterial(name, color));
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    object.AddComponent<engine::NavMeshStatic>();
}

void StartPlay() {
    EventManager::OnStartGame().Invoke();
}

void Build() {
    engine::NavMeshSettings settings;
    settings.maxAgents = kBots;
    engine::NavMeshWorld::Current().SetSettings(settings);
    examples::MakeCamera({0.f, 22.f, -16.f}, {0.f, 0.f, 1.f});
    examples::MakeLight();
    Walkable("Ground", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f}, UiPalette::Track);
    Walkable("Wall", {0.f, 1.f, 2.f}, {8.f, 2.f, 1.f}, UiPalette::Neutral);
    Walkable("Pillar", {-5.f, 1.f, -4.f}, {2.f, 2.f, 2.f}, UiPalette::Neutral);

    BuildBotSupport(kBots);  // the name labels' canvas and the nicknames
    const engine::Template bot = BotTemplate::Make(BotAssets::Load(BotAssets::SourceAssetsRoot()));
    for (int i = 0; i < kBots; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kBots;
        bot.Instantiate({6.f * std::cos(angle), 0.f, 6.f * std::sin(angle)},
                        engine::Quat::Identity());
    }

    engine::Transform& canvas = examples::MakeCanvas();
    examples::Button(canvas, "Start", {0.f, -520.f}, "Start", UiPalette::Accent).OnClick() +=
        engine::Delegate<void()>(&StartPlay);
}

}  // namespace

// The labels' flags are sprites of the template's resources.
FACESCULPT_EXAMPLE(BotsExample, "bots", Build, TEMPLATE_ASSETS "/Resources");
