// The showcase's hands-on tools in the world: the player body, the draggable boxes, the
// things to move, the two guns, the throw arc and the ragdoll character.

#include <string>

#include "content/ragdoll/CapsuleMesh.h"
#include "content/ragdoll/RagdollCharacter.h"
#include "content/showcase/RagdollClick.h"
#include "content/showcase/ShowcaseMeshes.h"
#include "content/showcase/ShowcaseParts.h"
#include "content/showcase/ShowcasePlayer.h"
#include "content/showcase/ShowcaseStatus.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "src/input/MovingThingController.h"
#include "src/input/RaycastAimExampleGun.h"
#include "src/input/RaycastAimInput.h"
#include "src/input/TouchObject.h"
#include "src/input/Trajectory.h"
#include "src/input/ViewportDragExampleGun.h"
#include "src/ragdoll/RigidbodyCharacterMover.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Builds the body the joystick drives and stores its transform and mover in `tools`; BuildControls
// later gives that mover its direction source, so the player has to exist before the UI.
GameObject& BuildPlayer(ShowcaseTools& tools) {
    GameObject& player = GameObject::Create(ShowcaseScene::PlayerName);
    // Half of the 1.8 height: the capsule is centred on the origin, so its lower end sits at y =
    // 0.
    player.GetTransform().SetPosition({0.f, 0.9f, -3.f});
    AddShape(player, MakeCapsuleMesh(0.4f, 1.8f, Vector3(0.f), {0.f, 1.f, 0.f}),
             SolidMaterial("Player", {0.2f, 0.75f, 0.55f, 1.f}));
    auto& collider = player.AddComponent<engine::CapsuleCollider>();
    // Radius and height repeat those of the mesh above; change both together or the visible body
    // and the physical one drift apart.
    collider.SetRadius(0.4f);
    collider.SetHeight(1.8f);
    player.AddComponent<engine::Rigidbody>();
    auto& mover = player.AddComponent<RigidbodyCharacterMover>();
    mover.SetSpeed(4.f);
    // ShowcasePlayer works on this same mover, so the mover is added and set up first.
    player.AddComponent<ShowcasePlayer>().SetMover(&mover);
    tools.player = &player.GetTransform();
    tools.mover = &mover;
    return player;
}

// Boxes the TouchController drags over the ground, each along its own axis.
void BuildDraggables() {
    struct Draggable {
        const char* name;
        Vector3 at;
        Vector3 axis;
        engine::Color color;
    };
    // y = 0.5 is half of the unit cube, which puts the underside of each box at y = 0. The axis is
    // what limits the drag: {1, 0, 0} lets DragX move along x and {0, 0, 1} lets DragZ move along
    // z.
    for (const Draggable& entry :
         {Draggable{
              ShowcaseScene::DragXName, {-3.f, 0.5f, 1.f}, {1, 0, 0}, {0.95f, 0.35f, 0.35f, 1.f}},
          Draggable{"DragZ", {-5.f, 0.5f, -1.f}, {0, 0, 1}, {0.3f, 0.5f, 0.95f, 1.f}}}) {
        GameObject& box = GameObject::Create(entry.name);
        box.GetTransform().SetPosition(entry.at);
        box.SetLayer(ShowcaseLayers::Draggable);
        box.AddComponent<engine::BoxCollider>();
        AddShape(box, MakeBoxMesh(Vector3(1.f)), SolidMaterial(entry.name, entry.color));
        auto& touch = box.AddComponent<TouchObject>();
        touch._movedVector = entry.axis;
        touch._speedMoved = 8.f;
    }
}

// Things the MovingThingController takes and moves on the ground; their origin is their base.
void BuildThings() {
    const auto material = SolidMaterial("Thing", {1.f, 0.6f, 0.2f, 1.f});
    int number = 1;
    // The counter follows the order of this list: Thing1 stands at x = 3 and Thing2 at x = 4.5.
    // ShowcaseScene::ThingName looks up "Thing1", so reordering the positions changes which one
    // the lookup finds.
    for (const Vector3 at : {Vector3(3.f, 0.f, 1.f), Vector3(4.5f, 0.f, -1.f)}) {
        GameObject& thing = GameObject::Create("Thing" + std::to_string(number++));
        thing.GetTransform().SetPosition(at);
        thing.SetLayer(ShowcaseLayers::Thing);
        auto& collider = thing.AddComponent<engine::CapsuleCollider>();
        collider.SetRadius(0.4f);
        collider.SetHeight(1.2f);
        // Half of the 1.2 height lifts the capsule so that it spans y = 0 to 1.2 above the origin.
        // The mesh below uses the same offset, which keeps the origin at the base for both.
        collider.SetCenter({0.f, 0.6f, 0.f});
        AddShape(thing, MakeCapsuleMesh(0.4f, 1.2f, {0.f, 0.6f, 0.f}, {0.f, 1.f, 0.f}), material);
    }
}

