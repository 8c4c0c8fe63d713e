#pragma once
// A small character for the sculpting tests, built from a template the way content builds
// one: a 22-shape face mesh on 4 vertices, the five touch zones (parts 0, 1, 3, 5, 7) with
// box colliders and done images, five face lines, a reference face, a preview maker, and the
// main camera that turns presses into zone presses. Frames step at 1/60 s.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PointerColliderEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "src/config/LevelSO.h"
#include "src/effects/LightController.h"
#include "src/framework/EventManager.h"
#include "src/game/LevelManager.h"
#include "src/sculpting/BlendInteraction.h"
#include "src/sculpting/BlendShapeController.h"
#include "src/sculpting/BlendShapeFaceAnimator.h"
#include "src/sculpting/EdgesController.h"
#include "src/sculpting/ExampleBlendShapeController.h"
#include "src/sculpting/InputController.h"
#include "src/staging/PreviewMaker.h"

namespace sculpting_testing {

constexpr float kFrame = 1.f / 60.f;
constexpr int kParts = 8;
constexpr std::array<int, 5> kZoneParts{0, 1, 3, 5, 7};
// The animator's shapes on the 22-shape mesh.
constexpr int kSmile = 17, kEyesRight = 18, kEyesLeft = 19, kBlink = 20, kSad = 21;

// Part p owns shapes 2p ("<name>W") and 2p+1 ("<name>H"); then "Win" and the five animator
// shapes. Each shape moves one vertex.
inline std::shared_ptr<engine::Mesh> MakeFaceMesh(int parts = kParts,
                                                  std::vector<std::string> extraNames = {}) {
    auto mesh = std::make_shared<engine::Mesh>("Face");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    std::vector<std::string> names;
    for (int p = 0; p < parts; ++p) {
        names.push_back("Part" + std::to_string(p) + "W");
        names.push_back("Part" + std::to_string(p) + "H");
    }
    for (const char* name : {"Win", "Smile", "EyesRight", "EyesLeft", "Blink", "Sad"}) {
        names.push_back(name);
    }
    names.insert(names.end(), extraNames.begin(), extraNames.end());
    for (size_t i = 0; i < names.size(); ++i) {
        const uint32_t vertex = static_cast<uint32_t>(i % 4);
        const engine::Vector3 delta{0.01f * static_cast<float>(i + 1), 0, 0};
        mesh->AddSparseBlendShape(names[i], std::span(&vertex, 1), std::span(&delta, 1));
    }
    return mesh;
}

// A level whose part p has targets[p]; parts missing from `targets` get (0, 0).
inline LevelSO MakeLevel(std::vector<std::pair<float, float>> targets, bool standart = false,
                         size_t entries = kParts) {
    std::vector<ConfigureBlendShape> shapes;
    for (size_t p = 0; p < entries; ++p) {
        ConfigureBlendShape shape("Part" + std::to_string(p));
        if (p < targets.size()) {
            std::tie(shape.width, shape.height) = targets[p];
        }
        shapes.push_back(shape);
    }
    return LevelSO("Test level", "", standart, std::move(shapes));
}

// The level manager without its level building: the tests build the character themselves.
class BareLevelManager : public LevelManager {
protected:
    void Awake() override {}
};

// What the end of a level tells the rest of the game.
struct EndLog {
    int finalMoveCam = 0;
    std::vector<EndGameStatus> endGame;
};

struct FaceOptions {
    std::shared_ptr<engine::Mesh> mesh = MakeFaceMesh();
    float sensitive = 0.5f;  // weight units per pixel
    int faceLines = 5;
};

class FaceTest : public ::testing::Test {
protected:
    engine::World world;
    engine::NullRenderBackend* backend = nullptr;
    engine::Camera* camera = nullptr;
    BlendShapeController* controller = nullptr;
    BlendShapeFaceAnimator* animator = nullptr;
    InputController* input = nullptr;
    engine::SkinnedMeshRenderer* face = nullptr;
    engine::SkinnedMeshRenderer* reference = nullptr;
    EdgesController* edges = nullptr;
    std::vector<BlendInteraction*> zones;  // in kZoneParts order
    std::vector<engine::GameObject*> faceLines;
    std::vector<std::shared_ptr<engine::RenderTexture>> previews;
    engine::Camera* previewCamera = nullptr;
    engine::Ref<engine::GameObject> character;
    LevelManager* levelManager = nullptr;
    LightController* light = nullptr;
    EndLog ends;

