/*
 * Keeps a Bullet world in step with the engine's colliders, rigid bodies and joints. An enabled
 * collider joins the shape of the simulated body on its object, or else becomes a static object. A
 * fixed step pulls transform changes into Bullet, builds waiting joints, simulates, then writes
 * poses back, parents before children; later a blended pose may be written for display. Ray casts
 * pull the same changes first and use Bullet only to find candidates. Change stamps and the last
 * written pose tell the scene's own writes from moves made by code. Bullet and the write order
 * hold raw pointers into the pools, so removal order matters throughout.
 */
#include "engine/physics/BulletScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeScale.h"

namespace engine::detail {
namespace {

// What a Bullet collision object stands for (its user index); its user pointer is the entry.
constexpr int kStaticTag = 1;
constexpr int kBodyTag = 2;

// Rays without an end stop this far away.
constexpr float kFarthestRay = 1e6f;

// The absolute value is there because q and -q are the same rotation. A dot product of 1 - 1e-6 is
// a turn of about 0.16 degrees, so smaller differences count as rounding.
bool SamePose(Vector3 positionA, Quaternion rotationA, Vector3 positionB, Quaternion rotationB) {
    // Within what re-deriving a world pose through a parent changes.
    return glm::distance(positionA, positionB) < 1e-4f &&
           std::fabs(glm::dot(rotationA, rotationB)) > 1.f - 1e-6f;
}

// The tolerance is absolute, not relative. Near a scale of 100 neighbouring floats are already
// about 7.6e-6 apart, so there a change in the last bit counts as a new scale and rebuilds the
// shape.
bool SameScale(Vector3 a, Vector3 b) {
    return glm::distance(a, b) < 1e-6f;
}

// Counts ancestors: 0 for a root, 2 for a grandchild. SortWriteOrder sorts by it, because a
// child's local pose is worked out from a parent that must already be in place.
int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.Parent(); t; t = t->Parent()) {
        ++depth;
    }
    return depth;
}

// Bakes the world scale into a Bullet shape, since Bullet poses carry no scale. Only an empty mesh
// gives a null shape: AddStatic checks for that, while RebuildBodyShape does not need to because
// AttachToBody turns meshes away.
ShapePart MakeShapePart(const Collider& collider, Vector3 scale) {
    const ColliderShape shape = collider.Shape();
    ShapePart part;
    part.local.setIdentity();
    // The scale keeps its sign here, so a mirrored object moves the shape to the other side: a
    // centre of x = 1 under a scale of -2 lands at -2. Sizes below use the absolute scale instead.
    part.local.setOrigin(ToBt(shape.center * scale));
    // A floor for half sides and radii, so a collider scaled flat or given no size still makes a
    // shape with some volume.
    constexpr float kSmallest = 1e-4f;
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            // For example, size (2, 1, 4) under scale (1, -2, 0.5) gives half sides (1, 0.5, 2) *
            // (1, 2, 0.5) = (1, 1, 1).
            Vector3 half = glm::max(shape.size * 0.5f * glm::abs(scale), Vector3(kSmallest));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Bullet takes a box's margin out of its inside, so the margin must stay small beside
            // the thinnest side. A half side of 0.05 allows at most 0.01.
            box->setMargin(std::min(box->getMargin(), std::min({half.x, half.y, half.z}) * 0.2f));
            part.shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere:
            part.shape = std::make_unique<btSphereShape>(
                std::max(ScaledSphereRadius(shape.radius, scale), kSmallest));
            break;
        case ColliderShape::Kind::Capsule: {
            ScaledCapsule capsule =
                ScaleCapsule(shape.radius, shape.height, shape.direction, scale);
            float radius = std::max(capsule.radius, kSmallest);
            // Bullet wants the distance between the centres of the two caps, not the full height.
            // A half segment of 0.5 with radius 0.5 gives a segment of 1 and a capsule 2 long.
            float segment = capsule.halfSegment * 2.f;
            if (shape.direction == 0) {
                part.shape = std::make_unique<btCapsuleShapeX>(radius, segment);
            } else if (shape.direction == 2) {
                part.shape = std::make_unique<btCapsuleShapeZ>(radius, segment);
            } else {
                // Bullet's plain capsule stands along Y, so a direction other than 0 (X) or 2 (Z)
                // ends up here.
                part.shape = std::make_unique<btCapsuleShape>(radius, segment);
            }
            break;
        }
        case ColliderShape::Kind::Mesh: {
            if (shape.triangles.size() < 3 || shape.vertices.empty()) {
                return part;  // nothing to collide with
            }
            btIndexedMesh mesh;
            // Three indices make a triangle, and the division drops an unfinished one at the end:
            // 7 indices give 2 triangles.
            mesh.m_numTriangles = static_cast<int>(shape.triangles.size() / 3);
            // Bullet copies neither indices nor vertices, it only keeps these pointers. The arrays
            // must therefore stay alive and in place for as long as the part is used.
            mesh.m_triangleIndexBase =
                reinterpret_cast<const unsigned char*>(shape.triangles.data());
            mesh.m_triangleIndexStride = 3 * sizeof(uint32_t);
            mesh.m_numVertices = static_cast<int>(shape.vertices.size());
            mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(shape.vertices.data());
            mesh.m_vertexStride = sizeof(Vector3);
            mesh.m_indexType = PHY_INTEGER;
            mesh.m_vertexType = PHY_FLOAT;
            // The triangle shape refers to this array object without owning it, so the part holds
            // both and they live together.
            part.triangles = std::make_unique<btTriangleIndexVertexArray>();
            part.triangles->addIndexedMesh(mesh, PHY_INTEGER);
            auto triangleShape =
                std::make_unique<btBvhTriangleMeshShape>(part.triangles.get(), true);
            // The vertices stay unscaled in the shared arrays, and the shape applies the scale,
            // sign included. Bullet rebuilds the shape's tree here when the scale is not 1.
            triangleShape->setLocalScaling(ToBt(scale));
            part.shape = std::move(triangleShape);
            break;
        }
    }
    return part;
}

