#pragma once
// A rigid body simulated by the world's physics: the colliders on its own object (enabled,
// convex: box, sphere, capsule) make its shape, its centre of mass is the object's origin.
// After each fixed step a dynamic body writes its pose to its transform; code that moves the
// transform of a dynamic body teleports it (velocity kept). A kinematic body is not moved by
// forces or gravity: it follows its transform (or MovePosition/MoveRotation) and pushes
// dynamic bodies out of its way.
//
// Settings may be changed at any time; they take effect at once. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/HandlePool.h"
#include "engine/math/Vector.h"

namespace engine {

namespace detail {
class BulletScene;
}

// Axes a body cannot move along or turn about (world axes), combined with |.
struct RigidbodyConstraints {
    enum : int {
        None = 0,
        FreezePositionX = 1 << 1,
        FreezePositionY = 1 << 2,
        FreezePositionZ = 1 << 3,
        FreezeRotationX = 1 << 4,
        FreezeRotationY = 1 << 5,
        FreezeRotationZ = 1 << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

enum class RigidbodyInterpolation {
    None,         // the transform shows the pose of the last fixed step
    Interpolate,  // the transform shows the pose between the last two fixed steps
};

enum class ForceMode {
    Force,           // newtons, over the fixed step
    Impulse,         // newton-seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

class Rigidbody : public Component {
public:
    float Mass() const { return mass_; }
    void SetMass(float mass);  // clamped to 0.0001 .. 1e7
    Vector3 Velocity() const;  // metres per second
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(Vector3 velocity);
    bool IsKinematic() const { return kinematic_; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    int Constraints() const { return constraints_; }
    void SetConstraints(int constraints);
    RigidbodyInterpolation Interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { interpolation_ = interpolation; }
    float Drag() const { return drag_; }  // linear damping, 0 .. 1 per second
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    // The body's pose in the simulation (the transform's pose while it is not simulated).
    Vector3 Position() const;
    Quaternion Rotation() const;
    // The body moves there in the next fixed step (a kinematic one pushing what is in its
    // way), and its transform follows after that step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    // A kinematic body takes no force; on a body that is not simulated (disabled, inactive)
    // there is nothing to push: an error is logged, naming the object, and nothing changes.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::BulletScene;

    float mass_ = 1.f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    int constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    Vector3 velocity_{0.f};  // kept while there is no simulated body
    Vector3 angularVelocity_{0.f};
    PoolHandle handle_;  // its body in the physics world, while enabled
};

}  // namespace engine
