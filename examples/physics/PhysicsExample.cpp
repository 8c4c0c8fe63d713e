// Physics with the ragdoll: boxes fall onto the ground and come to rest; the character turns
// from its animated model into a ragdoll of rigid bodies and joints (and back), and a push
// throws the ragdoll's bodies.
//
// One Bullet world per World, made on first use and stepped in every fixed step (0.02 s).

#include "content/ragdoll/RagdollCharacter.h"
#include "content/ragdoll/RagdollSwitch.h"
#include "content/showcase/ShowcaseMeshes.h"
#include "engine/core/Engine.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "examples/common/Example.h"
#include "examples/common/ExampleStage.h"
#include "src/ragdoll/RagdollHelper.h"

namespace {

using engine::GameObject;
using engine::Vector3;

GameObject& Box(const char* name, Vector3 at, Vector3 size, engine::Color color) {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition(at);
    AddShape(object, MakeBoxMesh(size), SolidMaterial(name, color));
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    return object;
}

// The buttons' actions on the ragdoll character.
class RagdollControls : public engine::Component {
public:
    engine::Ref<RagdollSwitch> character;

    void Toggle() { character->Toggle(); }
    // Every body of the ragdoll at 4 m/s away from the camera and up, whatever its mass.
    void Push() {
        if (!character->IsRagdoll()) {
            character->Toggle();
        }
        for (const auto& body : character->GetComponent<RagdollHelper>()->RagdollRigidbodies()) {
            body->AddForce({0.f, 2.f, 4.f}, engine::ForceMode::VelocityChange);
        }
    }
};

void Build() {
    examples::MakeCamera({0.f, 4.f, -7.f}, {0.f, 1.f, 0.f});
    examples::MakeLight();
    Box("Ground", {0.f, -0.5f, 2.f}, {14.f, 1.f, 14.f}, UiPalette::Track);
    struct Falling {
        const char* name;
        Vector3 at;
        engine::Color color;
    };
    for (const Falling& box : {Falling{"Box1", {-1.6f, 2.f, 0.f}, UiPalette::Accent},
                               Falling{"Box2", {-1.5f, 4.f, 0.2f}, UiPalette::Gold},
                               Falling{"Box3", {1.6f, 3.f, 0.f}, UiPalette::Positive}}) {
        Box(box.name, box.at, Vector3(1.f), box.color).AddComponent<engine::Rigidbody>();
    }

    GameObject& ragdoll = RagdollCharacter::Make().Instantiate(
        {0.f, 0.f, 1.f}, engine::Quat::Euler({0.f, 180.f, 0.f}));
    auto& controls = GameObject::Create("Controls").AddComponent<RagdollControls>();
    controls.character = ragdoll.GetComponent<RagdollSwitch>();

    engine::Transform& canvas = examples::MakeCanvas();
    examples::Button(canvas, "RagdollButton", {-180.f, -520.f}, "Ragdoll", UiPalette::Accent,
                     {320.f, 100.f})
        .OnClick() += engine::Delegate<void()>::Bind<&RagdollControls::Toggle>(&controls);
    examples::Button(canvas, "PushButton", {180.f, -520.f}, "Push", UiPalette::Positive,
                     {320.f, 100.f})
        .OnClick() += engine::Delegate<void()>::Bind<&RagdollControls::Push>(&controls);
}

}  // namespace

FACESCULPT_EXAMPLE(PhysicsExample, "physics", Build);
