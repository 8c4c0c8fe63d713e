/*
 * Each frame sets every live bone to its captured rest rotation turned by a sine of game time, so
 * the sway never accumulates; AddBone must run while the bone is at rest.
 */
#include "content/ragdoll/RagdollIdleSway.h"

#include <cmath>

#include "engine/math/Quat.h"

void RagdollIdleSway::AddBone(engine::Transform& bone, engine::Vector3 axis, float degrees) {
    bones.push_back({&bone, bone.LocalRotation(), axis, degrees});
}

void RagdollIdleSway::Update() {
    // With the default period of 2, time 0.5 gives a quarter turn of phase, so the bone stands at
    // its full amplitude.
    const float phase = 2.f * static_cast<float>(M_PI) * engine::Time::GameTime() / period;
    for (const Swaying& swaying : bones) {
        if (engine::Transform* bone = swaying.bone.Get()) {
            const float angle = swaying.degrees * std::sin(phase);
            bone->SetLocalRotation(engine::Quat::AngleAxis(angle, swaying.axis) * swaying.rest);
        }
    }
}
