// Touch: drag the red box over the ground with a finger (TouchController and TouchObject),
// steer the green body with the on-screen joystick (JoystickInput), and count the presses of
// the screen (TapInput).
//
// The camera's PointerColliderEvents sends a press over the ground's collider to the ground's
// TouchController, which picks the TouchObject under the pointer and glides it after the
// pointer while it is held.

#include <string>

#include "content/showcase/ShowcaseMeshes.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PointerColliderEvents.h"
#include "engine/render/Camera.h"
#include "engine/ui/FixedJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "examples/common/Example.h"
#include "examples/common/ExampleStage.h"
#include "src/input/JoystickInput.h"
#include "src/input/TapInput.h"
#include "src/input/TouchController.h"
#include "src/input/TouchObject.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kGroundLayer = 8;
constexpr int kDraggableLayer = 9;

// Moves its object over the ground in the joystick's direction.
class JoystickWalker : public engine::Component {
protected:
    void Update() override {
        const engine::Vector2 input = JoystickInput::Instance()->Direction();
        GetTransform().SetPosition(GetTransform().Position() + Vector3(input.x, 0.f, input.y) *
                                                                   4.f * engine::Time::DeltaTime());
    }
};

class TapCounter : public engine::Component {
public:
    engine::Ref<engine::TextLabel> label;
    void OnTap() { label->SetText("Taps: " + std::to_string(++taps_)); }

private:
    int taps_ = 0;
};

GameObject& Shape(const char* name, Vector3 at, Vector3 size, engine::Color color) {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition(at);
    AddShape(object, MakeBoxMesh(size), SolidMaterial(name, color));
    return object;
}

void Build() {
    examples::MakeCamera({0.f, 12.f, -8.f}, {0.f, 0.f, 0.f})
        .GetGameObject()
        .AddComponent<engine::PointerColliderEvents>()
        .SetEventMask(1 << kGroundLayer);
    examples::MakeLight();

    GameObject& ground = Shape("Ground", {0.f, -0.5f, 0.f}, {12.f, 1.f, 12.f}, UiPalette::Track);
    ground.SetLayer(kGroundLayer);
    ground.AddComponent<engine::BoxCollider>().SetSize({12.f, 1.f, 12.f});
    auto& drag = ground.AddComponent<TouchController>();
    drag._layerTouchZone = 1 << kGroundLayer;
    drag._layerTouchObject = 1 << kDraggableLayer;
    drag.SetAllowed(true);

    GameObject& box = Shape("DragBox", {-2.f, 0.5f, 0.f}, Vector3(1.f), UiPalette::Accent);
    box.SetLayer(kDraggableLayer);
    box.AddComponent<engine::BoxCollider>();
    auto& touch = box.AddComponent<TouchObject>();
    touch._movedVector = {1.f, 0.f, 1.f};  // over the ground, at its height
    touch._speedMoved = 10.f;

    Shape("Walker", {2.f, 0.5f, 0.f}, Vector3(1.f), UiPalette::Positive)
        .AddComponent<JoystickWalker>();

    engine::Transform& canvas = examples::MakeCanvas();
    engine::FixedJoystick& joystick =
        engine::FixedJoystick::CreateObject("Joystick", &canvas, {240.f, 240.f});
    auto& rect = *joystick.GetGameObject().GetComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    rect.SetAnchoredPosition({0.f, 200.f});
    joystick.GetGameObject().GetComponent<engine::Image>()->SetColor({0.f, 0.f, 0.f, 0.3f});

    GameObject& input = GameObject::Create("Input");
    input.AddComponent<JoystickInput>().joystick = &joystick;
    auto& counter = input.AddComponent<TapCounter>();
    counter.label = &examples::Label(canvas, "Taps", {0.f, 500.f}, "Taps: 0");
    counter.label->SetColor(UiPalette::LightText);
    input.AddComponent<TapInput>().OnTapDown +=
        engine::Delegate<void()>::Bind<&TapCounter::OnTap>(&counter);
}

}  // namespace

FACESCULPT_EXAMPLE(TouchExample, "touch", Build);
