#pragma once
// The shipped level scene on a 720 x 1280 screen, played headless at 1/60 s through the
// engine's input only, with the recording null backend, over an empty in-memory store (or a
// given file). The
// player's moves are the helpers below: taps, zone presses, drags.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/character_template/CharacterRig.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/framework/EventManager.h"
#include "src/game/LevelManager.h"
#include "src/sculpting/BlendInteraction.h"
#include "src/sculpting/BlendShapeController.h"
#include "tests/content/level/FaceScreenBox.h"
#include "tests/support/LogCapture.h"

namespace level_test {

inline engine::WorldOptions SceneOptions(uint64_t seed, std::string prefsPath = {}) {
    engine::WorldOptions options;
    options.prefsPath = std::move(prefsPath);
    options.resourcesRoot = LevelScene::ResourcesRoot(LevelScene::DefaultAssetsRoot()).string();
    options.seed = seed;
    return options;
}

class LevelScenePlayer {
public:
    static constexpr float kStep = 1.f / 60.f;
    static constexpr int kScreenWidth = 720;
    static constexpr int kScreenHeight = 1280;
    // Covered by the start screen's tap-to-start area only.
    static constexpr engine::Vector2 kOpenArea{360.f, 700.f};

    // Plays level `level` of the list (the stored "CurrentLevel"), with the store in memory or
    // in the file `prefsPath`.
    explicit LevelScenePlayer(uint64_t seed = 7, int level = 0, std::string prefsPath = {})
        : world(SceneOptions(seed, std::move(prefsPath))) {
        if (level != 0) {
            world.GetPrefs().SetInt("CurrentLevel", level);
        }
        EventManager::Reset();
        backend = &engine::Graphics::InstallBackend<engine::NullRenderBackend>();
        world.SetRenderCallback(engine::Graphics::RenderFrame);
        world.GetInput().SetScreen(kScreenWidth, kScreenHeight, 0.f);
        RegisterLevelScene(world, LevelScene::DefaultAssetsRoot());
        world.LoadScene(LevelScene::BuildIndex);
        Step(2);  // built at the end of the first frame, started in the second
    }
    ~LevelScenePlayer() { EventManager::Reset(); }
    LevelScenePlayer(const LevelScenePlayer&) = delete;
    LevelScenePlayer& operator=(const LevelScenePlayer&) = delete;

    // ---- time
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(kStep);
            if (onFrame) {
                onFrame();
            }
        }
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.f))); }
    // Steps until `done` holds, for at most `seconds`; false when it never did.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    // ---- the player
    void Tap(engine::Vector2 at) {
        world.GetInput().PointerDown(at);
        Step();
        world.GetInput().PointerUp(at);
        Step();
    }
    void TapButton(std::string_view name) {
        engine::GameObject* button = engine::GameObject::Find(name);
        ASSERT_NE(button, nullptr) << name;
        const engine::Rect rect = button->GetComponent<engine::RectTransform>()->ScreenRect();
        Tap(rect.Center());
    }
    // Taps the start area and waits until the staging has laid the character down, the
    // camera has arrived over the face and part 0 is selected.
    void StartLevel() {
        Tap(kOpenArea);
        ASSERT_TRUE(StepUntil([this] { return Controller().IsActive(); }, 4.f));
        StepSeconds(1.f);  // the camera's last turn over the face
    }

    // Presses the zone of `part` and drags, in `frames` moves, to where the working values
    // meet the part's targets; then lets go.
    void SculptPart(int part, int frames = 30) {
        const engine::Vector2 start = ZoneOnScreen(part);
        world.GetInput().PointerDown(start);
        Step();
        BlendShapeController& controller = Controller();
        const BlendShape& selected = controller.CurrentBlendShapes().at(static_cast<size_t>(part));
        const float perPixel = controller.Sensitive();
        const engine::Vector2 drag{(selected.EndWidthValue() - controller.InputWidth()) /
                                       (perPixel * static_cast<float>(selected.InversionW())),
                                   (selected.EndHeightValue() - controller.InputHeight()) /
                                       (perPixel * static_cast<float>(selected.InversionH()))};
        for (int i = 1; i <= frames; ++i) {
            world.GetInput().PointerMove(start + drag * (static_cast<float>(i) / frames));
            Step();
        }
        world.GetInput().PointerUp(start + drag);
        Step();
    }

    // ---- what the player sees
    const CharacterRigParts& Rig() const {
        return LevelManager::Instance()->Character()->GetComponent<CharacterRig>()->Parts();
    }
    BlendShapeController& Controller() const { return *Rig().controller; }
    engine::SkinnedMeshRenderer& Face() const { return *Rig().face; }
    // A point of the zone of `part` that a press reaches: the centre, or off to a side when
    // a zone in front covers the centre (the ears' zone lies behind the others).
    engine::Vector2 ZoneOnScreen(int part) const {
        for (const engine::Ref<BlendInteraction>& zone : Rig().zones) {
            if (zone->Index() != part) {
                continue;
            }
            const engine::Camera& camera = *engine::Camera::Main();
            const engine::Bounds bounds = zone->GetComponent<engine::BoxCollider>()->Bounds();
            for (float side : {0.f, 0.8f, -0.8f}) {
                const engine::Vector3 point =
                    bounds.center + engine::Vector3(side * bounds.extents.x, 0.f, 0.f);
                const engine::Vector3 screen = camera.WorldToScreenPoint(point);
                engine::RaycastHit hit;
                if (engine::Physics::Raycast(camera.ScreenPointToRay(screen), hit) &&
                    &hit.collider->GetGameObject() == &zone->GetGameObject()) {
                    return {screen.x, screen.y};
                }
            }
        }
        ADD_FAILURE() << "no zone a press reaches for part " << part;
        return {};
    }

    engine::Rect FaceOnScreen(bool& inFront) const { return FaceScreenBox(Face(), inFront); }

    engine::testing::LogCapture log;  // first: it hears the whole scene
    engine::World world;
    engine::NullRenderBackend* backend = nullptr;
    std::function<void()> onFrame;  // after every step
};

class LevelSceneFixture : public ::testing::Test, public LevelScenePlayer {};

}  // namespace level_test
