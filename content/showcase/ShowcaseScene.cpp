/*
 * Loads the showcase's data once, registers the scene with the world and assembles it from the
 * part builders. Build creates the status object early because the tools, the controls and the
 * input events all report to it. The order of the later steps matters, since several look up or
 * use objects made by earlier ones.
 */
#include "content/showcase/ShowcaseScene.h"

#include <memory>
#include <string>

#include "content/bot/BotCrowdScene.h"
#include "content/materials/MaterialInstallerLoader.h"
#include "content/materials/MaterialLibrary.h"
#include "content/materials/ScenePatterns.h"
#include "content/showcase/DebugLinesOverlay.h"
#include "content/showcase/ShowcaseParts.h"
#include "content/showcase/ShowcaseStatus.h"
#include "engine/core/World.h"
#include "engine/render/RenderWarmup.h"
#include "src/data/JsonAsset.h"
#include "src/input/EnemyArrow.h"
#include "src/input/InputSwitches.h"
#include "src/input/JoystickInput.h"
#include "src/input/SwipeInput.h"
#include "src/input/TapInput.h"
#include "src/input/TouchController.h"
#include "src/input/TouchObject.h"
#include "src/materials/MaterialSelector.h"

ShowcaseAssets ShowcaseScene::Load(const std::filesystem::path& assetsRoot) {
    const std::filesystem::path folder = assetsRoot / "materials";
    const MaterialLibrary library = MaterialLibrary::Load(folder / "Materials.json");
    ShowcaseAssets assets;
    const std::filesystem::path registryFile = folder / "MaterialInstaller.json";
    // The registry comes before the sky patterns, which are read against it.
    assets.registry = LoadMaterialInstaller(registryFile, library);
    // A missing label stops the load with the file and property named, before the scene's
    // Patterned helper looks up the same labels.
    for (const char* label : {"Scenery/Floor::MeshRenderer", "Scenery/Backdrop::MeshRenderer"}) {
        if (!assets.registry->Read(label)) {
            throw AssetError(registryFile.string() + ": allProps: no property \"" + label +
                             "\" for the showcase's scenery");
        }
    }
    // Only the gradient patterns are kept from this file's data.
    assets.skies =
        LoadScenePatterns(folder / "ScenePatterns.json", *assets.registry).gradientPatterns;
    assets.bots = BotAssets::Load(assetsRoot);
    return assets;
}

void ShowcaseScene::Register(engine::World& world, const std::filesystem::path& assetsRoot) {
    // The assets are loaded at registration, so a bad file fails here and the scene is not
    // registered. The callback shares ownership, which keeps the data alive for as long as the
    // scene can be built, and each build reads the same constant copy.
    auto assets = std::make_shared<const ShowcaseAssets>(Load(assetsRoot));
    world.RegisterScene(BuildIndex, Name, [assets] { Build(*assets); });
}

void ShowcaseScene::Build(const ShowcaseAssets& assets) {
    BuildShowcaseGround(assets);
    auto& status =
        engine::GameObject::Create(ShowcaseStatus::ObjectName).AddComponent<ShowcaseStatus>();
    // The tools come before the controls, because BuildShowcaseUi wires its buttons and joystick
    // to them.
    const ShowcaseTools tools = BuildShowcaseTools(status);
    BuildBotSupport(BotCount);
    const ShowcaseUi ui = BuildShowcaseUi(status, tools);
    // Ground and MaterialSelector are found by the names BuildShowcaseGround gives them, so the
    // names must stay the same in both files.
    engine::GameObject::Find("Ground")->GetComponent<TouchController>()->DragEvent +=
        engine::Delegate<void()>::Bind<&ShowcaseStatus::OnTouchDrag>(&status);
    engine::GameObject::Find("MaterialSelector")
        ->GetComponent<MatEditor::MaterialSelector>()
        ->OnSelectedIndexChangeHandler() +=
        engine::Delegate<void(int)>::Bind<&ShowcaseStatus::OnPatternChanged>(&status);
    BuildShowcaseBots(assets.bots);
    // Goes on the object that holds the EnemyArrow, because ShowcaseBotArrows fetches it from its
    // own object in Start. The player is set here so that it is known by then.
    ui.arrows->GetGameObject().AddComponent<ShowcaseBotArrows>().SetPlayer(tools.player.Get());

    engine::GameObject& inputs = engine::GameObject::Create("GameManager");
    auto& taps = inputs.AddComponent<TapInput>();
    taps.OnTapDown += engine::Delegate<void()>::Bind<&ShowcaseStatus::OnTap>(&status);
    // The joystick comes from the finished controls, so this step has to follow BuildShowcaseUi.
    inputs.AddComponent<JoystickInput>().joystick = ui.joystick;
    inputs.AddComponent<SwipeInput>();
    SwipeInput::AddOnSwipeDetected(
        SwipeInput::OnSwipeDetectedHandler::Bind<&ShowcaseStatus::OnSwipe>(&status));
    // Taps, joystick and swipes are all on together, so one gesture may be reported by more than
    // one of them.
    ApplyInputSwitches(
        {.TapControl = true, .JoystickControl = true, .ShowJoystick = true, .SwipeControl = true});

    engine::GameObject::Create("DebugLinesOverlay").AddComponent<DebugLinesOverlay>();
    engine::GameObject::Create("RenderWarmup").AddComponent<engine::RenderWarmup>();
}
