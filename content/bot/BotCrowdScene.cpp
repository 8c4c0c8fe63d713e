/*
 * Lays out a crowd of bots in the current world, ready to walk on a box of ground under one
 * camera. The crowd builder sets the navigation limits first, then makes the ground and camera,
 * then calls the support builder, and stamps the bots last. That order matters: a bot's builder
 * looks up the labels' canvas by name, and a bot built before the canvas exists gets no name
 * label.
 */
#include "content/bot/BotCrowdScene.h"

#include <cmath>

#include "content/bot/BotTemplate.h"
#include "content/uikit/UiPalette.h"
#include "engine/math/Quat.h"
#include "engine/navigation/NavMeshStatic.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "src/bots/NickManager.h"

void BuildBotSupport(int count) {
    engine::RectTransform& labels =
        engine::RectTransform::CreateObject(BotTemplate::LabelsCanvasName);
    labels.GetGameObject().AddComponent<engine::Canvas>();
    labels.GetGameObject().AddComponent<engine::CanvasScaler>().SetReferenceResolution(
        UiPalette::ReferenceResolution);
    labels.GetTransform().ReserveChildren(count);

    engine::GameObject::Create("NickManager")
        .AddComponent<NickManager>()
        .SetDataInstaller(std::make_shared<const DataInstaller>());
}

void BuildBotCrowdScene(const BotCrowdOptions& options) {
    engine::NavMeshSettings settings;
    // The limit is only ever raised: a count below the default keeps the default.
    settings.maxAgents = std::max(settings.maxAgents, options.count);
    engine::NavMeshWorld::Current().SetSettings(settings);

    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.GetTransform().SetPosition({0.f, -0.5f, 0.f});
    ground.AddComponent<engine::BoxCollider>().SetSize(
        {options.groundSize, 1.f, options.groundSize});
    ground.AddComponent<engine::NavMeshStatic>();

    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    // With the default ground of 60 this is (0, 36, -36), looking down at 45 degrees.
    camera.GetTransform().SetPosition({0.f, options.groundSize * 0.6f, -options.groundSize * 0.6f});
    camera.GetTransform().LookAt({0.f, 0.f, 0.f});
    camera.AddComponent<engine::Camera>();

    BuildBotSupport(options.count);

    const engine::Template bot = BotTemplate::Make(BotAssets::Load(options.assetsRoot));
    // The smallest square grid that holds them all: 20 bots give 5 columns, an origin of -4 and x
    // from -4 to 4, with z filling four rows from -4 to 2. A count of 0 gives 0 columns, but the
    // loop that divides by them then never runs.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(options.count))));
    const float origin = -0.5f * options.spacing * static_cast<float>(columns - 1);
    for (int i = 0; i < options.count; ++i) {
        const engine::Vector3 at(origin + options.spacing * static_cast<float>(i % columns), 0.f,
                                 origin + options.spacing * static_cast<float>(i / columns));
        bot.Instantiate(at, engine::Quat::Identity());
    }
}