// A gun: a base post and a barrel that turns (the returned object), pointing along +z.
GameObject& BuildGun(const char* name, Vector3 at, engine::Color color) {
    GameObject& base = GameObject::Create(name);
    base.GetTransform().SetPosition(at);
    // The box is one unit high and centred at -0.5, so its top is at the object's origin, which is
    // also where the barrel pivots.
    AddShape(base, MakeBoxMesh({0.5f, 1.f, 0.5f}, {0.f, -0.5f, 0.f}),
             SolidMaterial("GunBase", {0.35f, 0.35f, 0.4f, 1.f}));
    GameObject& barrel = GameObject::Create("Barrel", &base.GetTransform());
    // The barrel is 1.4 long and centred at z = 0.7, so it runs from z = 0 to 1.4 and turns about
    // its rear end instead of its middle.
    AddShape(barrel, MakeBoxMesh({0.3f, 0.3f, 1.4f}, {0.f, 0.f, 0.7f}), SolidMaterial(name, color));
    return barrel;
}

// BuildGun returns the barrel, while the gun component belongs on the named post. Each gun
// therefore goes back up through Parent() for the post and hands the barrel to the component as
// the part to turn.
void BuildGuns() {
    GameObject& aimBarrel =
        BuildGun(ShowcaseScene::AimGunName, {-2.f, 1.2f, -5.5f}, {0.9f, 0.25f, 0.45f, 1.f});
    GameObject& aim = aimBarrel.GetTransform().Parent()->GetGameObject();
    aim.AddComponent<RaycastAimExampleGun>().gun = &aimBarrel;

    GameObject& turnBarrel =
        BuildGun(ShowcaseScene::TurnGunName, {2.f, 1.2f, -5.5f}, {0.25f, 0.55f, 0.9f, 1.f});
    GameObject& turn = turnBarrel.GetTransform().Parent()->GetGameObject();
    turn.AddComponent<ViewportDragExampleGun>().gun = &turnBarrel;
}

// Builds the arc with its marker template and the box to be thrown, and leaves both in `tools`,
// from where BuildToolButtons passes them to the action behind the Throw button.
void BuildArc(ShowcaseTools& tools) {
    // A height of twice the radius leaves no straight section, so this capsule is a sphere of
    // diameter 1.
    const auto markerMesh = MakeCapsuleMesh(0.5f, 1.f, Vector3(0.f), {0.f, 1.f, 0.f});
    const auto markerMaterial = SolidMaterial("ArcMarker", {1.f, 1.f, 1.f, 1.f});
    GameObject& object = GameObject::Create(ShowcaseScene::ArcName);
    auto& arc = object.AddComponent<Trajectory>();
    // The mesh and material are captured by value because the template makes its markers after
    // this function has returned; the markers then all use the one mesh and material made here.
    arc.TrajectoryObjectTemplate =
        engine::Template("ArcMarker", [markerMesh, markerMaterial]() -> GameObject& {
            GameObject& marker = GameObject::Create("ArcMarker");
            AddShape(marker, markerMesh, markerMaterial);
            return marker;
        });
    arc.Width = 4.f;
    arc.Height = 3.5f;
    arc.Speed = 16.f;
    GameObject& thrown = GameObject::Create(ShowcaseScene::ThrownName);
    thrown.GetTransform().SetPosition({-4.f, 0.f, 0.f});
    // The 0.6 cube is raised by 0.3, so the origin is at the middle of its underside and a
    // position on the ground rests it there.
    AddShape(thrown, MakeBoxMesh(Vector3(0.6f), {0.f, 0.3f, 0.f}),
             SolidMaterial("Thrown", {1.f, 0.82f, 0.2f, 1.f}));
    tools.arc = &arc;
    tools.thrown = &thrown;
}

void BuildRagdoll() {
    GameObject& ragdoll = RagdollCharacter::Make().Instantiate(
        {2.5f, 0.f, 3.f}, engine::Quat::Euler({0.f, 200.f, 0.f}));
    // The instance is renamed so that a lookup by ShowcaseScene::RagdollName finds it.
    ragdoll.SetName(ShowcaseScene::RagdollName);
    ragdoll.AddComponent<RagdollClick>();
}

}  // namespace

// Builds the tools in the world and connects the take and drop events to `status`. The Main Camera
// with its MovingThingController must exist already, since the result of the lookup is used
// directly. The delegates hold the address of `status`, so it must be the component living in the
// scene and not a temporary. BuildPlayer and BuildArc fill the returned struct, which
// BuildShowcaseUi then needs.
ShowcaseTools BuildShowcaseTools(ShowcaseStatus& status) {
    ShowcaseTools tools;
    BuildPlayer(tools);
    BuildDraggables();
    BuildThings();
    BuildGuns();
    BuildArc(tools);
    BuildRagdoll();
    auto& things = *GameObject::Find("Main Camera")->GetComponent<MovingThingController>();
    things.OnTakeThing +=
        engine::Delegate<void(GameObject*)>::Bind<&ShowcaseStatus::OnTakeThing>(&status);
    things.OnDropThing +=
        engine::Delegate<void(GameObject*)>::Bind<&ShowcaseStatus::OnDropThing>(&status);
    return tools;
}
