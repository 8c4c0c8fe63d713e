/*
 * Builds the ragdoll character as a template: one root with two copies of the same skeleton, both
 * made from the kRagdollBones table. The static copy is moved by a sway component, while the
 * ragdoll copy gets colliders, bodies and joints. The root's helper is given both models and the
 * ragdoll's first bone. Make wraps the build function in a template, and Register hands that to
 * the template library.
 */
#include "content/ragdoll/RagdollCharacter.h"

#include <array>
#include <memory>

#include "content/ragdoll/CapsuleMesh.h"
#include "content/ragdoll/RagdollIdleSway.h"
#include "content/ragdoll/RagdollSkeleton.h"
#include "content/ragdoll/RagdollSwitch.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "src/ragdoll/RagdollHelper.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Bones = std::array<Transform*, kRagdollBones.size()>;
using Spec = RagdollBoneSpec;

// The hips' capsule lies across the body through its joint; the others hang from theirs.
Vector3 CapsuleCenter(const Spec& bone) {
    // A bone of length 0.4 pointing down has its centre 0.2 below its joint, so the capsule starts
    // at the joint and ends at the bone's tip.
    return bone.parent < 0 ? Vector3(0.f) : bone.direction * (bone.length * 0.5f);
}

// Gives the collider's axis as 0, 1 or 2 for X, Y or Z. The sign is dropped, as a capsule looks
// the same both ways: (0, -1, 0) gives 1. Directions in the table have to lie along one axis,
// because the first part that is not zero decides.
int Axis(Vector3 direction) {
    return direction.x != 0.f ? 0 : direction.y != 0.f ? 1 : 2;
}

Bones BuildBones(Transform& model, const std::shared_ptr<engine::Material>& skin) {
    Bones bones{};
    for (size_t i = 0; i < kRagdollBones.size(); ++i) {
        const Spec& spec = kRagdollBones[i];
        // The parent must stand earlier in the table than its children, since its transform is
        // taken from the bones already made. The same order serves the joints in AddBodies.
        Transform& parent = spec.parent < 0 ? model : *bones[static_cast<size_t>(spec.parent)];
        GameObject& bone = GameObject::Create(spec.name, &parent);
        bone.GetTransform().SetLocalPosition(spec.position);
        bone.AddComponent<engine::MeshFilter>().SetSharedMesh(
            MakeCapsuleMesh(spec.radius, spec.length, CapsuleCenter(spec), spec.direction));
        bone.AddComponent<engine::MeshRenderer>().SetSharedMaterial(skin);
        bones[i] = &bone.GetTransform();
    }
    return bones;
}

// The joint sits on the child and connects to the parent's body. The table's two limits depend on
// the kind: for a hinge they are the ends of its range, for a character joint its two swing
// limits.
void AddJoint(GameObject& bone, const Spec& spec, engine::Rigidbody& parentBody) {
    if (spec.joint == Spec::JointKind::Hinge) {
        auto& hinge = bone.AddComponent<engine::HingeJoint>();
        hinge.SetAxis(spec.jointAxis);
        hinge.SetLimits(true, spec.limitA, spec.limitB);
        hinge.SetConnectedBody(&parentBody);
        return;
    }
    auto& joint = bone.AddComponent<engine::CharacterJoint>();
    joint.SetAxis(spec.jointAxis);
    joint.SetSwingAxis({1, 0, 0});
    // The twist does not come from the table: every character joint gets 20 degrees either way.
    joint.SetTwistLimits(-20.f, 20.f);
    joint.SetSwingLimits(spec.limitA, spec.limitB);
    joint.SetConnectedBody(&parentBody);
}

void AddBodies(const Bones& bones) {
    std::array<engine::Rigidbody*, kRagdollBones.size()> bodies{};
    for (size_t i = 0; i < kRagdollBones.size(); ++i) {
        const Spec& spec = kRagdollBones[i];
        GameObject& bone = bones[i]->GetGameObject();
        // Radius, length and centre come from the same spec as the drawn mesh, so the collider and
        // the visible capsule coincide; a change to one has to be made to the other.
        auto& capsule = bone.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(spec.radius);
        capsule.SetHeight(spec.length);
        capsule.SetDirection(Axis(spec.direction));
        capsule.SetCenter(CapsuleCenter(spec));
        engine::Rigidbody& body = bone.AddComponent<engine::Rigidbody>();
        body.SetMass(spec.mass);
        body.SetAngularDrag(0.2f);
        bodies[i] = &body;
        // A bone without a parent gets no joint, so nothing ties it to another body and the rest
        // of the skeleton hangs from it.
        if (spec.parent >= 0) {
            AddJoint(bone, spec, *bodies[static_cast<size_t>(spec.parent)]);
        }
    }
}

GameObject& Build() {
    GameObject& root = GameObject::Create(RagdollCharacter::Name);
    auto skin = std::make_shared<engine::Material>("RagdollSkin");
    skin->SetColor("_Color", engine::Color{0.85f, 0.62f, 0.5f, 1.f});

    GameObject& staticModel = GameObject::Create("Static", &root.GetTransform());
    const Bones staticBones = BuildBones(staticModel.GetTransform(), skin);
    auto& sway = staticModel.AddComponent<RagdollIdleSway>();
    // The numbers here are positions in kRagdollBones; reordering the table would make other bones
    // sway. The arms get opposite angles so that they mirror each other.
    sway.AddBone(*staticBones[1], {0, 0, 1}, 6.f);   // spine leans side to side
    sway.AddBone(*staticBones[2], {0, 1, 0}, 20.f);  // head looks around
    sway.AddBone(*staticBones[3], {0, 0, 1}, 25.f);  // arms swing out
    sway.AddBone(*staticBones[5], {0, 0, 1}, -25.f);

    GameObject& ragdollModel = GameObject::Create("Ragdoll", &root.GetTransform());
    // A second set of objects, so that physics never moves the static model's bones. The two
    // models share just the skin material.
    const Bones ragdollBones = BuildBones(ragdollModel.GetTransform(), skin);
    AddBodies(ragdollBones);

    auto& helper = root.AddComponent<RagdollHelper>();
    helper.SetStaticModel(&staticModel);
    helper.SetRagdollModel(&ragdollModel);
    // Relies on the table's first entry being the root bone, the one the others descend from.
    helper.SetRagdollMainBone(ragdollBones[0]);
    root.AddComponent<RagdollSwitch>();
    return root;
}

}  // namespace

engine::Template RagdollCharacter::Make() {
    // Build is handed over as a function and not called here, so making the template creates no
    // objects by itself.
    return engine::Template(Name, Build);
}

void RagdollCharacter::Register() {
    engine::TemplateLibrary::Register(Make());
}
