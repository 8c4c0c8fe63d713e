// Scene effects: a sky gradient behind the scene (GradientSky hands it to the camera's
// SkyGradient), a light stepped through presets (LightController, tweened over a second), a
// spinning box (RotateObject) and a shine sweeping over a banner (FlareAnimation).

#include "content/showcase/ShowcaseMeshes.h"
#include "content/uikit/UiFactory.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SkyGradient.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "examples/common/Example.h"
#include "examples/common/ExampleStage.h"
#include "src/effects/FlareAnimation.h"
#include "src/effects/GradientSky.h"
#include "src/effects/LightController.h"
#include "src/effects/RotateObject.h"

namespace {

using engine::Color;
using engine::Vector3;

// Finds the controller through its singleton, so the button needs no pointer to it; BuildLight has
// to have added the component before a click arrives.
void NextLight() {
    LightController::Instance()->NextSettingsState();  // the first step waits 1.5 s
}

void BuildSky(engine::GameObject& camera) {
    camera.AddComponent<engine::SkyGradient>();
    // The first list holds colours and the second opacities, each paired with its place from 0 to
    // 1; both opacities are 1, so the gradient is opaque throughout.
    camera.AddComponent<GradientSky>().SetGradient(
        engine::Gradient({{{0.55f, 0.78f, 0.98f, 1.f}, 0.f}, {{0.98f, 0.85f, 0.92f, 1.f}, 1.f}},
                         {{1.f, 0.f}, {1.f, 1.f}}));
}

void BuildLight() {
    engine::Light& light = examples::MakeLight();
    auto& presets = light.GetGameObject().AddComponent<LightController>();
    presets.SetLight(&light);
    // The three lists run in parallel: entry 0 of each makes up one preset (rotation 30, 60, 0, a
    // warm colour, intensity 0.8) and entry 1 the next, so a new preset needs an entry in each
    // list.
    presets.SetRotation({{30.f, 60.f, 0.f}, {10.f, 120.f, 0.f}});  // dusk, then a low sun
    presets.SetColor({{1.f, 0.7f, 0.5f, 1.f}, {0.6f, 0.6f, 1.f, 1.f}});
    presets.SetIntensity({0.8f, 0.4f});
}

void BuildBanner(engine::Transform& canvas) {
    engine::RectTransform& banner = UiFactory::Element("Banner", canvas, {0.5f, 1.f}, {0.5f, 1.f},
                                                       {0.f, -120.f}, {560.f, 120.f});
    UiFactory::AddImage(banner, UiPalette::Accent);
    examples::Label(banner.GetTransform(), "Title", {0.f, 0.f}, "Scene effects",
                    UiPalette::HeadingSize)
        .SetColor(UiPalette::LightText);
    engine::RectTransform& shine = UiFactory::Element("Shine", banner.GetTransform(), {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, {-300.f, 0.f}, {40.f, 120.f});
    UiFactory::AddImage(shine, {1.f, 1.f, 1.f, 0.5f});
    auto& flare = shine.GetGameObject().AddComponent<FlareAnimation>();
    // The banner is 560 wide and the shine 40, so at -300 the shine covers -320 to -280 and just
    // touches the left edge from outside; at 300 it has just passed the right one.
    flare.SetStartPosX(-300.f);
    flare.SetEndPosX(300.f);
    flare.SetAnimationTime(0.8f);
    flare.SetAnimationDelayTime(0.5f);
}

void Build() {
    engine::Camera& camera = examples::MakeCamera({0.f, 3.f, -6.f}, {0.f, 1.f, 0.f});
    BuildSky(camera.GetGameObject());
    BuildLight();

    engine::GameObject& box = engine::GameObject::Create("Spinner");
    // The same point the camera looks at, which keeps the box in the middle of the view; 1.5 units
    // high, it spans 0.25 to 1.75.
    box.GetTransform().SetPosition({0.f, 1.f, 0.f});
    AddShape(box, MakeBoxMesh(Vector3(1.5f)), SolidMaterial("Spinner", UiPalette::Gold));
    auto& spin = box.AddComponent<RotateObject>();
    spin.SetRotateVector({0.f, 1.f, 0.f});
    spin.SetRotateSpeed(90.f);  // degrees per second

    // The plain canvas, as a backdrop would cover the 3D scene.
    engine::Transform& canvas = examples::MakeCanvas();
    BuildBanner(canvas);
    examples::Button(canvas, "LightButton", {0.f, -520.f}, "Next light", UiPalette::Positive)
        .OnClick() += engine::Delegate<void()>(&NextLight);
}

}  // namespace

// No resources folder is passed, so that field stays null and ResourcesRoot falls back to
// Resources under the example's folder.
FACESCULPT_EXAMPLE(EffectsExample, "effects", Build);
