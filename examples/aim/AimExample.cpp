// Aiming: press or drag anywhere to turn the gun towards the point under the finger
// (RaycastAimInput), throw the yellow box along the arc (Trajectory), and follow the targets
// beyond the screen's edges with arrows (EnemyArrow).

#include "content/showcase/ShowcaseMeshes.h"
#include "content/uikit/UiFactory.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "examples/common/Example.h"
#include "examples/common/ExampleStage.h"
#include "src/input/Arrow.h"
#include "src/input/EnemyArrow.h"
#include "src/input/RaycastAimExampleGun.h"
#include "src/input/RaycastAimInput.h"
#include "src/input/Trajectory.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kGroundLayer = 8;

GameObject& Shape(const char* name, Vector3 at, Vector3 size, engine::Color color,
                  engine::Transform* parent = nullptr, Vector3 centre = Vector3(0.f)) {
    GameObject& object = GameObject::Create(name, parent);
    object.GetTransform().SetLocalPosition(at);
    AddShape(object, MakeBoxMesh(size, centre), SolidMaterial(name, color));
    return object;
}

// Throws the box along the arc, once it has landed from the last throw.
class Thrower : public engine::Component {
public:
    engine::Ref<Trajectory> arc;
    engine::Ref<GameObject> box;
    engine::Ref<engine::TextLabel> label;

    void Throw() {
        if (!flying_) {
            arc->MovingObject = box;
            label->SetText("In the air");
            flying_ = true;
        }
    }

protected:
    void Update() override {
        if (flying_ && !arc->MovingObject) {  // the arc lets go at its last marker
            label->SetText("Landed");
            flying_ = false;
        }
    }

private:
    bool flying_ = false;
};

// Arrows to the targets, added before the first frame: an arrow takes the main camera.
class TargetArrows : public engine::Component {
public:
    engine::Ref<engine::Transform> player;

protected:
    void Start() override {
        auto& arrows = *GetComponent<EnemyArrow>();
        for (const Vector3 at :
             {Vector3(-30.f, 1.f, 4.f), Vector3(30.f, 1.f, 8.f), Vector3(3.f, 1.f, 3.f)}) {
            GameObject& target = Shape("Target", at, Vector3(1.f), UiPalette::Accent);
            arrows.AddArrow(&target.GetTransform(), player.Get(), UiPalette::Accent);
        }
    }
};

engine::Template ArrowTemplate() {
    return engine::Template("Arrow", []() -> GameObject& {
        engine::RectTransform& arrow = engine::RectTransform::CreateObject("Arrow");
        arrow.SetSizeDelta({60.f, 20.f});  // Arrow turns it from +x
        arrow.GetGameObject().AddComponent<Arrow>().image =
            &UiFactory::AddImage(arrow, engine::Color::White());
        return arrow.GetGameObject();
    });
}

void Build() {
    examples::MakeCamera({0.f, 7.f, -14.f}, {0.f, 1.5f, 2.f});
    examples::MakeLight();
    GameObject& ground = Shape("Ground", {0.f, -0.5f, 4.f}, {20.f, 1.f, 20.f}, UiPalette::Track);
    ground.SetLayer(kGroundLayer);
    ground.AddComponent<engine::BoxCollider>().SetSize({20.f, 1.f, 20.f});

    GameObject& gun = Shape("Gun", {0.f, 1.f, -5.f}, {0.6f, 0.6f, 0.6f}, UiPalette::Neutral);
    // The barrel turns; at its base's origin, so it aims along the camera's ray.
    gun.AddComponent<RaycastAimExampleGun>().gun =
        &Shape("Barrel", Vector3(0.f), {0.25f, 0.25f, 1.4f}, UiPalette::Text, &gun.GetTransform(),
               {0.f, 0.f, 0.7f});

    auto& arc = GameObject::Create("Arc").AddComponent<Trajectory>();
    arc.TrajectoryObjectTemplate = engine::Template("Marker", []() -> GameObject& {
        return Shape("Marker", Vector3(0.f), Vector3(1.2f), UiPalette::LightText);
    });
    arc.Width = 4.f;
    arc.Height = 4.f;
    arc.Speed = 12.f;

    engine::Transform& canvas = examples::MakeCanvas();
    // The aim pad covers the screen under the other controls.
    engine::RectTransform& pad = UiFactory::Stretch("AimPad", canvas);
    UiFactory::AddImage(pad, UiPalette::Invisible, {}, true);
    pad.GetGameObject().AddComponent<RaycastAimInput>().aimLayerMask = 1 << kGroundLayer;
    engine::RectTransform& arrows = UiFactory::Stretch("Arrows", canvas);
    arrows.GetGameObject().AddComponent<EnemyArrow>().arrowTemplate = ArrowTemplate();
    arrows.GetGameObject().AddComponent<TargetArrows>().player = &gun.GetTransform();

    auto& thrower = GameObject::Create("Thrower").AddComponent<Thrower>();
    thrower.arc = &arc;
    thrower.box = &Shape("Box", {-4.f, 0.f, 0.f}, Vector3(0.8f), UiPalette::Gold);
    thrower.label = &examples::Label(canvas, "State", {0.f, 500.f}, "Ready");
    thrower.label->SetColor(UiPalette::LightText);
    examples::Button(canvas, "Throw", {0.f, -520.f}, "Throw", UiPalette::Positive).OnClick() +=
        engine::Delegate<void()>::Bind<&Thrower::Throw>(&thrower);
}

}  // namespace

FACESCULPT_EXAMPLE(AimExample, "aim", Build);
