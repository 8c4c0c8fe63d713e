#pragma once
// Base of the joints that tie the Rigidbody on their own object to a connected body (or, with
// none, to its place in the world). The pose the two bodies have when the joint first takes
// effect is its rest pose; the joint keeps it when it is made again (after its object was
// deactivated, or a body was remade). A joint takes effect while it is enabled and both bodies
// are simulated.

#include "engine/core/Component.h"
#include "engine/core/HandlePool.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace detail {
class BulletScene;
}

class Joint : public Component {
public:
    Rigidbody* ConnectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    // In the joint's object's local space: the pivot, and the main axis (hinge or twist axis).
    Vector3 Anchor() const { return anchor_; }
    void SetAnchor(Vector3 anchor);
    Vector3 Axis() const { return axis_; }
    void SetAxis(Vector3 axis);

protected:
    void OnEnable() final;
    void OnDisable() final;
    // A changed setting: the joint is made again, keeping its rest pose or (FrameChanged)
    // taking it anew from the bodies' current poses.
    void SettingsChanged();
    void FrameChanged();

private:
    friend class detail::BulletScene;

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_{0.f};
    Vector3 axis_{1.f, 0.f, 0.f};
    PoolHandle handle_;
    // The rest pose: the anchor frame in the connected body's space (or the world's).
    bool hasRestPose_ = false;
    Vector3 restPosition_{0.f};
    Quaternion restRotation_{1.f, 0.f, 0.f, 0.f};
};

// Shoulder, hip or neck: the main axis twists between two limits, and swings in a cone whose
// half-angles are Swing1Limit (about the swing axis) and Swing2Limit (about the third axis).
// Angles in degrees; the twist is symmetric, its larger limit counts.
class CharacterJoint : public Joint {
public:
    Vector3 SwingAxis() const { return swingAxis_; }
    void SetSwingAxis(Vector3 axis);
    float LowTwistLimit() const { return lowTwist_; }
    float HighTwistLimit() const { return highTwist_; }
    void SetTwistLimits(float low, float high);
    float Swing1Limit() const { return swing1_; }
    float Swing2Limit() const { return swing2_; }
    void SetSwingLimits(float swing1, float swing2);

private:
    Vector3 swingAxis_{0.f, 1.f, 0.f};
    float lowTwist_ = -20.f;
    float highTwist_ = 70.f;
    float swing1_ = 40.f;
    float swing2_ = 40.f;
};

// Elbow or knee: turns about the main axis only, within [MinLimit, MaxLimit] degrees of its
// rest pose when UseLimits.
class HingeJoint : public Joint {
public:
    bool UseLimits() const { return useLimits_; }
    float MinLimit() const { return min_; }
    float MaxLimit() const { return max_; }
    void SetLimits(bool use, float minDegrees, float maxDegrees);

private:
    bool useLimits_ = false;
    float min_ = -90.f;
    float max_ = 90.f;
};

// Holds the two bodies in their rest pose to each other.
class FixedJoint : public Joint {};

}  // namespace engine
