// The showcase's stage: camera, light, the walkable ground with its obstacles, and the
// pattern scenery (Scenery/Floor, Scenery/Backdrop) whose looks the pattern buttons switch.

#include "content/showcase/ShowcaseMeshes.h"
#include "content/showcase/ShowcaseParts.h"
#include "engine/navigation/NavMeshStatic.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PointerColliderEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SkyGradient.h"
#include "src/input/MovingThingController.h"
#include "src/input/TouchController.h"
#include "src/input/TouchObject.h"
#include "src/materials/MatEditorExtenshion_CameraGradient.h"
#include "src/materials/MaterialSelector.h"
#include "src/materials/MaterialSetter.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Side of the square stage. The ground collider, the floor and the backdrop all take it, so their
// edges stay together at 18 units from the centre.
constexpr float kGroundSize = 36.f;

GameObject& BuildCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition({0.f, 15.f, -15.f});
    object.GetTransform().LookAt({0.f, 0.f, 1.5f});
    object.AddComponent<engine::Camera>().SetFieldOfView(55.f);
    object.AddComponent<engine::SkyGradient>();
    // Masks hold one bit per layer, not the layer's number: layer 8 becomes 256. Passing the bare
    // number would select other layers.
    object.AddComponent<engine::PointerColliderEvents>().SetEventMask(1 << ShowcaseLayers::Ground);
    // Objects on the Thing layer are the ones picked up, and the Ground layer is the plane they
    // move over.
    auto& things = object.AddComponent<MovingThingController>();
    things.thingsLayer = 1 << ShowcaseLayers::Thing;
    things.movingPlaneLayer = 1 << ShowcaseLayers::Ground;
    return object;
}

void BuildLight() {
    GameObject& object = GameObject::Create("Directional Light");
    object.GetTransform().SetLocalEulerAngles({50.f, -30.f, 0.f});
    auto& light = object.AddComponent<engine::Light>();
    light.SetColor({1.f, 0.96f, 0.9f, 1.f});
    light.SetIntensity(1.1f);
}

// Makes the physical half of a box: a collider and a navigation mark, with nothing visible. The
// position is the box's centre, so a box standing on the ground needs a y of half its height.
GameObject& StaticBox(const char* name, Vector3 at, Vector3 size) {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition(at);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    object.AddComponent<engine::NavMeshStatic>();
    return object;
}

void BuildObstacles() {
    const auto material = SolidMaterial("Obstacle", {0.55f, 0.5f, 0.68f, 1.f});
    struct Obstacle {
        Vector3 at;
        Vector3 size;
    };
    // Each box is 2 high with its centre at y 1, so it stands on the ground at y 0. The first
    // spans x from -7.5 to -4.5 and z from 5.5 to 6.5.
    for (const Obstacle& obstacle :
         {Obstacle{{-6.f, 1.f, 6.f}, {3.f, 2.f, 1.f}}, Obstacle{{5.5f, 1.f, 7.f}, {1.f, 2.f, 4.f}},
          Obstacle{{0.f, 1.f, 11.f}, {6.f, 2.f, 1.f}}, Obstacle{{-9.f, 1.f, -3.f}, {1.f, 2.f, 3.f}},
          Obstacle{{9.f, 1.f, -6.f}, {2.f, 2.f, 2.f}}}) {
        GameObject& object = StaticBox("Obstacle", obstacle.at, obstacle.size);
        // The mesh takes the collider's size, so what is seen matches what blocks the way. One
        // material is shared by all the obstacles.
        AddShape(object, MakeBoxMesh(obstacle.size), material);
    }
}

// A setter registered as the scene saves it: renderers, label, property index.
MatEditor::MaterialSetter& Patterned(GameObject& object,
                                     const MatEditor::MaterialInstallerData& registry) {
    auto& setter = object.AddComponent<MatEditor::MaterialSetter>();
    setter.CaptureRenderers();
    // The setter's label is the key into the registry, and the index found there ties the setter
    // to its property. ShowcaseScene::Load has already checked that both scenery labels exist.
    setter.SetIndex(registry.ReadPropertyIndex(registry.Read(setter.Lable())));
    return setter;
}

void BuildScenery(const ShowcaseAssets& assets, GameObject& camera) {
    auto& selector =
        GameObject::Create("MaterialSelector").AddComponent<MatEditor::MaterialSelector>();
    selector.SetData(assets.registry);
    engine::Transform& scenery = GameObject::Create("Scenery").GetTransform();

    // The object names and their parent match the labels Load checks, such as
    // Scenery/Floor::MeshRenderer, so a rename has to be made in both places.
    GameObject& floor = GameObject::Create("Floor", &scenery);
    // The slab is 0.2 thick and centred at -0.1, which puts its top at y 0, level with the ground
    // collider. No material is given here because the patterns supply the look.
    AddShape(floor, MakeBoxMesh({kGroundSize, 0.2f, kGroundSize}, {0.f, -0.1f, 0.f}), {});
    GameObject& backdrop = GameObject::Create("Backdrop", &scenery);
    // Stands on the ground at the far edge, from y 0 to 3 and centred on z 18. It has no collider.
    AddShape(backdrop, MakeBoxMesh({kGroundSize, 3.f, 0.4f}, {0.f, 1.5f, kGroundSize * 0.5f}), {});
    selector.SetSetters(
        {&Patterned(floor, *assets.registry), &Patterned(backdrop, *assets.registry)});

    auto& sky = camera.AddComponent<MatEditorExtenshion_CameraGradient>();
    sky.SetGradientPatterns(assets.skies);
    // Uses the gradient that BuildCamera put on the same object, so the camera has to be built
    // first.
    sky.SetGradCam(camera.GetComponent<engine::SkyGradient>());
}

}  // namespace

// Sets the navigation limits before any bot exists, with room for as many agents as there are
// bots, then builds the stage from the camera up.
void BuildShowcaseGround(const ShowcaseAssets& assets) {
    engine::NavMeshSettings settings;
    settings.maxAgents = ShowcaseScene::BotCount;
    engine::NavMeshWorld::Current().SetSettings(settings);

    GameObject& camera = BuildCamera();
    BuildLight();
    // One unit thick and centred at -0.5, so the walkable top is at y 0. This box is invisible;
    // the Floor slab is what the camera shows. ShowcaseScene::Build later finds it by the name
    // Ground.
    GameObject& ground = StaticBox("Ground", {0.f, -0.5f, 0.f}, {kGroundSize, 1.f, kGroundSize});
    ground.SetLayer(ShowcaseLayers::Ground);
    auto& drag = ground.AddComponent<TouchController>();  // the ground is the touch area and zone
    drag._layerTouchZone = 1 << ShowcaseLayers::Ground;
    drag._layerTouchObject = 1 << ShowcaseLayers::Draggable;
    drag.SetAllowed(true);
    BuildObstacles();
    BuildScenery(assets, camera);
}
