#pragma once
// The Bullet dynamics world of one engine World, and the bookkeeping between it and the
// components: static colliders, rigid bodies and joints live in generational handle pools,
// and each component holds its handle. Engine-internal: only engine/physics includes it.
//
// Lifetime: a component's entry exists from its OnEnable to its OnDisable, which the world
// calls before any component is released (also at scene loads and the world's end), so Bullet
// never holds a pointer to a freed component; constraints go before the bodies they tie.

#include <btBulletDynamicsCommon.h>

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

#include "engine/core/HandlePool.h"
#include "engine/core/WorldService.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class World;
class Component;
class Collider;
class Rigidbody;
class Joint;
class Transform;

namespace detail {

// A collider's Bullet shape, placed in its object's frame (scaled by the object's scale).
struct ShapePart {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;  // what a mesh shape reads
    btTransform local = btTransform::getIdentity();
};

struct StaticEntry {
    Collider* collider = nullptr;
    ShapePart part;
    std::unique_ptr<btCollisionObject> object;
    Vector3 scale{1.f};
    Vector3 position{0.f};
    Quaternion rotation{1.f, 0.f, 0.f, 0.f};
    uint64_t syncedStamp = 0;  // the transforms' change stamp its pose was taken at
};

// A body of one collider takes that collider's shape, its centre of mass at the shape's
// centre (offset in the object); a body of several takes a compound shape about the object's
// origin.
struct BodyEntry {
    Rigidbody* owner = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btTransform offset = btTransform::getIdentity();  // the body's frame in its object's
    std::vector<ShapePart> parts;
    std::vector<Collider*> colliders;
    Vector3 scale{1.f};
    int depth = 0;  // ancestors of its object: parents write their pose before children
    btTransform previous = btTransform::getIdentity();  // the body's pose before the last step
    // What its transform was last given (or read): a different pose was set by code.
    Vector3 writtenPosition{0.f};
    Quaternion writtenRotation{1.f, 0.f, 0.f, 0.f};
    // The world matrix its pose write left, true while the transform's hierarchy change stamp
    // is still writtenStamp (0: none): a child body's write starts from it instead of walking
    // the parents again.
    glm::mat4 writtenMatrix{1.f};
    uint64_t writtenStamp = 0;
    PoolHandle parentBody;  // the body on its transform's parent, as of the last sort
    bool hasKinematicTarget = false;

    // The object's pose, from the body's; and the body's from the object's.
    btTransform ObjectPose() const { return body->getWorldTransform() * offset.inverse(); }
    btTransform BodyPose(const btTransform& objectPose) const { return objectPose * offset; }
};

struct JointFrame {
    Vector3 position{0.f};
    Quaternion rotation{1.f, 0.f, 0.f, 0.f};
};
// The joint's anchor frame in its body's space: Bullet's hinge turns about the frame's z axis,
// its cone twist twists about x.
JointFrame JointFrameOf(const Joint& joint, Vector3 scale);
std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& a,
                                                  btRigidBody& b, const btTransform& frameA,
                                                  const btTransform& frameB);

struct JointEntry {
    Joint* owner = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
};

class BulletScene final : public WorldService {
public:
    explicit BulletScene(World& world);
    ~BulletScene() override;

    static BulletScene& Of(World& world);  // made on first use
    static BulletScene& Of(const Component& component);

    void FixedStep(float seconds) override;
    void AfterFixedSteps(float interpolation) override;

    void ColliderEnabled(Collider& collider);
    void ColliderDisabled(Collider& collider);
    void ColliderReshaped(Collider& collider);
    void BodyEnabled(Rigidbody& body);
    void BodyDisabled(Rigidbody& body);
    void BodySettingsChanged(Rigidbody& body);
    void JointEnabled(Joint& joint);
    void JointDisabled(Joint& joint);
    void JointSettingsChanged(Joint& joint);

    BodyEntry* Body(const Rigidbody& body);
    Vector3 Gravity() const;
    void SetGravity(Vector3 gravity);
    btDiscreteDynamicsWorld& Dynamics() { return *dynamics_; }

    // The nearest hit among enabled colliders on active objects whose layer is in the mask;
    // ties go to the collider enabled first.
    bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);

    // Brings Bullet up to the transforms: moved static colliders, kinematic bodies, dynamic
    // bodies that code placed elsewhere, and joints still waiting for a body.
    void SyncFromTransforms();

private:
    void SyncStatics();
    void AddStatic(Collider& collider);
    void RemoveStatic(Collider& collider);
    void AttachToBody(BodyEntry& entry, Collider& collider);
    void RebuildBodyShape(BodyEntry& entry);
    void ApplySettings(BodyEntry& entry);
    void WriteToTransforms();
    void WritePose(BodyEntry& entry, const btTransform& objectPose);
    void DropConstraintsOf(const btRigidBody& body);
    void RemoveConstraint(JointEntry& entry);
    void BuildJoint(JointEntry& entry);
    void SortWriteOrder();
    void CompactOrders();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

    HandlePool<StaticEntry> statics_;
    HandlePool<BodyEntry> bodies_;
    HandlePool<JointEntry> joints_;
    std::vector<BodyEntry*> writeOrder_;  // bodies by depth, parents first
    bool writeOrderDirty_ = false;
    bool jointsPending_ = false;       // a joint waits for a body
    uint64_t staticsSyncedStamp_ = 0;  // no transform changed since: the statics are in place
};

}  // namespace detail
}  // namespace engine
