#pragma once
// The ragdoll character template "RagdollCharacter":
//
//   RagdollCharacter   RagdollHelper, RagdollSwitch (starts static; R toggles)
//     Static           the animated model: RagdollIdleSway; bones with capsule meshes
//       Hips > Spine > Head, UpperArm.L > LowerArm.L, ... (kRagdollBones)
//     Ragdoll          the physics model: the same bones, each with a capsule mesh, a
//                      CapsuleCollider and a Rigidbody; character joints at the hips, spine,
//                      neck, shoulders and thighs, hinges at the elbows and knees
//
// The character stands with its feet at its root; the scene gives it ground to fall on.

#include "engine/core/Template.h"

class RagdollCharacter {
public:
    RagdollCharacter() = delete;
    static constexpr const char* Name = "RagdollCharacter";
    static engine::Template Make();
    static void Register();  // in the TemplateLibrary under Name
};
