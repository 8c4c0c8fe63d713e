#include "content/level/LevelScene.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/character/LazyCharacterModel.h"
#include "content/character_template/CharacterTemplate.h"
#include "content/level/LevelCharacterBinding.h"
#include "content/level/LevelDebugServices.h"
#include "content/level/LevelFilesWatch.h"
#include "content/level/LevelSceneReload.h"
#include "content/level/LevelSounds.h"
#include "content/ui/LevelUi.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/PointerColliderEvents.h"
#include "engine/render/Render.h"
#include "engine/render/RenderWarmup.h"
#include "engine/ui/Button.h"
#include "src/config/ConfigLoader.h"
#include "src/data/JsonAsset.h"
#include "src/economy/CoinsManager.h"
#include "src/economy/ImprovementBuyButton.h"
#include "src/economy/PurchasesManager.h"
#include "src/effects/GradientSky.h"
#include "src/effects/LightController.h"
#include "src/framework/PrefsKeys.h"
#include "src/game/GameManager.h"
#include "src/game/LevelManager.h"
#include "src/localization/LanguageManager.h"
#include "src/staging/HumanMoving.h"
#include "src/staging/ScreenResolution.h"
#include "src/ui/menus/GUIManager.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The stage. The character stands facing the camera (it looks along -z), steps back and
// lies on its back where it stood, the head towards +z and the face up under the camera,
// where the staging's flight in aims (the head point's end, (0.4, 0.52, -1.2625)). Every
// anchor shares x = 0.4, so the whole flight is a tilt and a dolly in one vertical plane and
// the head never drifts sideways out of a narrow screen. The camera starts far and high
// enough that the standing head stays in view while the look-at already turns down towards
// the bed, and it ends a little short of the head point so that the look-at and the final
// turn agree (no half turn at the end).
constexpr Vector3 kSitPosition{0.4f, 0.f, -2.68f};
constexpr Vector3 kPreLayPosition{0.4f, 0.149f, -1.8f};
constexpr Vector3 kLayPosition{0.4f, 0.35f, -2.68f};
constexpr Vector3 kLayRotation{90.f, 0.f, 0.f};
constexpr Vector3 kStartCameraPosition{0.4f, 2.1f, -4.7f};
constexpr Vector3 kStartCameraRotation{18.f, 0.f, 0.f};
constexpr Vector3 kLayCameraPosition{0.4f, 1.25f, -1.3f};
constexpr Vector3 kLayCameraRotation{90.f, 0.f, 0.f};  // looking down, the head at the top
// Far beyond the character: the flight's look-at starts this far along the camera's view, so
// it turns down gently.
constexpr Vector3 kHeadPointStart{0.4f, 1.42f, 0.f};

Transform& Anchor(std::string name, Transform& parent, Vector3 position, Vector3 rotation = {}) {
    Transform& anchor = GameObject::Create(std::move(name), &parent).GetTransform();
    anchor.SetPosition(position);
    anchor.SetEulerAngles(rotation);
    return anchor;
}

GameObject& BuildCamera(const ArtInstaller& art) {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition(kStartCameraPosition);
    object.GetTransform().SetEulerAngles(kStartCameraRotation);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.f);
    camera.SetNearClipPlane(0.05f);
    camera.SetCullingMask(~(1 << CharacterTemplate::ReferenceLayer));
    object.AddComponent<engine::SkyGradient>();
    object.AddComponent<GradientSky>().SetGradient(art.GradientSky);
    object.AddComponent<engine::PointerColliderEvents>();
    return object;
}

// Preset 0 when play starts: a clear working light; preset 1 when the level is won: warm
// and bright.
void BuildLight() {
    GameObject& object = GameObject::Create("Directional Light");
    object.GetTransform().SetLocalEulerAngles({50.f, -30.f, 0.f});
    auto& light = object.AddComponent<engine::Light>();
    light.SetColor({1.f, 0.95f, 0.88f, 1.f});
    light.SetIntensity(0.9f);

    auto& controller = GameObject::Create("LightController").AddComponent<LightController>();
    controller.SetLight(&light);
    controller.SetRotation({{40.f, -20.f, 0.f}, {30.f, 35.f, 0.f}});
    controller.SetColor({{1.f, 0.98f, 0.95f, 1.f}, {1.f, 0.86f, 0.7f, 1.f}});
    controller.SetIntensity({1.1f, 1.3f});
}

