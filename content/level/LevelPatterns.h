#pragma once
// The level's looks: a registry of material patterns (assets/materials) over the scenery's
// backdrop and floor and the character's clothing, a sky gradient per pattern, and a pattern
// choice per level, so the look changes from level to level.
//
//   Scenery              Backdrop (a strip behind the character) and Floor, each with a
//                        MeshRenderer and a MaterialSetter (WhenCreated), registered with the
//                        selector
//   MaterialSelector     the selector over the registry, and the level's
//                        MatEditorExtenshion_LevelPatternSelector (it picks before the first frame)
//   on the camera        MatEditorExtenshion_CameraGradient over its SkyGradient
//   the character's Body a MaterialSetter (BeforeFirstFrame): it takes the level's pattern
//                        right after the level pattern selector has picked it

#include <filesystem>
#include <memory>

#include "content/materials/ScenePatterns.h"
#include "src/data/JsonAsset.h"
#include "src/materials/MaterialInstallerData.h"

namespace engine {
class GameObject;
}

struct LevelPatternAssets {
    std::shared_ptr<MatEditor::MaterialInstallerData> registry;
    ScenePatterns scene;
};

class LevelPatterns {
public:
    LevelPatterns() = delete;

    static constexpr const char* ClothingObject = "Body";

    // <assets>/materials: Materials.json, MaterialInstaller.json, ScenePatterns.json. Throws
    // AssetError for bad data, also when the registry lacks the scenery's labels. With
    // `faults`, every fault of the three files is kept there, and the assets are for the
    // report only (the registry may be null, the choices empty).
    static LevelPatternAssets Load(const std::filesystem::path& assetsRoot,
                                   AssetFaults* faults = nullptr);
    // Builds the scenery, the selector with the choice for level `level` (from 0), and the
    // sky switch on `camera`. Call it before the objects that set up the character, so the
    // pattern is picked before the clothing's setter applies itself.
    static void Build(const LevelPatternAssets& assets, int level, engine::GameObject& camera);
    // Gives the character's clothing (its child "Body") a setter when the registry holds its
    // label; otherwise the character keeps its own materials.
    static void Dress(engine::GameObject& character);
};
