// Swipes through the engine's input: the length threshold in centimetres, the uneven
// direction sectors, the velocity product, one report per press, polling and the event.

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "src/input/SwipeInput.h"
#include "tests/input/InputFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Vector2;
using input_testing::InputFixture;

// Plays presses, moves and releases frame by frame and checks what SwipeInput makes of them, both
// through its static queries and through its static event. The fixture puts a SwipeInput and a
// polling component into the scene, and tests that need the event call Subscribe before the swipe
// so that reports collect in `detected`. Most swipes start at this point and go through SwipeTo,
// while tests of a held press drive the single frames themselves. Lengths are given in pixels but
// judged in centimetres, so the screen density passed to the fixture decides which swipes count.
constexpr Vector2 kStart{500.f, 900.f};

// The swipe of `length` pixels at `degrees` clockwise from straight up.
Vector2 Towards(float degrees, float length) {
    // Sine goes to x and cosine to y because the angle is measured from straight up: 0 gives (0,
    // 1) and 90 gives (1, 0).
    const float radians = degrees * 3.14159265f / 180.f;
    return kStart + Vector2(std::sin(radians), std::cos(radians)) * length;
}

// Game code that polls every frame, as polling needs to see the press begin.
class Poller : public engine::Component {
protected:
    void Update() override { SwipeInput::IsSwipingUp(); }
};

struct Detected {
    Swipe direction;
    Vector2 velocity;
};

class SwipeTest : public InputFixture {
protected:
    explicit SwipeTest(float dpi = 0.f) : InputFixture(dpi) {
        swipe = &engine::GameObject::Create("GameManager").AddComponent<SwipeInput>();
        poller = &engine::GameObject::Create("Game").AddComponent<Poller>();
        Step();
    }
    // The event is static and the handler captures this fixture, so it has to be removed before
    // `detected` is destroyed.
    ~SwipeTest() override {
        if (subscribed) {
            SwipeInput::RemoveOnSwipeDetected(handler);
        }
    }
    void Subscribe() {
        // Kept in a member because removal needs the same delegate that was added.
        handler = SwipeInput::OnSwipeDetectedHandler([this](Swipe direction, Vector2 velocity) {
            detected.push_back({direction, velocity});
        });
        SwipeInput::AddOnSwipeDetected(handler);
        subscribed = true;
    }
    // Press at kStart and, `frames` frames later, release at `end`.
    void SwipeTo(Vector2 end, int frames = 1) {
        // Press already runs the frame of the press, so `frames` - 1 more and the release frame
        // put the release exactly `frames` frames after it. With 12 frames at 60 per second that
        // is 0.2 s.
        Press(kStart);
        Step(frames - 1);
        Input().PointerUp(end);
        Step();
    }

    SwipeInput* swipe = nullptr;
    Poller* poller = nullptr;
    SwipeInput::OnSwipeDetectedHandler handler;
    bool subscribed = false;
    std::vector<Detected> detected;
};

class SwipeAt160Dpi : public SwipeTest {
protected:
    SwipeAt160Dpi() : SwipeTest(160.f) {}
};

TEST_F(SwipeAt160Dpi, CountsFromHalfACentimetre) {
    SwipeTo(kStart + Vector2(31.f, 0.f));  // 0.49 cm at 62.99 dots per centimetre
    EXPECT_FALSE(SwipeInput::IsSwipingRight());
    SwipeTo(kStart + Vector2(32.f, 0.f));  // 0.51 cm
    EXPECT_TRUE(SwipeInput::IsSwipingRight());
}

TEST_F(SwipeTest, ASwipeExactlyAsLongAsTheMinimumCounts) {
    const float dpcm = 72.f / 2.54f;  // no density reported: 72 dpi
    // 72 / 2.54 is 28.35 dots per centimetre, so this minimum is about 3.53 cm, exactly the 100
    // pixels swiped below. The comparison must include equality.
    swipe->minSwipeLength = 100.f / dpcm;
    SwipeTo(kStart + Vector2(0.f, 100.f));
    EXPECT_TRUE(SwipeInput::IsSwipingUp());
}

TEST_F(SwipeTest, ShortSwipeIsNoneAndSaysSoInDebugBuildsOnly) {
    engine::testing::LogCapture log;
    // 5 pixels at 28.35 per centimetre are 0.18 cm, below the default minimum of 0.5 cm.
    SwipeTo(kStart + Vector2(5.f, 0.f));
    EXPECT_FALSE(SwipeInput::IsSwipingRight());
    EXPECT_FALSE(SwipeInput::IsSwiping());
#ifdef NDEBUG
    EXPECT_EQ(log.Count(engine::LogType::Log), 0);
#else
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[SwipeManager] Swipe was not long enough."));
#endif
}

struct Sector {
    bool eightDirections;
    float degrees;  // clockwise from straight up
    Swipe expected;
};

class SwipeSectors : public SwipeTest, public ::testing::WithParamInterface<Sector> {};

TEST_P(SwipeSectors, FirstMatchingDirectionWins) {
    swipe->useEightDirections = GetParam().eightDirections;
    Subscribe();
    SwipeTo(Towards(GetParam().degrees, 300.f));
    ASSERT_EQ(detected.size(), 1u);
    EXPECT_EQ(detected[0].direction, GetParam().expected);
}