btTransform WorldPose(const Transform& transform) {
    return btTransform(ToBt(transform.Rotation()), ToBt(transform.Position()));
}

// The nearest hit of the exact shapes of what the broadphase finds along the ray; Bullet's
// own narrow phase is skipped, so hits keep the colliders' exact geometry.
struct NearestExactHit : btCollisionWorld::RayResultCallback {
    NearestExactHit(const Ray& castRay, float castDistance, int mask)
        : ray(castRay), maxDistance(castDistance), layerMask(static_cast<uint32_t>(mask)) {}

    // Tests one collider with its own exact ray cast and keeps the hit if it beats the best so
    // far. It is const because needsCollision, which calls it, is const in Bullet; the results are
    // mutable for that reason.
    void Consider(Collider& collider, Rigidbody* body) const {
        // Layer 3 tests bit 8 of the mask. The mask is held unsigned, so -1 lets all 32 layers
        // through.
        uint32_t layerBit = 1u << collider.GetGameObject().Layer();
        if (!collider.IsActiveAndEnabled() || !(layerMask & layerBit)) {
            return;
        }
        RaycastHit candidate;
        if (!collider.Raycast(ray, maxDistance, candidate)) {
            return;
        }
        // At equal distance the lower enable order wins, so the answer does not depend on the
        // order in which the broadphase visits objects.
        if (candidate.distance < nearest.distance ||
            (candidate.distance == nearest.distance && collider.EnableOrder() < nearestOrder)) {
            nearest = candidate;
            nearest.rigidbody = body;
            nearest.transform = body ? &body->GetTransform() : &collider.GetTransform();
            nearestOrder = collider.EnableOrder();
            found = true;
        }
    }

    // Bullet asks this about each object whose bounding box the ray meets, and the real work
    // happens inside the question. Answering false keeps Bullet from testing the shape itself, so
    // addSingleResult is not reached and the search is not cut short by an earlier hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kStaticTag) {
            Consider(*static_cast<StaticEntry*>(object->getUserPointer())->collider, nullptr);
        } else if (object->getUserIndex() == kBodyTag) {
            auto* entry = static_cast<BodyEntry*>(object->getUserPointer());
            // A body has a single box in the broadphase whatever its number of colliders, so each
            // of them has to be tried.
            for (Collider* collider : entry->colliders) {
                Consider(*collider, entry->owner);
            }
        }
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1.f; }

    // Held by reference: the ray must outlive the callback, which Raycast ensures by using both
    // within one call.
    const Ray& ray;
    float maxDistance;
    uint32_t layerMask;
    mutable RaycastHit nearest;
    mutable uint64_t nearestOrder = UINT64_MAX;
    mutable bool found = false;
};

}  // namespace

// The dynamics world gets raw pointers to the dispatcher, broadphase, solver and configuration, so
// these must be created before it and outlive it.
BulletScene::BulletScene(World&)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), configuration_.get())) {
    // Only the starting value. Bodies do not read it from the world while stepping; ApplySettings
    // hands it to those that use gravity.
    dynamics_->setGravity(btVector3(0.f, -9.81f, 0.f));
    // Two compounds meet through the compound-against-any-shape algorithm, as a compound meets
    // a box: Bullet's own compound pair algorithm builds and frees a pair cache for every
    // pair of bodies that comes near, and allocates in its steps.
    dispatcher_->registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE,
                                             configuration_->getCollisionAlgorithmCreateFunc(
                                                 COMPOUND_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE));
    // Room for a scene's worth, so switching colliders and bodies on and off allocates no
    // handle room in play.
    statics_.Reserve(64);
    bodies_.Reserve(64);
    joints_.Reserve(64);
    writeOrder_.reserve(64);
}

