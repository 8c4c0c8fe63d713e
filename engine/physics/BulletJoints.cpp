/*
 * Turns a Joint's settings into the frame and the constraint Bullet needs. JointFrameOf places the
 * anchor and axes in the object's space, the scene converts that into one frame per body, and
 * MakeConstraint joins the bodies with them. Both choose by the same type tests in the same order,
 * so the axes one lays out are those the other's constraint turns about.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Joint.h"

namespace engine::detail {
namespace {

float Radians(float degrees) {
    return degrees * 3.14159265f / 180.f;
}

// A rotation whose x axis is `main` and whose y axis is `second` made square to it.
Quaternion Basis(Vector3 main, Vector3 second) {
    Vector3 x = Vec3::Normalized(main);
    if (x == Vector3(0.f)) {
        x = {1.f, 0.f, 0.f};
    }
    // Taking out the part along x leaves the rest square to it.
    Vector3 y = second - x * glm::dot(second, x);
    if (glm::length(y) < 1e-4f) {
        // `second` was nearly parallel to x, leaving too little to normalise. The y axis stands
        // in, or the x axis when x itself lies within about 26 degrees of y.
        y = std::fabs(x.y) < 0.9f ? Vector3(0, 1, 0) - x * x.y : Vector3(1, 0, 0) - x * x.x;
    }
    y = glm::normalize(y);
    Vector3 z = glm::cross(x, y);
    return glm::quat_cast(glm::mat3(x, y, z));
}

}  // namespace

JointFrame JointFrameOf(const Joint& joint, Vector3 scale) {
    JointFrame frame;
    // Bullet's frames hold no scale, so the anchor is scaled here.
    frame.position = joint.Anchor() * scale;
    if (const auto* character = dynamic_cast<const CharacterJoint*>(&joint)) {
        frame.rotation = Basis(joint.Axis(), character->SwingAxis());
    } else if (dynamic_cast<const HingeJoint*>(&joint)) {
        // z along the hinge: x and y are any square pair across it.
        Quaternion alongX = Basis(joint.Axis(), Vector3(0, 1, 0));
        // A quarter turn about y brings the frame's z onto its former x, the joint's axis;
        // Bullet's hinge turns about z.
        frame.rotation = alongX * glm::angleAxis(Radians(90.f), Vector3(0, 1, 0));
    } else {
        frame.rotation = Basis(joint.Axis(), Vector3(0, 1, 0));
    }
    return frame;
}

std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& a,
                                                  btRigidBody& b, const btTransform& frameA,
                                                  const btTransform& frameB) {
    if (const auto* character = dynamic_cast<const CharacterJoint*>(&joint)) {
        auto cone = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
        // Bullet's cone has one twist span for both directions, so the wider limit counts: -20 and
        // 70 give 70 either way.
        float twist =
            std::max(std::fabs(character->LowTwistLimit()), std::fabs(character->HighTwistLimit()));
        // Bullet's first swing span is about the frame's z axis, the second about y.
        cone->setLimit(Radians(character->Swing2Limit()), Radians(character->Swing1Limit()),
                       Radians(twist));
        return cone;
    }
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
        auto constraint = std::make_unique<btHingeConstraint>(a, b, frameA, frameB);
        // A Bullet hinge without limits turns freely.
        if (hinge->UseLimits()) {
            constraint->setLimit(Radians(hinge->MinLimit()), Radians(hinge->MaxLimit()));
        }
        return constraint;
    }
    return std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
}

}  // namespace engine::detail
