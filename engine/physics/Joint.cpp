/*
 * Forwards the changes of a joint to the world's BulletScene, which reads the fields stored here.
 * Setters store first and report second, through FrameChanged when the anchor frame moves or
 * through SettingsChanged when only limits do.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/BulletScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Joint::OnEnable() {
    detail::BulletScene::Of(*this).JointEnabled(*this);
}

void Joint::OnDisable() {
    detail::BulletScene::Of(*this).JointDisabled(*this);
}

// Without a handle nothing is reported; the stored values wait until the joint takes effect.
void Joint::SettingsChanged() {
    if (handle_) {
        detail::BulletScene::Of(*this).JointSettingsChanged(*this);
    }
}

// The rest pose was measured with the old frame, so it is dropped before the report.
void Joint::FrameChanged() {
    hasRestPose_ = false;
    SettingsChanged();
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    FrameChanged();
}

void Joint::SetAnchor(Vector3 anchor) {
    anchor_ = anchor;
    FrameChanged();
}

void Joint::SetAxis(Vector3 axis) {
    axis_ = axis;
    FrameChanged();
}

void CharacterJoint::SetSwingAxis(Vector3 axis) {
    swingAxis_ = axis;
    FrameChanged();
}

void CharacterJoint::SetTwistLimits(float low, float high) {
    lowTwist_ = low;
    highTwist_ = high;
    SettingsChanged();
}

void CharacterJoint::SetSwingLimits(float swing1, float swing2) {
    swing1_ = swing1;
    swing2_ = swing2;
    SettingsChanged();
}

void HingeJoint::SetLimits(bool use, float minDegrees, float maxDegrees) {
    useLimits_ = use;
    min_ = minDegrees;
    max_ = maxDegrees;
    SettingsChanged();
}

}  // namespace engine