    void SetUp() override {
        EventManager::Reset();
        backend = &engine::Graphics::InstallBackend<engine::NullRenderBackend>();
        world.GetInput().SetScreen(800, 600, 0.f);
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        cameraObject.AddComponent<engine::PointerColliderEvents>();
    }
    void TearDown() override { EventManager::Reset(); }

    // The level flow's end: a level manager, a light with two presets, and a log of the
    // final camera event and the level's end. Call it before building the face, which is
    // then wired to the level manager.
    void AddLevelFlow() {
        engine::GameObject& flow = engine::GameObject::Create("Level Flow");
        levelManager = &flow.AddComponent<BareLevelManager>();
        levelManager->SetLevels({MakeLevel({}), MakeLevel({})});
        light = &flow.AddComponent<LightController>();
        light->SetLight(&flow.AddComponent<engine::Light>());
        light->SetRotation({{0, 0, 0}, {10, 0, 0}});
        light->SetColor({engine::Color::White(), engine::Color::Red()});
        light->SetIntensity({1.f, 0.5f});
        EventManager::OnFinalMoveCam().Subscribe([log = &ends] { ++log->finalMoveCam; });
        EventManager::OnEndGame().Subscribe(
            [log = &ends](EndGameStatus status) { log->endGame.push_back(status); });
    }

    // Builds the character; its Starts run in the first Step.
    // A character built before is destroyed first.
    void BuildFace(FaceOptions options = {}) {
        if (character) {
            engine::Object::Destroy(character.Get());
        }
        engine::Template characterTemplate(
            "Character", [&]() -> engine::GameObject& { return BuildCharacter(options); });
        character = &characterTemplate.Instantiate();
    }
    // Builds the character and sets up `level` on it, as the level flow does.
    void BuildAndInit(const LevelSO& level, FaceOptions options = {}) {
        BuildFace(std::move(options));
        controller->Init(level);
    }
    // Hands the face lines over and selects part 0, as the staging does, then steps once.
    void StartPlay() {
        controller->SetFaceLine(FaceLineRefs());
        controller->StartGame();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(kFrame);
        }
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f)); }

    glm::vec2 ZonePoint(int part) const {
        for (BlendInteraction* zone : zones) {
            if (zone->Index() == part) {
                const engine::Vector3 p =
                    camera->WorldToScreenPoint(zone->GetTransform().Position());
                return {p.x, p.y};
            }
        }
        ADD_FAILURE() << "no zone for part " << part;
        return {};
    }
    // Presses the zone of `part` and releases it over two frames.
    void Tap(int part) {
        world.GetInput().PointerDown(ZonePoint(part));
        Step();
        world.GetInput().PointerUp(ZonePoint(part));
        Step();
    }
    // Holds the pointer, moves it by `pixels` per frame for `frames` frames, releases it.
    void Drag(glm::vec2 pixels, int frames = 1, glm::vec2 from = {700, 100}) {
        world.GetInput().PointerDown(from);
        Step();
        for (int i = 0; i < frames; ++i) {
            from += pixels;
            world.GetInput().PointerMove(from);
            Step();
        }
        world.GetInput().PointerUp(from);
        Step();
    }

    float Weight(int shape) const { return face->GetBlendShapeWeight(shape); }
    std::pair<float, float> PartWeights(int part) const {
        return {Weight(2 * part), Weight(2 * part + 1)};
    }
    void SetPartWeights(int part, float width, float height) {
        face->SetBlendShapeWeight(2 * part, width);
        face->SetBlendShapeWeight(2 * part + 1, height);
    }
    int PreviewRenders(int texture) const {
        int count = 0;
        for (const engine::RenderCall& call : backend->Calls()) {
            const engine::RenderTexture* target =
                texture < 0 ? nullptr : previews[static_cast<size_t>(texture)].get();
            count += call.camera == previewCamera && (texture < 0 || call.target == target);
        }
        return count;
    }
    std::vector<engine::Ref<engine::GameObject>> FaceLineRefs() const {
        return {faceLines.begin(), faceLines.end()};
    }
    std::vector<bool> FaceLinesShown() const {
        std::vector<bool> shown;
        for (engine::GameObject* line : faceLines) {
            shown.push_back(line->ActiveSelf());
        }
        return shown;
    }

