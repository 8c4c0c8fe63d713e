/*
 * Pairs the bones of two models by name once, in Start, and then uses those pairs to hand the pose
 * over whenever the ragdoll takes the place of the static model. Activating and freezing both work
 * on the rigid bodies collected in Start, so before it has run, or after it has logged an error,
 * they find empty lists and only switch and place the models.
 */
#include "src/ragdoll/RagdollHelper.h"

#include "engine/log/Debug.h"

namespace {

using engine::Transform;

// The first descendant of root (root excluded) with that name, depth-first in child order.
Transform* FindDescendant(const Transform& root, const std::string& name) {
    for (Transform* child : root.Children()) {
        if (child->GetGameObject().Name() == name) {
            return child;
        }
        if (Transform* found = FindDescendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Each static bone is looked up in the whole ragdoll tree, so the two hierarchies may nest
// differently. A bone without a match is left out but its children are still tried, and static
// bones sharing a name all pair with the same first match. The two roots are not paired.
void PairBones(const Transform& staticRoot, const Transform& ragdollRoot,
               std::vector<RagdollHelper::BonePair>& pairs) {
    for (Transform* bone : staticRoot.Children()) {
        if (Transform* match = FindDescendant(ragdollRoot, bone->GetGameObject().Name())) {
            pairs.emplace_back(bone, match);
        }
        PairBones(*bone, ragdollRoot, pairs);
    }
}

}  // namespace

void RagdollHelper::Start() {
    if (!staticModel || !ragdollModel) {
        engine::Debug::LogError("RagdollHelper: staticModel and ragdollModel must be set", this);
        return;
    }
    PairBones(staticModel->GetTransform(), ragdollModel->GetTransform(), conformity);
    for (engine::Rigidbody* body : ragdollModel->GetComponentsInChildren<engine::Rigidbody>()) {
        ragdollRigidbody.emplace_back(body);
    }
}

void RagdollHelper::ActivateRagdoll() {
    engine::GameObject* staticObject = staticModel.Get();
    engine::GameObject* ragdollObject = ragdollModel.Get();
    if (staticObject) {
        staticObject->SetActive(false);
    }
    if (ragdollObject) {
        ragdollObject->SetActive(true);
    }
    // Angular velocity too: a ragdoll that spun when it was put away must not spin on.
    for (const auto& body : ragdollRigidbody) {
        if (body) {
            body->SetVelocity(engine::Vec3::Zero());
            body->SetAngularVelocity(engine::Vec3::Zero());
        }
    }
    if (!staticObject || !ragdollObject) {
        return;
    }
    // The root is placed before the bones, so that moving it cannot carry off bones already posed.
    // The pairs then run parent before child in the static model's order.
    ragdollObject->GetTransform().SetPosition(staticObject->GetTransform().Position());
    for (const auto& [staticBone, ragdollBone] : conformity) {
        if (staticBone && ragdollBone) {
            ragdollBone->SetPosition(staticBone->Position());
            ragdollBone->SetRotation(staticBone->Rotation());
        }
    }
}

void RagdollHelper::DeactivateRagdoll() {
    engine::GameObject* staticObject = staticModel.Get();
    if (ragdollModel) {
        ragdollModel->SetActive(false);
    }
    if (!staticObject) {
        return;
    }
    staticObject->SetActive(true);
    if (!ragdollMainBone) {
        return;
    }
    engine::Transform& model = staticObject->GetTransform();
    const engine::Vector3 lying = ragdollMainBone->Position();
    // Only x and z come from the ragdoll: a model at (0, 1, 0) with the main bone at (4, 0.2, -3)
    // goes to (4, 1, -3).
    model.SetPosition({lying.x, model.Position().y, lying.z});
}

void RagdollHelper::FreezeRagdoll(bool freeze) {
    for (const auto& body : ragdollRigidbody) {
        if (body) {
            body->SetIsKinematic(freeze);
        }
    }
}
