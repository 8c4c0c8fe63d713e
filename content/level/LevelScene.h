#pragma once
// The level scene, build index 0: one level of the game from the start screen to the win
// screen; every level, and every continue, loads it again.
//
//   Main Camera            tag "MainCamera": Camera, SkyGradient + GradientSky (the art
//                          asset's gradient), PointerColliderEvents (presses on the zones)
//                          MatEditorExtenshion_CameraGradient (the sky per pattern)
//   MaterialSelector, Scenery  the material patterns of content/level/LevelPatterns.h
//   Directional Light      Light
//   LightController        two presets: play starts, level won
//   Staging                HumanMoving with its anchors as children
//   GameManager            GameManager (installers, end menus through the GUIManager),
//                          LevelManager (the level list; builds the level's character),
//                          LanguageManager, CoinsManager, PurchasesManager
//   the UI of content/ui   (BuildLevelUi)
//   LevelCharacter         LevelCharacterBinding: the built character's face lines to the
//                          staging, its reference face to the play screen
//   LevelSounds            LevelSounds (the game's sounds and vibration), its AudioSources
//                          on the children Effects and Drag
//   the services of LevelDebugServices.h (analytics starter, debug console)
//   LevelFilesWatch        with --watch only, made once and kept across loads: polls the
//                          designer files (LevelSceneReload.h)

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/level/LevelPatterns.h"
#include "content/level/LevelSoundClips.h"
#include "engine/platform/TextAsset.h"

#include "src/config/LevelSO.h"
#include "src/data/ArtInstaller.h"
#include "src/data/DataInstaller.h"
#include "src/data/JsonAsset.h"
#include "src/data/OverridesInstaller.h"

namespace engine {
class World;
}
class LazyCharacterModel;

struct LevelSceneData {
    DataInstaller dataInstaller;
    ArtInstaller artInstaller;
    OverridesInstaller overridesInstaller;
    std::vector<LevelSO> levels;
    LevelPatternAssets patterns;              // <assets>/materials
    std::filesystem::path soundsFolder;       // <assets>/sounds
    std::shared_ptr<LevelSoundClips> sounds;  // from it; those still on their way read later
    // The language files the scene's LanguageManager reads; none: it reads Resources' "Lang".
    std::optional<std::vector<engine::TextAsset>> languageFiles;
};

// A character template the level scene registered, and the model it reads when first used.
struct LevelCharacter {
    std::string name;
    std::shared_ptr<LazyCharacterModel> model;
};
using LevelCharacters = std::vector<LevelCharacter>;

class LevelScene {
public:
    LevelScene() = delete;

    static constexpr int BuildIndex = 0;
    static constexpr const char* Name = "Level";

    // The source tree's assets folder, fixed at build time.
    static std::filesystem::path DefaultAssetsRoot();
    // What the world's Resources read: <assets>/Resources.
    static std::filesystem::path ResourcesRoot(const std::filesystem::path& assetsRoot);

    // The installers of <assets>/installers, the level list <assets>/levels/levels.json and
    // the sounds of <assets>/sounds (decoded here, once, unless `sounds` hands in the ones an
    // earlier Load of the same folder decoded). Throws AssetError naming the file, the field
    // and the value of bad data, engine::AudioClipError naming a bad sound file.
    static LevelSceneData Load(const std::filesystem::path& assetsRoot,
                               std::shared_ptr<LevelSoundClips> sounds = nullptr);
    // Loads the data, registers the character templates, then registers the scene with
    // `world` under BuildIndex. <assets>/characters/Character.gltf becomes the template
    // "Character"; a level whose "character" ends in ".gltf" names a file under
    // <assets>/characters, registered as a template of that name. No model is read here: a
    // template reads its file when a level first instantiates it and keeps the model for the
    // rest of the run, so a model that does not fit throws (naming its file) at that
    // instantiation. Throws AssetError for bad names (a character path leaving that folder,
    // or naming no file, names the level file and the value); nothing is registered then.
    // Returns the templates registered, the built-in first.
    //
    // With `watchFiles` the data is kept between builds by a LevelSceneReload, which an object
    // that survives scene loads polls every frame: what changed on disk is read again before
    // the next build (language files at once).
    static LevelCharacters Register(engine::World& world, const std::filesystem::path& assetsRoot,
                                    bool watchFiles = false);
    // The built-in character and one template per name of `gltfNames` (files under
    // `characters`, read when first instantiated), the built-in first.
    static LevelCharacters RegisterCharacters(const std::filesystem::path& characters,
                                              const std::vector<std::string>& gltfNames);
    // For a level list read again while the game runs: registers the templates of the glTF
    // characters the listed levels name that the current world lacks, and returns them. Throws
    // AssetError as Register does for a bad name; nothing is registered then.
    static LevelCharacters RegisterNewCharacters(const std::filesystem::path& assetsRoot);
    // The glTF file under `characters` that a level's "character" field names, or nullopt
    // when it names a registered template (the built-in one included). Throws AssetError
    // naming the field when it is neither, leaves the folder or names no file.
    static std::optional<std::filesystem::path> CharacterFile(
        const JsonField& character, const std::filesystem::path& characters);
    // Builds the scene into the current world (a scene builder).
    static void Build(const LevelSceneData& data);
};

// The level scene in `world`, from the assets under `assetsRoot` (LevelScene::Register).
void RegisterLevelScene(engine::World& world, const std::filesystem::path& assetsRoot,
                        bool watchFiles = false);