BulletScene::~BulletScene() {
    // The world removes every component first; anything left is taken out before it is freed.
    for (size_t i = 0; i < joints_.OrderSize(); ++i) {
        // Constraints refer to their bodies, so they go before the bodies do. The order list can
        // still name removed entries, for which Get gives null.
        if (JointEntry* entry = joints_.Get(joints_.OrderAt(i))) {
            RemoveConstraint(*entry);
        }
    }
    // Runs from the end because each removal shortens the array.
    for (int i = dynamics_->getNumCollisionObjects() - 1; i >= 0; --i) {
        dynamics_->removeCollisionObject(dynamics_->getCollisionObjectArray()[i]);
    }
}

BulletScene& BulletScene::Of(World& world) {
    return world.Service<BulletScene>();
}

BulletScene& BulletScene::Of(const Component& component) {
    return Of(component.GetWorld());
}

// Null while the body is not simulated: disabled, not yet enabled, or left out as the second
// Rigidbody on its object. Callers have to check.
BodyEntry* BulletScene::Body(const Rigidbody& body) {
    return bodies_.Get(body.handle_);
}

// ---- static colliders ---------------------------------------------------------------------

void BulletScene::AddStatic(Collider& collider) {
    const PoolHandle handle = statics_.Add();
    StaticEntry& entry = *statics_.Get(handle);
    collider.staticHandle_ = handle;
    entry.collider = &collider;
    const Transform& transform = collider.GetTransform();
    entry.scale = transform.LossyScale();
    entry.position = transform.Position();
    entry.rotation = transform.Rotation();
    entry.syncedStamp = Transform::LastChangeStamp();
    entry.part = MakeShapePart(collider, entry.scale);
    // An empty mesh keeps its entry and handle without an object in the world, so that
    // ColliderReshaped can still find it and try again once it has triangles.
    if (!entry.part.shape) {
        return;
    }
    entry.object = std::make_unique<btCollisionObject>();
    entry.object->setCollisionShape(entry.part.shape.get());
    entry.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    entry.object->setUserIndex(kStaticTag);
    // Ray casts turn this pointer back into a StaticEntry, so the entry must keep its address
    // while the object is in the world.
    entry.object->setUserPointer(&entry);
    entry.object->setWorldTransform(WorldPose(transform) * entry.part.local);
    // The mask leaves out the static group, so static objects form no pairs with each other.
    dynamics_->addCollisionObject(entry.object.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

void BulletScene::RemoveStatic(Collider& collider) {
    if (StaticEntry* entry = statics_.Get(collider.staticHandle_)) {
        // The object has to leave the world while the entry still owns it; removing the entry
        // first would leave Bullet with a dangling pointer.
        if (entry->object) {
            dynamics_->removeCollisionObject(entry->object.get());
        }
        statics_.Remove(collider.staticHandle_);
    }
    collider.staticHandle_ = {};
}

void BulletScene::ColliderEnabled(Collider& collider) {
    collider.registered_ = true;
    // Either order of enabling ends the same way: a collider that comes before its body is static
    // for a while, and BodyEnabled then moves it over.
    Rigidbody* owner = collider.GetGameObject().GetComponent<Rigidbody>();
    if (BodyEntry* entry = owner ? Body(*owner) : nullptr) {
        AttachToBody(*entry, collider);
        RebuildBodyShape(*entry);
    } else {
        AddStatic(collider);
    }
}

void BulletScene::ColliderDisabled(Collider& collider) {
    collider.registered_ = false;
    if (collider.staticHandle_) {
        RemoveStatic(collider);
    }
    // A collider holds a static handle or a body handle, not both. A mesh left out of its object's
    // body holds neither, and then only the flag and handles are cleared.
    if (BodyEntry* entry = bodies_.Get(collider.bodyHandle_)) {
        std::erase(entry->colliders, &collider);
        RebuildBodyShape(*entry);
    }
    collider.bodyHandle_ = {};
}

void BulletScene::ColliderReshaped(Collider& collider) {
    // The whole body is rebuilt for one collider, since its inertia and offset depend on all its
    // parts.
    if (BodyEntry* entry = bodies_.Get(collider.bodyHandle_)) {
        RebuildBodyShape(*entry);
        return;
    }
    if (collider.staticHandle_) {  // not one left out of its object's body
        RemoveStatic(collider);
        AddStatic(collider);
    }
}

// ---- bodies -------------------------------------------------------------------------------

void BulletScene::AttachToBody(BodyEntry& entry, Collider& collider) {
    // The mesh gets no handle of either kind, so reshaping it does nothing while the body lasts;
    // BodyDisabled makes it static afterwards. The caller must rebuild the body's shape after
    // attaching.
    if (collider.Shape().kind == ColliderShape::Kind::Mesh) {
        Debug::LogError(
            "A MeshCollider on the object of a Rigidbody takes no part in the body: "
            "mesh colliders are for static ground ('" +
                collider.GetGameObject().Name() + "')",
            &collider);
        return;
    }
    collider.bodyHandle_ = entry.owner->handle_;
    entry.colliders.push_back(&collider);
}

void BulletScene::BodyEnabled(Rigidbody& body) {
    GameObject& object = body.GetGameObject();
    // A second body gets no entry, so Body returns null for it and later calls about it do
    // nothing.
    for (Rigidbody* other : object.GetComponents<Rigidbody>()) {
        if (other != &body && Body(*other)) {
            Debug::LogError("An object has one Rigidbody at most; the second on '" + object.Name() +
                                "' is left out",
                            &body);
            return;
        }
    }
    const PoolHandle handle = bodies_.Add();
    BodyEntry& entry = *bodies_.Get(handle);
    // Must be set before colliders are attached, because AttachToBody copies this handle into
    // them.
    body.handle_ = handle;
    entry.owner = &body;
    const Transform& transform = body.GetTransform();
    entry.scale = transform.LossyScale();
    entry.depth = Depth(transform);
    // No AABB tree over its children: a body has a few colliders, and walking them all is as
    // quick as the tree, which only Bullet's allocating compound pair algorithm needs.
    entry.compound = std::make_unique<btCompoundShape>(false);
    // No motion state: poses are read from and written to the body directly. The mass is
    // provisional, and ApplySettings sets it with the inertia once the shape is known.
    btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, entry.compound.get());
    entry.body = std::make_unique<btRigidBody>(info);
    entry.body->setUserIndex(kBodyTag);
    entry.body->setUserPointer(&entry);
    const btTransform pose = WorldPose(transform);
    // Has to come before RebuildBodyShape, which reads the object's pose back from the body.
    entry.body->setWorldTransform(pose);
    entry.body->setInterpolationWorldTransform(pose);
    entry.previous = pose;
    // Recorded as if already written, so the next sync does not take the starting pose for a move
    // made by code.
    entry.writtenPosition = transform.Position();
    entry.writtenRotation = transform.Rotation();
    // Colliders already enabled were static until now.
    for (Component* component : object.Components()) {
        auto* collider = dynamic_cast<Collider*>(component);
        if (collider && collider->staticHandle_) {
            RemoveStatic(*collider);
            AttachToBody(entry, *collider);
        }
    }
    RebuildBodyShape(entry);
    // Brings back what BodyDisabled saved, so a body switched off and on again keeps its motion.
    entry.body->setLinearVelocity(ToBt(body.velocity_));
    entry.body->setAngularVelocity(ToBt(body.angularVelocity_));
    // The new entry is not in the write order yet, and joints may have been waiting for this body.
    writeOrderDirty_ = true;
    jointsPending_ = true;
}

void BulletScene::BodyDisabled(Rigidbody& body) {
    BodyEntry* entry = Body(body);
    if (!entry) {
        return;
    }
    // Read before the entry goes, since the velocities live only in the Bullet body while it is
    // simulated.
    body.velocity_ = FromBt(entry->body->getLinearVelocity());
    body.angularVelocity_ = FromBt(entry->body->getAngularVelocity());
    // Constraints refer to the body and must go before it is freed. Their joint entries stay and
    // are built again if the body comes back.
    DropConstraintsOf(*entry->body);
    if (entry->body->isInWorld()) {
        dynamics_->removeRigidBody(entry->body.get());
    }
    bodies_.Remove(body.handle_);
    body.handle_ = {};
    // The write order still holds a pointer to the removed entry. Whoever walks it must look at
    // this flag first and sort again, as CompactOrders and AfterFixedSteps do.
    writeOrderDirty_ = true;
    // Colliders that stay (only the body went) become static ones, those it left out too.
    for (Component* component : body.GetGameObject().Components()) {
        auto* collider = dynamic_cast<Collider*>(component);
        if (!collider) {
            continue;
        }
        collider->bodyHandle_ = {};
        // Skips colliders not registered with the scene, those that are themselves inactive, and
        // those that already have a static entry, so none gets two.
        if (collider->registered_ && collider->IsActiveAndEnabled() && !collider->staticHandle_) {
            AddStatic(*collider);
        }
    }
}

void BulletScene::BodySettingsChanged(Rigidbody& body) {
    if (BodyEntry* entry = Body(body)) {
        RebuildBodyShape(*entry);
    }
}

void BulletScene::RebuildBodyShape(BodyEntry& entry) {
    btRigidBody& body = *entry.body;
    // Taken with the old offset, before it changes below, so the object stays where it is while
    // the body's own origin may move.
    const btTransform objectPose = entry.ObjectPose();
    if (body.isInWorld()) {
        dynamics_->removeRigidBody(&body);
    }
    // The compound points at the child shapes without owning them, so they are taken out before
    // clearing the parts frees them.
    while (entry.compound->getNumChildShapes() > 0) {
        entry.compound->removeChildShapeByIndex(entry.compound->getNumChildShapes() - 1);
    }
    entry.parts.clear();
    for (Collider* collider : entry.colliders) {
        entry.parts.push_back(MakeShapePart(*collider, entry.scale));
    }
    // A lone shape is used without a compound, and the body's origin then sits at the shape's
    // centre. With a box centred at (0, 1, 0) on an unrotated object at (5, 0, 0), the body is at
    // (5, 1, 0). With no part or several, the compound is used and the origins coincide.
    if (entry.parts.size() == 1) {
        entry.offset = entry.parts.front().local;
        body.setCollisionShape(entry.parts.front().shape.get());
    } else {
        entry.offset.setIdentity();
        for (const ShapePart& part : entry.parts) {
            entry.compound->addChildShape(part.local, part.shape.get());
        }
        body.setCollisionShape(entry.compound.get());
    }
    const btTransform pose = entry.BodyPose(objectPose);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    // The old previous pose used the old offset; blending from it would make the object jump.
    entry.previous = pose;
    // Must come before the body is added, because Bullet chooses the collision group from the
    // static and kinematic flags at that moment.
    ApplySettings(entry);
    dynamics_->addRigidBody(&body);
}

void BulletScene::ApplySettings(BodyEntry& entry) {
    const Rigidbody& settings = *entry.owner;
    btRigidBody& body = *entry.body;
    const bool kinematic = settings.kinematic_;
    // Zero mass is how Bullet marks a body that forces cannot move.
    const float mass = kinematic ? 0.f : settings.mass_;
    btVector3 inertia(0.f, 0.f, 0.f);
    if (!kinematic) {
        if (!entry.parts.empty()) {
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        } else {
            // Without a shape there is nothing to derive inertia from, and zero would keep it from
            // turning. Mass 2 gives 0.2 on each axis, as for a solid sphere of radius 0.5.
            inertia = btVector3(1.f, 1.f, 1.f) * (mass * 0.1f);  // a shapeless body still turns
        }
    }
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    // setMassProps marks a body of zero mass as static, so the flags are read after it and that
    // mark is cleared; a kinematic body must carry only the kinematic one.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setActivationState(DISABLE_DEACTIVATION);
    } else if (body.getActivationState() == DISABLE_DEACTIVATION) {
        // Bullet's ordinary setActivationState cannot leave DISABLE_DEACTIVATION, so a body that
        // stops being kinematic has to be forced out of it or it would not sleep again.
        body.forceActivationState(ACTIVE_TAG);
    }
    body.setCollisionFlags(flags);
    // Keeps Bullet from putting the world's gravity on the body when it is added, which would undo
    // the setting below.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Comes after the mass is set, since Bullet turns the acceleration into a force using the
    // current mass.
    body.setGravity(settings.useGravity_ && !kinematic ? dynamics_->getGravity()
                                                       : btVector3(0.f, 0.f, 0.f));
    const int frozen = settings.constraints_;
    // A frozen axis gets factor 0, which cancels motion from forces and impulses along or about
    // it; a free one gets 1.
    auto factor = [&](int flag) { return (frozen & flag) ? 0.f : 1.f; };
    body.setLinearFactor(btVector3(factor(RigidbodyConstraints::FreezePositionX),
                                   factor(RigidbodyConstraints::FreezePositionY),
                                   factor(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(factor(RigidbodyConstraints::FreezeRotationX),
                                    factor(RigidbodyConstraints::FreezeRotationY),
                                    factor(RigidbodyConstraints::FreezeRotationZ)));
    body.setDamping(settings.drag_, settings.angularDrag_);
    body.activate(true);
}

void BulletScene::SetGravity(Vector3 gravity) {
    dynamics_->setGravity(ToBt(gravity));
    // Bodies ignore changes to the world's gravity, so each gets its settings again. The world's
    // value must already be set, as ApplySettings reads it from there.
    for (size_t i = 0; i < bodies_.OrderSize(); ++i) {
        if (BodyEntry* entry = bodies_.Get(bodies_.OrderAt(i))) {
            ApplySettings(*entry);
        }
    }
}

Vector3 BulletScene::Gravity() const {
    return FromBt(dynamics_->getGravity());
}

// ---- joints -------------------------------------------------------------------------------

void BulletScene::JointEnabled(Joint& joint) {
    const PoolHandle handle = joints_.Add();
    JointEntry& entry = *joints_.Get(handle);
    joint.handle_ = handle;
    entry.owner = &joint;
    BuildJoint(entry);
}

void BulletScene::JointDisabled(Joint& joint) {
    if (JointEntry* entry = joints_.Get(joint.handle_)) {
        RemoveConstraint(*entry);
        joints_.Remove(joint.handle_);
    }
    joint.handle_ = {};
}

void BulletScene::JointSettingsChanged(Joint& joint) {
    if (JointEntry* entry = joints_.Get(joint.handle_)) {
        RemoveConstraint(*entry);
        BuildJoint(*entry);
    }
}

void BulletScene::RemoveConstraint(JointEntry& entry) {
    if (entry.constraint) {
        dynamics_->removeConstraint(entry.constraint.get());
        entry.constraint.reset();
        // Lets the next sync try to build the joint again if its entry remains. If the entry is
        // being removed too, the mark costs one pass over the joints.
        jointsPending_ = true;
    }
}

void BulletScene::DropConstraintsOf(const btRigidBody& body) {
    for (size_t i = 0; i < joints_.OrderSize(); ++i) {
        JointEntry* entry = joints_.Get(joints_.OrderAt(i));
        if (entry && entry->constraint &&
            (&entry->constraint->getRigidBodyA() == &body ||
             &entry->constraint->getRigidBodyB() == &body)) {
            RemoveConstraint(*entry);
        }
    }
}

// Builds the constraint if both ends are ready. Otherwise the entry is left without one, and only
// the case of a body not yet simulated asks for another try.
void BulletScene::BuildJoint(JointEntry& entry) {
    Joint& joint = *entry.owner;
    Rigidbody* own = joint.GetGameObject().GetComponent<Rigidbody>();
    BodyEntry* a = own ? Body(*own) : nullptr;
    Rigidbody* connected = joint.ConnectedBody();
    if (!connected && joint.connectedBody_.Id()) {
        return;  // its connected body is gone: the joint holds nothing, not the world
    }
    BodyEntry* b = connected ? Body(*connected) : nullptr;
    if (!a || (connected && !b)) {
        jointsPending_ = true;  // made once both bodies are simulated
        return;
    }
    if (a == b) {
        Debug::LogError(
            "A joint cannot connect a body to itself ('" + joint.GetGameObject().Name() + "')",
            &joint);
        return;
    }
    // Frames in the objects' spaces, kept; handed to Bullet in the bodies' frames.
    const JointFrame frame = JointFrameOf(joint, a->scale);
    const btTransform anchorA(ToBt(frame.rotation), ToBt(frame.position));
    // A joint without a connected body holds to the world through Bullet's shared fixed body,
    // which sits at the origin, so frames for it are in world space.
    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
    // The rest pose is where the anchor lies in the other object's space when the joint is first
    // built. With no rotation, a at (0, 2, 0), its anchor at (0, -1, 0) and b at (3, 0, 0), it is
    // (-3, 1, 0). It is kept, so a rebuilt joint returns to that pose instead of the current one.
    if (!joint.hasRestPose_) {
        const btTransform world = a->ObjectPose() * anchorA;
        const btTransform rest = b ? b->ObjectPose().inverse() * world : world;
        joint.restPosition_ = FromBt(rest.getOrigin());
        joint.restRotation_ = FromBt(rest.getRotation());
        joint.hasRestPose_ = true;
    }
    const btTransform anchorB(ToBt(joint.restRotation_), ToBt(joint.restPosition_));
    // A body's pose is its object's pose times the offset, so the inverse offset brings an anchor
    // from object space to the body's frame.
    const btTransform frameA = a->offset.inverse() * anchorA;
    const btTransform frameB = b ? b->offset.inverse() * anchorB : anchorB;
    entry.constraint = MakeConstraint(joint, *a->body, bodyB, frameA, frameB);
    dynamics_->addConstraint(entry.constraint.get(), true);  // linked bodies do not collide
}

// ---- stepping -----------------------------------------------------------------------------

void BulletScene::SyncStatics() {
    const uint64_t now = Transform::LastChangeStamp();
    if (now == staticsSyncedStamp_) {
        return;  // no transform anywhere changed since the last sync
    }
    staticsSyncedStamp_ = now;
    for (size_t i = 0; i < statics_.OrderSize(); ++i) {
        StaticEntry* entry = statics_.Get(statics_.OrderAt(i));
        if (!entry || !entry->object) {
            continue;
        }
        const Transform& transform = entry->collider->GetTransform();
        // Neither the object nor anything above it has changed since this entry was last brought
        // up to date.
        if (transform.HierarchyChangeStamp() <= entry->syncedStamp) {
            continue;
        }
        entry->syncedStamp = now;
        const Vector3 position = transform.Position();
        const Quaternion rotation = transform.Rotation();
        const Vector3 scale = transform.LossyScale();
        if (!SameScale(scale, entry->scale)) {
            entry->scale = scale;
            ShapePart part = MakeShapePart(*entry->collider, scale);
            if (part.shape) {
                // The object is pointed at the new shape before the assignment below frees the old
                // one. If no new shape could be made, the old one stays in use.
                entry->object->setCollisionShape(part.shape.get());
                entry->part = std::move(part);
            }
        } else if (position == entry->position && rotation == entry->rotation) {
            continue;
        }
        entry->position = position;
        entry->rotation = rotation;
        entry->object->setWorldTransform(WorldPose(transform) * entry->part.local);
        // Refreshed by hand, because a ray cast may follow with no simulation step in between.
        dynamics_->updateSingleAabb(entry->object.get());
    }
}

void BulletScene::SyncFromTransforms() {
    SyncStatics();
    for (size_t i = 0; i < bodies_.OrderSize(); ++i) {
        BodyEntry* entry = bodies_.Get(bodies_.OrderAt(i));
        if (!entry) {
            continue;
        }
        const Transform& transform = entry->owner->GetTransform();
        const Vector3 scale = transform.LossyScale();
        if (!SameScale(scale, entry->scale)) {
            entry->scale = scale;
            RebuildBodyShape(*entry);
        }
        btRigidBody& body = *entry->body;
        if (entry->owner->kinematic_) {
            // A target set on the body waits there for the next step, and copying the transform
            // now would overwrite it.
            if (!entry->hasKinematicTarget) {
                body.setWorldTransform(entry->BodyPose(WorldPose(transform)));
            }
            dynamics_->updateSingleAabb(&body);
            continue;
        }
        if (transform.HierarchyChangeStamp() == entry->writtenStamp) {
            continue;  // untouched since its pose was written
        }
        const Vector3 position = transform.Position();
        const Quaternion rotation = transform.Rotation();
        // Compared with the last pose written, not with the body's own. After interpolation the
        // transform shows a blend the body was never at, and comparing with the body would pull it
        // back there.
        if (!SamePose(position, rotation, entry->writtenPosition, entry->writtenRotation)) {
            // Placed by code: the body goes there, keeping its velocity.
            const btTransform pose = entry->BodyPose(WorldPose(transform));
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            entry->previous = pose;
            entry->writtenPosition = position;
            entry->writtenRotation = rotation;
            body.activate(true);
            dynamics_->updateSingleAabb(&body);
        }
    }
    if (jointsPending_) {
        // Cleared before the loop, because BuildJoint sets it again for joints that still have to
        // wait. Bodies are synced first so that rest poses are taken from current positions.
        jointsPending_ = false;
        for (size_t i = 0; i < joints_.OrderSize(); ++i) {
            JointEntry* entry = joints_.Get(joints_.OrderAt(i));
            if (entry && !entry->constraint) {
                BuildJoint(*entry);
            }
        }
    }
}

void BulletScene::SortWriteOrder() {
    writeOrderDirty_ = false;
    // Drops the handles of removed bodies, which is why the loop below uses each entry without a
    // null check.
    bodies_.Compact();
    writeOrder_.clear();
    for (size_t i = 0; i < bodies_.OrderSize(); ++i) {
        BodyEntry* entry = bodies_.Get(bodies_.OrderAt(i));
        const Transform* parent = entry->owner->GetTransform().Parent();
        const Rigidbody* above =
            parent ? parent->GetGameObject().GetComponent<Rigidbody>() : nullptr;
        // Only a body on the direct parent is noted; WritePose uses it to reuse that body's
        // freshly written matrix.
        entry->parentBody = above ? above->handle_ : PoolHandle{};
        writeOrder_.push_back(entry);
    }
    // Stable, so bodies at the same depth keep their order in the pool from one sort to the next.
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [](const BodyEntry* a, const BodyEntry* b) { return a->depth < b->depth; });
}

void BulletScene::CompactOrders() {
    // The order lists keep removed handles until here: bounded by what one frame removes.
    statics_.Compact();
    joints_.Compact();
    if (writeOrderDirty_) {
        SortWriteOrder();  // compacts the bodies
    }
}

void BulletScene::FixedStep(float seconds) {
    CompactOrders();
    if (writeOrder_.empty()) {
        return;  // static colliders only: nothing moves; ray casts sync them themselves
    }
    SyncFromTransforms();
    // Saved after the sync and before the step, so interpolation runs from where this step began,
    // moves made by code included.
    for (BodyEntry* entry : writeOrder_) {
        entry->previous = entry->body->getWorldTransform();
    }
    // With no substeps allowed, Bullet makes exactly one step of the given length and keeps no
    // leftover time: 0.02 simulates 0.02 seconds.
    dynamics_->stepSimulation(seconds, 0, seconds);
    WriteToTransforms();
}

void BulletScene::WriteToTransforms() {
    for (BodyEntry* entry : writeOrder_) {
        btRigidBody& body = *entry->body;
        const bool kinematic = entry->owner->kinematic_;
        if (kinematic ? !entry->hasKinematicTarget : !body.isActive()) {
            continue;  // follows its transform, or asleep where it was written
        }
        // A target lasts for one step; after that the body follows its transform again.
        entry->hasKinematicTarget = false;
        WritePose(*entry, entry->ObjectPose());
        dynamics_->updateSingleAabb(&body);  // ray casts before the next step see it here
    }
}

void BulletScene::AfterFixedSteps(float interpolation) {
    // Bodies may have come or gone since the last step, so stale pointers are cleared out before
    // the walk.
    if (writeOrderDirty_) {
        SortWriteOrder();
    }
    for (BodyEntry* entry : writeOrder_) {
        if (entry->owner->interpolation_ != RigidbodyInterpolation::Interpolate ||
            entry->owner->kinematic_ || !entry->body->isActive()) {
            continue;
        }
        // With interpolation 0.25 the object appears a quarter of the way from the previous pose
        // to the current one. Only the transform changes; the body keeps its simulated pose. The
        // blend is of body poses, so the offset is undone at the end.
        const btTransform& current = entry->body->getWorldTransform();
        const btTransform between(
            entry->previous.getRotation().slerp(current.getRotation(), interpolation),
            entry->previous.getOrigin().lerp(current.getOrigin(), interpolation));
        WritePose(*entry, between * entry->offset.inverse());
    }
}

void BulletScene::WritePose(BodyEntry& entry, const btTransform& objectPose) {
    // The same arithmetic as Transform's SetPosition, SetRotation, Position and Rotation, so
    // the values are those the transform reports; only the parent's world matrix and rotation
    // are taken once, from the parent body's write when nothing above it changed since.
    Transform& transform = entry.owner->GetTransform();
    const Vector3 position = FromBt(objectPose.getOrigin());
    const Quaternion rotation = FromBt(objectPose.getRotation());
    const Transform* parent = transform.Parent();
    if (!parent) {
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
        entry.writtenPosition = transform.LocalPosition();
        entry.writtenRotation = transform.LocalRotation();
        entry.writtenMatrix = transform.LocalMatrix();
    } else {
        const BodyEntry* above = bodies_.Get(entry.parentBody);
        // The stored matrix serves only if that body still sits on the direct parent, has been
        // written, and nothing in the parent's chain has changed since. Otherwise the parent is
        // asked.
        const bool known = above && &above->owner->GetTransform() == parent &&
                           above->writtenStamp != 0 &&
                           parent->HierarchyChangeStamp() == above->writtenStamp;
        const glm::mat4 parentMatrix = known ? above->writtenMatrix : parent->LocalToWorldMatrix();
        const Quaternion parentRotation = known ? above->writtenRotation : parent->Rotation();
        // Takes the world pose into the parent's space: under an unrotated, unscaled parent at
        // (10, 0, 0), a world position of (12, 0, 0) becomes (2, 0, 0).
        transform.SetLocalPosition(Vector3(glm::inverse(parentMatrix) * glm::vec4(position, 1.f)));
        transform.SetLocalRotation(glm::inverse(parentRotation) * rotation);
        // Worked out again from the local pose instead of copied, since the trip through the
        // inverse rounds; SamePose later compares this with what the transform reports.
        entry.writtenPosition = Vector3(parentMatrix * glm::vec4(transform.LocalPosition(), 1.f));
        entry.writtenRotation = parentRotation * transform.LocalRotation();
        entry.writtenMatrix = parentMatrix * transform.LocalMatrix();
    }
    // The newest stamp of all, so also its hierarchy's.
    entry.writtenStamp = transform.ChangeStamp();
}

// ---- queries ------------------------------------------------------------------------------

bool BulletScene::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    CompactOrders();
    // Lets the ray see objects moved, rescaled or placed since the last step.
    SyncFromTransforms();
    // A little past the end: the broadphase misses boxes the ray only touches at its end.
    const float reach = std::min(maxDistance, kFarthestRay) + 0.01f;
    // The exact tests get the true maximum distance, so the longer reach brings in no hits beyond
    // it. A limit of 5 searches boxes up to 5.01 but accepts hits only as far as 5.
    NearestExactHit callback(ray, maxDistance, layerMask);
    dynamics_->rayTest(ToBt(ray.origin), ToBt(ray.GetPoint(reach)), callback);
    // On a miss the caller's hit is left as it was.
    if (callback.found) {
        hit = callback.nearest;
    }
    return callback.found;
}

}  // namespace engine::detail