private:
    engine::GameObject& BuildCharacter(const FaceOptions& options) {
        engine::GameObject& root = engine::GameObject::Create("Character");
        input = &root.AddComponent<InputController>();
        animator = &root.AddComponent<BlendShapeFaceAnimator>();
        controller = &root.AddComponent<BlendShapeController>();

        engine::GameObject& faceObject = engine::GameObject::Create("Face", &root.GetTransform());
        face = &faceObject.AddComponent<engine::SkinnedMeshRenderer>();
        face->SetSharedMesh(options.mesh);
        animator->SetSkinnedMesh(face);

        engine::GameObject& cameraObject =
            engine::GameObject::Create("Preview Camera", &root.GetTransform());
        previewCamera = &cameraObject.AddComponent<engine::Camera>();
        auto& previewMaker = cameraObject.AddComponent<PreviewMaker>();
        previews = {std::make_shared<engine::RenderTexture>(64, 64),
                    std::make_shared<engine::RenderTexture>(64, 64)};
        previewMaker.SetCamera(previewCamera);
        previewMaker.SetRenderTextures(previews);

        engine::GameObject& example = engine::GameObject::Create("Reference", &root.GetTransform());
        reference = &example.AddComponent<engine::SkinnedMeshRenderer>();
        reference->SetSharedMesh(options.mesh);
        auto& exampleController = example.AddComponent<ExampleBlendShapeController>();
        exampleController.SetSkinnedMesh(reference);
        exampleController.SetPreviewMaker(&previewMaker);

        zones.clear();
        std::vector<engine::Ref<BlendInteraction>> zoneRefs;
        for (size_t i = 0; i < kZoneParts.size(); ++i) {
            engine::GameObject& zoneObject = engine::GameObject::Create(
                "Zone" + std::to_string(kZoneParts[i]), &root.GetTransform());
            zoneObject.GetTransform().SetPosition({-2.f + static_cast<float>(i), 0.f, 5.f});
            zoneObject.AddComponent<engine::BoxCollider>().SetSize({0.8f, 0.8f, 0.8f});
            auto& zone = zoneObject.AddComponent<BlendInteraction>();
            zone.SetIndex(kZoneParts[i]);
            engine::GameObject& image =
                engine::GameObject::Create("Done", &zoneObject.GetTransform());
            zone.SetImage(&image.AddComponent<engine::SpriteRenderer>());
            image.SetActive(false);
            zones.push_back(&zone);
            zoneRefs.emplace_back(&zone);
        }
        edges = &root.AddComponent<EdgesController>();
        edges->SetBlends(zoneRefs);

        faceLines.clear();
        for (int i = 0; i < options.faceLines; ++i) {
            faceLines.push_back(
                &engine::GameObject::Create("Line" + std::to_string(i), &root.GetTransform()));
        }

        controller->SetSensitive(options.sensitive);
        controller->SetSkinnedMesh(face);
        controller->SetEdgesController(edges);
        controller->SetInteractionZones(zoneRefs);
        controller->SetExampleBlendShapeController(&exampleController);
        controller->SetPreviewMaker(&previewMaker);
        controller->SetBody(&faceObject.GetTransform());
        controller->SetOutlineColor(
            engine::Gradient({{engine::Color::Red(), 0.f}, {engine::Color::Green(), 1.f}}, {}));
        if (levelManager) {  // as the level manager wires the character it builds
            controller->SetLevelEnd(
                engine::Delegate<void(EndGameStatus)>::Bind<&LevelManager::EndLevel>(levelManager));
        }
        return root;
    }
};

}  // namespace sculpting_testing
