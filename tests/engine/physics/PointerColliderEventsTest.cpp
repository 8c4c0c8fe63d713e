/*
 * Checks how pointer presses reach handler components on the collider under the pointer. Input is
 * queued on the world and handled in the next Step; PointerColliderEvents, on the main camera's
 * object, then calls the handlers on the object that was hit. The handlers write to a shared
 * journal, so comparing it checks both which calls came and in what order. PointerEvents covers
 * who hears a press, and PressFollowing covers the drags and the release that belong to it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/IMouseDownHandler.h"
#include "engine/physics/IMouseDragHandler.h"
#include "engine/physics/IMouseUpHandler.h"
#include "engine/physics/PointerColliderEvents.h"
#include "engine/render/Camera.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes its label at each press. The journal is held by reference and must outlive the component.
class Zone : public Component, public IMouseDownHandler {
public:
    Zone(Journal& journal, std::string label, bool throws = false)
        : journal_(journal), label_(std::move(label)), throws_(throws) {}
    void OnMouseDown() override {
        // Written before the throw, so the journal shows that the failing handler did run.
        journal_.push_back(label_);
        if (throws_) {
            throw std::runtime_error("zone failed");
        }
    }

private:
    Journal& journal_;
    std::string label_;
    bool throws_;
};

// Records the whole press: down, every drag step, up.
class Follower : public Component,
                 public IMouseDownHandler,
                 public IMouseDragHandler,
                 public IMouseUpHandler {
public:
    explicit Follower(Journal& journal) : journal_(journal) {}
    void OnMouseDown() override { journal_.push_back("down"); }
    void OnMouseDrag() override { journal_.push_back("drag"); }
    void OnMouseUp() override { journal_.push_back("up"); }

private:
    Journal& journal_;
};

// An 800 x 600 screen, the main camera at the origin looking along +z, and a 1 x 1 x 1 box
// straight ahead at z = 5 with two zones on it.
class PointerEvents : public ::testing::Test {
protected:
    // The centre lies on the camera's axis and so over the box; a ray through the corner passes
    // beside it.
    static constexpr Vector2 kCentre{400, 300};
    static constexpr Vector2 kCorner{10, 10};

    // Declared before the world, so it is destroyed after it: the components in the world hold
    // references to it.
    Journal journal;
    World world;
    Camera* camera = nullptr;
    BoxCollider* box = nullptr;
    Zone* first = nullptr;
    Zone* second = nullptr;

    void SetUp() override {
        world.GetInput().SetScreen(800, 600, 0.f);
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Camera>();
        cameraObject.AddComponent<PointerColliderEvents>();
        GameObject& zone = GameObject::Create("Zone");
        zone.GetTransform().SetPosition({0, 0, 5});
        box = &zone.AddComponent<BoxCollider>();
        first = &zone.AddComponent<Zone>(journal, "first");
        second = &zone.AddComponent<Zone>(journal, "second");
        // One frame before any input, so that a test starts with the objects already in a running
        // world.
        Step();
    }
    void Step() { world.Step(1.f / 60.f); }
    void Press(Vector2 at) {
        world.GetInput().PointerDown(at);
        Step();
    }
    void Release(Vector2 at) {
        world.GetInput().PointerUp(at);
        Step();
    }
};

TEST_F(PointerEvents, PressOverTheColliderCallsEveryHandlerOnceInComponentOrder) {
    Press(kCentre);
    EXPECT_EQ(journal, (Journal{"first", "second"}));
    Step();  // still held: no new press
    Release(kCentre);
    Press(kCorner);  // misses the box
    EXPECT_EQ(journal, (Journal{"first", "second"}));
}

TEST_F(PointerEvents, SwitchedOffCollidersAndHandlersDoNotReact) {
    second->SetEnabled(false);
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(journal, (Journal{"first"}));
    // From here each press should add nothing, so the journal keeps the single "first" of the
    // press above. What was switched off is put back before the next try, so that each silent
    // press has one cause.
    box->SetEnabled(false);
    Press(kCentre);
    Release(kCentre);
    box->SetEnabled(true);
    box->GetGameObject().SetLayer(LayerMask::IgnoreRaycast);
    Press(kCentre);
    Release(kCentre);
    box->GetGameObject().SetLayer(0);
    // Clears bit 0 and leaves every other layer visible.
    camera->SetCullingMask(~1);  // the camera does not see layer 0
    Press(kCentre);
    EXPECT_EQ(journal, (Journal{"first"}));
}

TEST_F(PointerEvents, AFailingHandlerIsLoggedAndTheNextStillRuns) {
    GameObject::Create("Front").GetTransform().SetPosition({0, 0, 3});
    GameObject& front = *GameObject::Find("Front");
    front.AddComponent<BoxCollider>();
    // The failing zone is added first, so "front-good" can only be heard if the exception does not
    // end the round of handlers.
    front.AddComponent<Zone>(journal, "front-bad", true);
    front.AddComponent<Zone>(journal, "front-good");
    testing::LogCapture log;
    Press(kCentre);
    EXPECT_EQ(journal, (Journal{"front-bad", "front-good"}));  // the nearer box only
    EXPECT_TRUE(log.Contains(LogType::Exception, "zone failed"));
}

TEST_F(PointerEvents, NothingHappensWithoutAMainCamera) {
    // The camera and its PointerColliderEvents stay in place; only the tag that makes it the main
    // camera is gone.
    camera->GetGameObject().SetTag("Untagged");
    Press(kCentre);
    EXPECT_TRUE(journal.empty());
}

class PressFollowing : public PointerEvents {
protected:
    void SetUp() override {
        PointerEvents::SetUp();
        // Silences the zones of the base fixture, so that the journal holds only what the follower
        // writes.
        first->SetEnabled(false);
        second->SetEnabled(false);
        box->GetGameObject().AddComponent<Follower>(journal);
    }
    void MoveTo(Vector2 at) {
        world.GetInput().PointerMove(at);
        Step();
    }
};

TEST_F(PressFollowing, DragAndReleaseFollowThePressWhereverThePointerGoes) {
    Press(kCentre);
    MoveTo(kCorner);  // off the collider
    Step();           // held still
    Release(kCorner);
    Step();
    // The press gives "down" without a drag, the move and the held frame give one "drag" each, and
    // the release gives "up" without another drag. The last step adds nothing, as the press is
    // over.
    EXPECT_EQ(journal, (Journal{"down", "drag", "drag", "up"}));
}

TEST_F(PressFollowing, PressAndReleaseInOneFrameGiveDownThenUp) {
    world.GetInput().PointerDown(kCentre);
    world.GetInput().PointerUp(kCentre);
    Step();
    // A second frame, to show that no drag or second release trails behind.
    Step();
    EXPECT_EQ(journal, (Journal{"down", "up"}));
}

TEST_F(PressFollowing, APressBesideTheColliderFollowsNothing) {
    Press(kCorner);
    // Moving onto the collider while held does not count as pressing it, so the release there is
    // not heard either.
    MoveTo(kCentre);
    Release(kCentre);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PressFollowing, AnObjectDestroyedDuringThePressHearsNoMore) {
    Press(kCentre);
    // Destroyed while the pointer is still down: neither the held frames nor the release may reach
    // the follower any more.
    Object::Destroy(&box->GetGameObject());
    Step();
    Step();
    Release(kCentre);
    EXPECT_EQ(journal, (Journal{"down"}));
}

}  // namespace
}  // namespace engine
