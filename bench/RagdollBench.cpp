// One ragdoll of eleven bodies (the template's character) falling from its standing pose and
// settling on a box, for 3 s of game time: the time of one engine frame that runs one fixed
// step (the step's FixedUpdates, the Bullet step, the poses written back; nothing else runs
// in this scene), and the allocations per step, Bullet's own included. Beside it, the floor:
// raw Bullet stepping a copy of the same bodies, shapes and joints, taken from the engine's
// world at the moment the ragdoll starts to fall, reading each body's pose after each step.

#include <benchmark/benchmark.h>

#include <BulletDynamics/btBulletDynamicsCommon.h>
#include <LinearMath/btAlignedAllocator.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "content/ragdoll/RagdollCharacter.h"
#include "content/ragdoll/RagdollSwitch.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletScene.h"

namespace {

constexpr int kStepsPerFall = 150;

void* CountedAlloc(size_t size) {
    bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void CountedFree(void* memory) {
    std::free(memory);
}

void RunSteps(engine::World& world, int steps) {
    for (int step = 0; step < steps; ++step) {
        world.Step(engine::Time::FixedDeltaTime());
    }
}

// The template's ragdoll character standing on a box, its first frame run.
engine::GameObject& CharacterOnABox(engine::World& world) {
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
    engine::GameObject& character = RagdollCharacter::Make().Instantiate();
    world.Step(engine::Time::FixedDeltaTime());
    return character;
}

void RagdollFallAndSettle(benchmark::State& state) {
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    engine::World world;
    engine::GameObject& character = CharacterOnABox(world);
    auto& ragdoll = *character.GetComponent<RagdollSwitch>();
    // Each fall starts where the last one came to rest: put back in the middle, the character
    // never walks off the box.
    engine::Transform& standing = *character.GetTransform().Find("Static");
    const engine::Vector3 start = standing.Position();
    uint64_t allocations = 0;
    // A first fall warms Bullet's buffers; the second counts, after the step that makes the
    // bodies.
    for (int fall = 0; fall < 2; ++fall) {
        ragdoll.Toggle();  // the ragdoll takes the standing pose and falls
        RunSteps(world, 1);
        allocations = bench::CountAllocations([&] { RunSteps(world, kStepsPerFall - 1); });
        ragdoll.Toggle();
    }
    for (auto _ : state) {
        state.PauseTiming();
        standing.SetPosition(start);
        ragdoll.Toggle();
        state.ResumeTiming();
        RunSteps(world, kStepsPerFall);
        state.PauseTiming();
        ragdoll.Toggle();
        state.ResumeTiming();
    }
    state.counters["step_time"] = benchmark::Counter(
        kStepsPerFall, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] =
        static_cast<double>(allocations) / static_cast<double>(kStepsPerFall - 1);
}
BENCHMARK(RagdollFallAndSettle)->Unit(benchmark::kMillisecond);

// A bare Bullet world holding copies of another world's objects and constraints (the shapes
// are shared: they are not changed).
class RawCopy {
public:
    explicit RawCopy(btDiscreteDynamicsWorld& from)
        : dispatcher_(&configuration_),
          dynamics_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        dynamics_.setGravity(from.getGravity());
        std::unordered_map<const btCollisionObject*, btRigidBody*> copies;
        for (int i = 0; i < from.getNumCollisionObjects(); ++i) {
            btCollisionObject* object = from.getCollisionObjectArray()[i];
            if (btRigidBody* body = btRigidBody::upcast(object); body && body->getInvMass() > 0) {
                copies[body] = CopyBody(*body);
            } else {
                auto& still = objects_.emplace_back(std::make_unique<btCollisionObject>());
                still->setCollisionShape(object->getCollisionShape());
                still->setWorldTransform(object->getWorldTransform());
                still->setFriction(object->getFriction());
                still->setRestitution(object->getRestitution());
                still->setCollisionFlags(object->getCollisionFlags());
                const btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
                dynamics_.addCollisionObject(still.get(), proxy.m_collisionFilterGroup,
                                             proxy.m_collisionFilterMask);
            }
        }
        for (int i = 0; i < from.getNumConstraints(); ++i) {
            CopyConstraint(*from.getConstraint(i), copies);
        }
    }
    ~RawCopy() {
        for (auto& constraint : constraints_) {
            dynamics_.removeConstraint(constraint.get());
        }
        for (auto& body : bodies_) {
            dynamics_.removeRigidBody(body.get());
        }
        for (auto& object : objects_) {
            dynamics_.removeCollisionObject(object.get());
        }
    }

    void Step(float seconds) {
        dynamics_.stepSimulation(seconds, 0, seconds);
        for (size_t i = 0; i < bodies_.size(); ++i) {
            poses_[i] = bodies_[i]->getWorldTransform();
        }
    }

private:
    btRigidBody* CopyBody(const btRigidBody& body) {
        const btScalar mass = 1.f / body.getInvMass();
        btVector3 inertia(0, 0, 0);
        body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(
            mass, nullptr, const_cast<btCollisionShape*>(body.getCollisionShape()), inertia);
        info.m_startWorldTransform = body.getWorldTransform();
        info.m_linearDamping = body.getLinearDamping();
        info.m_angularDamping = body.getAngularDamping();
        info.m_friction = body.getFriction();
        info.m_restitution = body.getRestitution();
        info.m_linearSleepingThreshold = body.getLinearSleepingThreshold();
        info.m_angularSleepingThreshold = body.getAngularSleepingThreshold();
        auto& copy = bodies_.emplace_back(std::make_unique<btRigidBody>(info));
        copy->setFlags(body.getFlags());
        copy->setGravity(body.getGravity());
        copy->setLinearVelocity(body.getLinearVelocity());
        copy->setAngularVelocity(body.getAngularVelocity());
        dynamics_.addRigidBody(copy.get());
        poses_.push_back(copy->getWorldTransform());
        return copy.get();
    }

    void CopyConstraint(btTypedConstraint& constraint,
                        const std::unordered_map<const btCollisionObject*, btRigidBody*>& copies) {
        btRigidBody& a = *copies.at(&constraint.getRigidBodyA());
        btRigidBody& b = *copies.at(&constraint.getRigidBodyB());
        if (auto* cone = dynamic_cast<btConeTwistConstraint*>(&constraint)) {
            auto copy =
                std::make_unique<btConeTwistConstraint>(a, b, cone->getAFrame(), cone->getBFrame());
            copy->setLimit(cone->getSwingSpan1(), cone->getSwingSpan2(), cone->getTwistSpan());
            constraints_.push_back(std::move(copy));
        } else if (auto* hinge = dynamic_cast<btHingeConstraint*>(&constraint)) {
            auto copy =
                std::make_unique<btHingeConstraint>(a, b, hinge->getAFrame(), hinge->getBFrame());
            copy->setLimit(hinge->getLowerLimit(), hinge->getUpperLimit());
            constraints_.push_back(std::move(copy));
        } else {
            return;  // the ragdoll has none other
        }
        dynamics_.addConstraint(constraints_.back().get(), true);
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld dynamics_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints_;
    std::vector<btTransform> poses_;
};

void RawBulletFallAndSettle(benchmark::State& state) {
    engine::World world;
    engine::GameObject& character = CharacterOnABox(world);
    character.GetComponent<RagdollSwitch>()->Toggle();
    RunSteps(world, 1);  // the bodies and joints are made, in the standing pose
    btDiscreteDynamicsWorld& engineWorld = engine::detail::BulletScene::Of(world).Dynamics();
    const float seconds = engine::Time::FixedDeltaTime();
    for (auto _ : state) {
        state.PauseTiming();
        auto raw = std::make_unique<RawCopy>(engineWorld);
        state.ResumeTiming();
        for (int step = 0; step < kStepsPerFall; ++step) {
            raw->Step(seconds);
        }
        state.PauseTiming();
        raw.reset();
        state.ResumeTiming();
    }
    state.counters["step_time"] = benchmark::Counter(
        kStepsPerFall, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(RawBulletFallAndSettle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