HumanMoving& BuildStaging() {
    GameObject& object = GameObject::Create("Staging");
    Transform& stage = object.GetTransform();
    HumanMoving::Anchors anchors;
    anchors.stayPosition = &Anchor("StayPosition", stage, kSitPosition);
    anchors.sitPosition = &Anchor("SitPosition", stage, kSitPosition);
    anchors.preLayPosition = &Anchor("PreLayPosition", stage, kPreLayPosition);
    anchors.layPosition = &Anchor("LayPosition", stage, kLayPosition, kLayRotation);
    anchors.startCameraPosition =
        &Anchor("StartCameraPosition", stage, kStartCameraPosition, kStartCameraRotation);
    anchors.layCameraPosition =
        &Anchor("LayCameraPosition", stage, kLayCameraPosition, kLayCameraRotation);
    anchors.headPoint = &Anchor("HeadPoint", stage, kHeadPointStart);
    auto& humanMoving = object.AddComponent<HumanMoving>();
    humanMoving.SetAnchors(anchors);
    return humanMoving;
}

void BuildManagers(const LevelSceneData& data, HumanMoving& humanMoving) {
    GameObject& object = GameObject::Create("GameManager");
    auto& game = object.AddComponent<GameManager>();
    game.dataInstaller = data.dataInstaller;
    game.artInstaller = data.artInstaller;
    game.overridesInstaller = data.overridesInstaller;
    game.SetMenuOpener(
        [](std::string_view menuName, bool select) { Menus::GUIManager::Open(menuName, select); });
    auto& levelManager = object.AddComponent<LevelManager>();
    levelManager.SetLevels(data.levels);
    levelManager.SetHumanMoving(&humanMoving);
    auto& language = object.AddComponent<LanguageManager>();
    language.SetOverridesInstaller(data.overridesInstaller);
    language.SetArtInstaller(data.artInstaller);
    if (data.languageFiles) {
        language.SetLanguageFiles(*data.languageFiles);
    }
    object.AddComponent<CoinsManager>();
    object.AddComponent<PurchasesManager>();
}

engine::AudioSource& AddSource(std::string name, Transform& parent) {
    return GameObject::Create(std::move(name), &parent).AddComponent<engine::AudioSource>();
}

// After the level's character: the sounds hook to its zones and its controller when they wake.
void BuildSounds(const LevelSoundClips& clips, const LevelUi& ui) {
    GameObject& object = GameObject::Create("LevelSounds");
    LevelSounds::Wiring wiring;
    engine::AudioSource& effects = AddSource("Effects", object.GetTransform());
    effects.SetVolume(LevelSounds::EffectsVolume);
    wiring.effects = &effects;
    engine::AudioSource& drag = AddSource("Drag", object.GetTransform());
    drag.SetClip(clips.drag);
    drag.SetLoop(true);
    wiring.drag = &drag;
    wiring.soundToggle = ui.soundToggle;
    wiring.vibrationToggle = ui.vibrationToggle;
    wiring.clickButtons = {ui.doubleButton, ui.noThanksButton, ui.continueButton,
                           ui.loseNextButton};
    for (const engine::Ref<ImprovementBuyButton>& buy : ui.improvementButtons) {
        wiring.purchaseButtons.push_back(buy->GetComponent<engine::Button>());
    }
    auto& sounds = object.AddComponent<LevelSounds>();
    sounds.SetClips(clips);
    sounds.SetWiring(std::move(wiring));
}

bool NamesGltfFile(std::string_view character) {
    return character.ends_with(".gltf");
}

