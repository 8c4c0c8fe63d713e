#pragma once
// The showcase scene, build index 1: every template tool live in one scene, usable with mouse
// and touch and playable by a script (the app's --autoplay tour).
//
//   Main Camera          tag "MainCamera": Camera, SkyGradient with the pattern's sky
//                        (MatEditorExtenshion_CameraGradient), PointerColliderEvents (presses
//                        on the ground), MovingThingController (things on the ground plane)
//   Directional Light
//   Ground, Obstacles    box colliders with NavMeshStatic; the ground carries the
//                        TouchController of the draggable boxes
//   MaterialSelector, Scenery  the shipped pattern registry over the Floor and the Backdrop
//   Player               Rigidbody, CapsuleCollider, RigidbodyCharacterMover (the joystick),
//                        ShowcasePlayer (swipes push it; its direction is a debug line)
//   DragX, DragZ         TouchObject boxes moving along x, along z
//   Thing1, Thing2       picked and moved on the ground by the MovingThingController
//   AimGun, TurnGun      RaycastAimExampleGun, ViewportDragExampleGun
//   ThrowArc, Thrown     Trajectory and the object it carries
//   RagdollCharacter     the ragdoll template with RagdollClick
//   Bot(Clone) x 12      the bot template walking with the bot states, nickname and flag
//   GameManager          TapInput, JoystickInput, SwipeInput (ApplyInputSwitches: all on)
//   ShowcaseStatus       what the tools reported, on the report line
//   the UI of ShowcaseUi.cpp, Console, DebugLinesOverlay, RenderWarmup

#include <filesystem>
#include <memory>
#include <vector>

#include "content/bot/BotTemplate.h"
#include "engine/math/Gradient.h"
#include "src/materials/MaterialInstallerData.h"

namespace engine {
class World;
}

struct ShowcaseAssets {
    std::shared_ptr<MatEditor::MaterialInstallerData> registry;  // <assets>/materials
    std::vector<engine::Gradient> skies;                         // one per pattern
    BotAssets bots;
};

class ShowcaseScene {
public:
    ShowcaseScene() = delete;

    static constexpr int BuildIndex = 1;
    static constexpr const char* Name = "Showcase";
    static constexpr int BotCount = 12;

    // Names of what the tour and tests look up.
    static constexpr const char* PlayerName = "Player";
    static constexpr const char* RagdollName = "RagdollCharacter";
    static constexpr const char* AimGunName = "AimGun";
    static constexpr const char* TurnGunName = "TurnGun";
    static constexpr const char* ArcName = "ThrowArc";
    static constexpr const char* ThrownName = "Thrown";
    static constexpr const char* DragXName = "DragX";
    static constexpr const char* ThingName = "Thing1";

    // Throws AssetError naming the file, the field and the value of bad data (also when the
    // registry lacks the scenery's Floor or Backdrop).
    static ShowcaseAssets Load(const std::filesystem::path& assetsRoot);
    // Loads, then registers the scene with `world` under BuildIndex.
    static void Register(engine::World& world, const std::filesystem::path& assetsRoot);
    // Builds the scene into the current world (a scene builder).
    static void Build(const ShowcaseAssets& assets);
};