// Sectors overlap, so the order of the checks decides. At 50 degrees the 300 pixel swipe is (230,
// 193), more right than up, and still counts as Up. The exact diagonals at -45 and 135 go to Up
// and Down for the same reason, while with eight directions -135 has a sector of its own.
INSTANTIATE_TEST_SUITE_P(
    Directions, SwipeSectors,
    ::testing::Values(Sector{false, 50.f, Swipe::Up}, Sector{false, 61.f, Swipe::Right},
                      Sector{false, -45.f, Swipe::Up}, Sector{false, 135.f, Swipe::Down},
                      Sector{false, -100.f, Swipe::Left}, Sector{true, 20.f, Swipe::Up},
                      Sector{true, 30.f, Swipe::UpRight}, Sector{true, 80.f, Swipe::Right},
                      Sector{true, -135.f, Swipe::DownLeft}));

TEST_F(SwipeTest, VelocityIsDisplacementTimesDuration) {
    SwipeTo(kStart + Vector2(300.f, 0.f), 12);  // 0.2 s
    EXPECT_TRUE(SwipeInput::IsSwipingRight());
    // 300 pixels times 0.2 s gives 60. Dividing by the time would give 1500.
    EXPECT_NEAR(SwipeInput::swipeVelocity().x, 60.f, 1e-3f);
    EXPECT_NEAR(SwipeInput::swipeVelocity().y, 0.f, 1e-6f);
}

TEST_F(SwipeTest, PollsInTheReleaseFrameAgreeAndTheEventComesOnce) {
    Subscribe();
    SwipeTo(kStart + Vector2(-200.f, 0.f));
    EXPECT_TRUE(SwipeInput::IsSwipingLeft());
    // Asking twice in one frame gives the same answer, so a query does not use up the swipe.
    EXPECT_TRUE(SwipeInput::IsSwipingLeft());
    EXPECT_FALSE(SwipeInput::IsSwipingRight());
    ASSERT_EQ(detected.size(), 1u);
    EXPECT_EQ(detected[0].direction, Swipe::Left);
    Step();  // nothing left to measure
    EXPECT_FALSE(SwipeInput::IsSwipingLeft());
    EXPECT_EQ(detected.size(), 1u);
}

TEST_F(SwipeTest, TriggerAtMinLengthReportsWhileHeldAndNotAgainAtRelease) {
    // The event fires from the first frame in which the held pointer is far enough away: 5 and 10
    // pixels stay below 14.2, 15 passes.
    swipe->triggerSwipeAtMinLength = true;  // 0.5 cm at 72 dpi: 14.2 pixels
    Subscribe();
    Press(kStart);
    MoveTo(kStart + Vector2(0.f, 5.f));
    MoveTo(kStart + Vector2(0.f, 10.f));
    EXPECT_TRUE(detected.empty());
    MoveTo(kStart + Vector2(0.f, 15.f));
    ASSERT_EQ(detected.size(), 1u);
    EXPECT_EQ(detected[0].direction, Swipe::Up);
    // Moving on for another 185 pixels and letting go belongs to the same press, which has already
    // been reported.
    MoveTo(kStart + Vector2(0.f, 200.f));
    Release(kStart + Vector2(0.f, 200.f));
    Step();
    EXPECT_EQ(detected.size(), 1u);
    EXPECT_TRUE(SwipeInput::IsSwipingUp());  // held until the next press
}

// A minimum of 0 must not take a press that has not moved yet for a swipe without a
// direction, which would use up the press before the finger goes anywhere.
TEST_F(SwipeTest, WithoutAMinimumAPressThatHasNotMovedIsNoSwipe) {
    swipe->minSwipeLength = 0.f;
    swipe->triggerSwipeAtMinLength = true;
    Subscribe();
    Press(kStart);
    Step();
    EXPECT_TRUE(detected.empty());
    EXPECT_FALSE(SwipeInput::IsSwiping());
    // With no minimum, the first 3 pixels of movement are enough, and the press is still there to
    // be used.
    MoveTo(kStart + Vector2(-3.f, 0.f));
    ASSERT_EQ(detected.size(), 1u);
    EXPECT_EQ(detected[0].direction, Swipe::Left);
}

// Screen y grows upwards, so falling y values make a Down swipe. The finger is past the minimum at
// the Moved step already, yet the whole touch yields one report.
TEST_F(SwipeTest, FirstTouchSwipes) {
    Subscribe();
    Finger(engine::TouchPhase::Began, kStart);
    Finger(engine::TouchPhase::Moved, kStart + Vector2(0.f, -100.f));
    Finger(engine::TouchPhase::Ended, kStart + Vector2(0.f, -200.f));
    ASSERT_EQ(detected.size(), 1u);
    EXPECT_EQ(detected[0].direction, Swipe::Down);
}

TEST_F(SwipeTest, DetectionGoesOnAfterTheOnlySubscriberLeaves) {
    Subscribe();
    SwipeInput::RemoveOnSwipeDetected(handler);
    subscribed = false;
    // With the poller off and no subscriber left, neither of them can be what keeps the detection
    // running.
    poller->SetEnabled(false);
    SwipeTo(kStart + Vector2(0.f, 100.f), 6);                 // nobody polls
    EXPECT_NEAR(SwipeInput::swipeVelocity().y, 10.f, 1e-3f);  // 100 px × 0.1 s
    EXPECT_TRUE(detected.empty());
}

// 30 degrees is UpRight only with eight directions; with four it would be Up. The static queries
// therefore still use the setting of the destroyed instance.
TEST_F(SwipeTest, QueriesKeepTheLastSettingsOnceTheInstanceIsGone) {
    swipe->useEightDirections = true;
    engine::Object::Destroy(&swipe->GetGameObject());
    Step();
    SwipeTo(Towards(30.f, 300.f));
    EXPECT_TRUE(SwipeInput::IsSwipingUpRight());
}

}  // namespace