// A file inside the characters folder: neither absolute nor climbing out with "..".
bool StaysInCharacters(const std::filesystem::path& file) {
    if (file.is_absolute() || file.has_root_name()) {
        return false;
    }
    return std::none_of(file.begin(), file.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

// The glTF files the listed levels name as their character, each once, in list order. The
// list and its levels have passed LoadLevelList; they are read again for the field to blame.
std::vector<std::string> GltfCharacterNames(const std::filesystem::path& levelList) {
    AssetFaults warnedOnLoad;  // keys given twice, logged by LoadLevelList already
    const JsonDocument list(levelList, &warnedOnLoad);
    const std::filesystem::path characters = levelList.parent_path().parent_path() / "characters";
    std::vector<std::string> names;
    for (const std::string& file : list.Root().Member("levels").Strings()) {
        const JsonDocument level(levelList.parent_path() / file, &warnedOnLoad);
        const JsonField character = level.Root().Member("character");
        const std::string name = character.String();
        if (LevelScene::CharacterFile(character, characters) &&
            std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}

void RegisterTemplates(const LevelCharacters& characters) {
    for (const LevelCharacter& character : characters) {
        engine::TemplateLibrary::Register(CharacterTemplate::Make(character.model, character.name));
    }
}

}  // namespace

std::filesystem::path LevelScene::DefaultAssetsRoot() {
    return FACESCULPT_ASSETS_DIR;
}

std::filesystem::path LevelScene::ResourcesRoot(const std::filesystem::path& assetsRoot) {
    return assetsRoot / "Resources";
}

std::optional<std::filesystem::path> LevelScene::CharacterFile(
    const JsonField& character, const std::filesystem::path& characters) {
    const std::string name = character.String();
    if (!NamesGltfFile(name)) {
        if (name != CharacterTemplate::Name && !engine::TemplateLibrary::Find(name)) {
            character.Fail(
                "expected a .gltf file in assets/characters or a registered character template");
        }
        return std::nullopt;
    }
    if (!StaysInCharacters(name)) {
        character.Fail("expected a glTF file inside assets/characters");
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(characters / name, error)) {
        character.Fail("expected a glTF file that exists: there is no " +
                       (characters / name).string());
    }
    return characters / name;
}

LevelSceneData LevelScene::Load(const std::filesystem::path& assetsRoot,
                                std::shared_ptr<LevelSoundClips> sounds) {
    const std::filesystem::path installers = assetsRoot / "installers";
    LevelSceneData data;
    data.dataInstaller = LoadDataInstaller(installers / "DataInstaller.json");
    data.artInstaller = LoadArtInstaller(installers / "ArtInstaller.json");
    data.overridesInstaller = LoadOverridesInstaller(installers / "OverridesInstaller.json");
    data.levels = LoadLevelList(assetsRoot / "levels" / "levels.json");
    data.patterns = LevelPatterns::Load(assetsRoot);
    data.soundsFolder = assetsRoot / "sounds";
    data.sounds = sounds
                      ? std::move(sounds)
                      : std::make_shared<LevelSoundClips>(LevelSoundClips::Load(data.soundsFolder));
    return data;
}

LevelCharacters LevelScene::Register(engine::World& world, const std::filesystem::path& assetsRoot,
                                     bool watchFiles) {
    LevelSceneData loaded = Load(assetsRoot);
    // Every name is checked before any template is registered, so a bad one registers nothing.
    LevelCharacters made = RegisterCharacters(
        assetsRoot / "characters", GltfCharacterNames(assetsRoot / "levels" / "levels.json"));
    if (watchFiles) {
        auto reload = std::make_shared<LevelSceneReload>(assetsRoot, std::move(loaded));
        LevelFilesWatch::Create(reload);
        world.RegisterScene(BuildIndex, Name, [reload] {
            reload->ReloadChanged();
            Build(reload->Data());
        });
    } else {
        auto data = std::make_shared<const LevelSceneData>(std::move(loaded));
        world.RegisterScene(BuildIndex, Name, [data] { Build(*data); });
    }
    return made;
}

LevelCharacters LevelScene::RegisterCharacters(const std::filesystem::path& characters,
                                               const std::vector<std::string>& gltfNames) {
    // The models are read when a level first instantiates them.
    LevelCharacters made{{CharacterTemplate::Name,
                          std::make_shared<LazyCharacterModel>(characters / "Character.gltf")}};
    for (const std::string& name : gltfNames) {
        made.push_back({name, std::make_shared<LazyCharacterModel>(characters / name)});
    }
    RegisterTemplates(made);
    return made;
}

LevelCharacters LevelScene::RegisterNewCharacters(const std::filesystem::path& assetsRoot) {
    const std::filesystem::path characters = assetsRoot / "characters";
    LevelCharacters made;
    for (const std::string& name : GltfCharacterNames(assetsRoot / "levels" / "levels.json")) {
        if (!engine::TemplateLibrary::Find(name)) {
            made.push_back({name, std::make_shared<LazyCharacterModel>(characters / name)});
        }
    }
    RegisterTemplates(made);
    return made;
}

void LevelScene::Build(const LevelSceneData& data) {
    GameObject& camera = BuildCamera(data.artInstaller);
    LevelPatterns::Build(
        data.patterns, engine::World::Current().GetPrefs().GetInt(PrefsKeys::CurrentLevel), camera);
    BuildLight();
    HumanMoving& humanMoving = BuildStaging();
    BuildManagers(data, humanMoving);
    const LevelUi ui = BuildLevelUi(data.artInstaller);
    auto& binding = GameObject::Create("LevelCharacter").AddComponent<LevelCharacterBinding>();
    binding.SetHumanMoving(&humanMoving);
    binding.SetReferencePreview(ui.referenceFacePreview);
    data.sounds->LoadArrived(data.soundsFolder);
    BuildSounds(*data.sounds, ui);
    GameObject::Create("ScreenResolution").AddComponent<ScreenResolution>();
    BuildLevelDebugServices(data.dataInstaller);
    // Last: it wakes after everything above, and the backend makes what the scene will draw.
    GameObject::Create("RenderWarmup").AddComponent<engine::RenderWarmup>();
}

void RegisterLevelScene(engine::World& world, const std::filesystem::path& assetsRoot,
                        bool watchFiles) {
    LevelScene::Register(world, assetsRoot, watchFiles);
}
