/*
 * Loads the material patterns and applies them to a level in two stages. Load reads the material
 * library, then the registry that refers to it, then the scene patterns checked against that
 * registry. Build creates the selector, the scenery and the camera's gradient from those assets
 * while the scene is being made. Dress runs later, once a character exists, and reaches the
 * registry through the selector that Build set up.
 */
#include "content/level/LevelPatterns.h"

#include <string>
#include <vector>

#include "content/materials/MaterialInstallerLoader.h"
#include "content/materials/MaterialLibrary.h"
#include "engine/core/Engine.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyGradient.h"
#include "src/data/JsonAsset.h"
#include "src/materials/MatEditorExtenshion_CameraGradient.h"
#include "src/materials/MatEditorExtenshion_LevelPatternSelector.h"
#include "src/materials/MaterialSelector.h"
#include "src/materials/MaterialSetter.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using MatEditor::InitializeMode;
using MatEditor::MaterialSetter;

constexpr const char* kSceneryRoot = "Scenery";
constexpr const char* kBackdrop = "Backdrop";
constexpr const char* kFloor = "Floor";

// A flat rectangle from `origin` along `u` and `v`, lit from the side of `normal`.
std::shared_ptr<engine::Mesh> Quad(std::string name, Vector3 origin, Vector3 u, Vector3 v,
                                   Vector3 normal) {
    // Corners run origin, +u, +u+v, +v, and the two triangles share the diagonal from origin to
    // origin+u+v. The normal is not derived from u and v; both callers pass one that points
    // against u x v, for instance -z for a backdrop with u along +x and v along +y.
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->SetVertices({origin, origin + u, origin + u + v, origin + v});
    mesh->SetNormals({normal, normal, normal, normal});
    mesh->SetUv({{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// For the backdrop this gives "Scenery/Backdrop::MeshRenderer", the label the registry must hold.
std::string SceneryLabel(const char* object) {
    return std::string(kSceneryRoot) + "/" + object + "::MeshRenderer";
}

// The registration the scene keeps for a setter: its renderers, label and property index.
void Register(MaterialSetter& setter, const MatEditor::MaterialInstallerData& registry) {
    setter.CaptureRenderers();
    // The index can be negative when the registry lacks the label; Dress relies on that, while
    // Load has already checked the scenery's labels.
    setter.SetIndex(registry.ReadPropertyIndex(registry.Read(setter.Lable())));
}

MaterialSetter& BuildScenery(engine::Transform& root, const char* name,
                             std::shared_ptr<engine::Mesh> mesh,
                             const MatEditor::MaterialInstallerData& registry) {
    GameObject& object = GameObject::Create(name, &root);
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
    // Gets no materials here, as the pattern supplies them. It must exist before Register captures
    // the setter's renderers.
    object.AddComponent<engine::MeshRenderer>();
    auto& setter = object.AddComponent<MaterialSetter>(InitializeMode::WhenCreated);
    Register(setter, registry);
    return setter;
}

}  // namespace

LevelPatternAssets LevelPatterns::Load(const std::filesystem::path& assetsRoot,
                                       AssetFaults* faults) {
    const std::filesystem::path folder = assetsRoot / "materials";
    const MaterialLibrary library = MaterialLibrary::Load(folder / "Materials.json", faults);
    LevelPatternAssets assets;
    const std::filesystem::path registryFile = folder / "MaterialInstaller.json";
    assets.registry = LoadMaterialInstaller(registryFile, library, faults);
    // Each label is checked in its own ReadChecked call, so one missing label does not hide the
    // other when faults are collected. A null registry is passed over.
    for (const char* object : {kBackdrop, kFloor}) {
        ReadChecked(faults, [&] {
            if (assets.registry && !assets.registry->Read(SceneryLabel(object))) {
                throw AssetError(registryFile.string() + ": allProps: no property \"" +
                                 SceneryLabel(object) + "\" for the level's scenery");
            }
        });
    }
    assets.scene = LoadScenePatterns(folder / "ScenePatterns.json", assets.registry.get(), faults);
    return assets;
}

// Needs assets from a Load without faults, because the registry is dereferenced, and a camera that
// already carries its SkyGradient.
void LevelPatterns::Build(const LevelPatternAssets& assets, int level, GameObject& camera) {
    GameObject& selectorObject = GameObject::Create("MaterialSelector");
    auto& selector = selectorObject.AddComponent<MatEditor::MaterialSelector>();
    selector.SetData(assets.registry);
    const LevelPatternChoice& choice = assets.scene.ForLevel(level);
    auto& levelSelector = selectorObject.AddComponent<MatEditorExtenshion_LevelPatternSelector>();
    levelSelector.SetSupportedPatternsIndexes(choice.supportedPatternsIndexes);
    levelSelector.SetForcePatternIndex(choice.forcePatternIndex);

    engine::Transform& scenery = GameObject::Create(kSceneryRoot).GetTransform();
    const Vector3 up{0.f, 1.f, 0.f};
    // The strip spans x from -9 to 9 and y from 0 to 1.6 at z = 7. The floor runs from z = -5 over
    // 12 units to that same z = 7, so the two meet without a gap.
    MaterialSetter& backdrop = BuildScenery(
        scenery, kBackdrop,
        Quad(kBackdrop, {-9.f, 0.f, 7.f}, {18.f, 0.f, 0.f}, {0.f, 1.6f, 0.f}, {0.f, 0.f, -1.f}),
        *assets.registry);
    MaterialSetter& floor = BuildScenery(
        scenery, kFloor, Quad(kFloor, {-9.f, 0.f, -5.f}, {18.f, 0.f, 0.f}, {0.f, 0.f, 12.f}, up),
        *assets.registry);
    // Lists the scenery's setters alone; the clothing's setter is added later, in Dress.
    selector.SetSetters({&backdrop, &floor});

    auto& gradient = camera.AddComponent<MatEditorExtenshion_CameraGradient>();
    gradient.SetGradientPatterns(assets.scene.gradientPatterns);
    gradient.SetGradCam(camera.GetComponent<engine::SkyGradient>());
}

void LevelPatterns::Dress(GameObject& character) {
    const engine::Ref<MatEditor::MaterialSelector> selector = MatEditor::MaterialSelector::Self();
    // Without a selector or its registry there is no pattern to take, so the character keeps its
    // own materials.
    if (!selector || !selector->Data()) {
        return;
    }
    // Looks at direct children only and stops after the first one that has both the clothing's
    // name and a renderer.
    for (engine::Transform* child : character.GetTransform().Children()) {
        GameObject& body = child->GetGameObject();
        if (body.Name() != ClothingObject || !body.GetComponent<engine::Renderer>()) {
            continue;
        }
        // Applies itself in its Start, which comes after the level pattern selector's.
        auto& setter = body.AddComponent<MaterialSetter>(InitializeMode::BeforeFirstFrame);
        Register(setter, *selector->Data());
        if (setter.Index() < 0) {
            engine::Object::Destroy(&setter);  // a character the registry does not know
        }
        return;
    }
}
