#pragma once
// Switches a character between two models side by side in the scene: an animated static
// model and a ragdoll model whose bones carry rigid bodies. Switching to the ragdoll copies
// the static model's pose onto it bone by bone (bones pair up by name), so the body falls
// from the pose it had; switching back places the static model where the ragdoll lies,
// keeping its own height and rotation.
//
// Before its first frame it pairs the bones and collects the rigid bodies that are active on
// the ragdoll model then. Missing models or bones leave their steps out, logged once.

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"

class RagdollHelper : public engine::Component {
public:
    using BonePair = std::pair<engine::Ref<engine::Transform>, engine::Ref<engine::Transform>>;

    engine::GameObject* StaticModel() const { return staticModel.Get(); }
    engine::GameObject* RagdollModel() const { return ragdollModel.Get(); }

    // Designer set-up.
    void SetStaticModel(engine::GameObject* model) { staticModel = model; }
    void SetRagdollModel(engine::GameObject* model) { ragdollModel = model; }
    void SetRagdollMainBone(engine::Transform* bone) { ragdollMainBone = bone; }

    void ActivateRagdoll();
    void DeactivateRagdoll();
    // Kinematic bodies (the ragdoll holds its pose) when true, dynamic when false.
    void FreezeRagdoll(bool freeze);

    // (static bone, ragdoll bone), in the static model's depth-first order.
    const std::vector<BonePair>& Conformity() const { return conformity; }
    const std::vector<engine::Ref<engine::Rigidbody>>& RagdollRigidbodies() const {
        return ragdollRigidbody;
    }

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> staticModel;
    engine::Ref<engine::GameObject> ragdollModel;
    engine::Ref<engine::Transform> ragdollMainBone;
    std::vector<BonePair> conformity;
    std::vector<engine::Ref<engine::Rigidbody>> ragdollRigidbody;
};
