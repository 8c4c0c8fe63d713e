/*
 * Feeds host events into an Input and checks what the game can read from it frame by frame. Events
 * only queue up until BeginFrame, which turns them into the state that the getters show, so the
 * tests report first, call BeginFrame, then ask. Two table-driven suites replay scripts of button
 * and touch events, one list per frame, against the expected view of that frame; the single tests
 * cover keys, ranges, screen values and the hiding of presses that belong to the GUI. Arguments
 * outside their range are expected to throw at the call, not at the next BeginFrame.
 */
#include "engine/platform/Input.h"

#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::HasSubstr;

// What the game sees of the primary button in one frame.
struct ButtonFrame {
    bool down;
    // Also true in a frame where the button went down and up again, so code that asks for the held
    // state alone does not miss a short tap.
    bool held;
    bool up;
};

struct ButtonCase {
    std::string name;
    // Host events before each frame: 'D' press, 'U' release, 'M' move.
    std::vector<std::string> eventsPerFrame;
    // Holds one entry for each entry of eventsPerFrame, in the same order. The test indexes both
    // with one counter, so a shorter list here would be read past its end.
    std::vector<ButtonFrame> expected;
};

// The position is the same for all events because these cases look at the button alone. A letter
// other than 'D' or 'U' counts as a move.
void Report(Input& input, char event) {
    switch (event) {
        case 'D':
            input.PointerDown({1.0f, 2.0f});
            break;
        case 'U':
            input.PointerUp({1.0f, 2.0f});
            break;
        default:
            input.PointerMove({1.0f, 2.0f});
            break;
    }
}

// GoogleTest finds this overload by the argument's type and uses it to show the parameter; without
// it the case would be printed as raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class MouseButtonFrames : public ::testing::TestWithParam<ButtonCase> {};

// An empty event string still runs BeginFrame. Such frames show that the down and up flags last
// for one frame while the held state carries over.
TEST_P(MouseButtonFrames, FollowTheFrameRules) {
    const ButtonCase& c = GetParam();
    Input input;
    for (size_t frame = 0; frame < c.eventsPerFrame.size(); ++frame) {
        for (char event : c.eventsPerFrame[frame]) {
            Report(input, event);
        }
        input.BeginFrame();
        const ButtonFrame& want = c.expected[frame];
        EXPECT_EQ(input.GetMouseButtonDown(0), want.down) << "frame " << frame;
        EXPECT_EQ(input.GetMouseButton(0), want.held) << "frame " << frame;
        EXPECT_EQ(input.GetMouseButtonUp(0), want.up) << "frame " << frame;
    }
}

// In "ReleaseAndPressAgainInOneFrame" the button is held from frame 0, then "UD" arrives before
// frame 1: down, held and up are all true there, and frame 2 shows it as merely held. In
// "RepeatedPressCountsOnce" the second "D" finds the button already down, so down stays false in
// frame 1. An empty {} in an expected list means all three flags are false.
INSTANTIATE_TEST_SUITE_P(
    Input, MouseButtonFrames,
    ::testing::Values(
        ButtonCase{
            "PressAndReleaseInOneFrame", {"DU", ""}, {{true, true, true}, {false, false, false}}},
        ButtonCase{"HeldAcrossFrames",
                   {"D", "M", "", "U", ""},
                   {{true, true, false},
                    {false, true, false},
                    {false, true, false},
                    {false, false, true},
                    {false, false, false}}},
        ButtonCase{"ReleaseAndPressAgainInOneFrame",
                   {"D", "UD", ""},
                   {{true, true, false}, {true, true, true}, {false, true, false}}},
        ButtonCase{"RepeatedPressCountsOnce",
                   {"D", "D", "U"},
                   {{true, true, false}, {false, true, false}, {false, false, true}}},
        ButtonCase{"ReleaseWithoutPressIgnored", {"U", ""}, {{false, false, false}, {}}}),
    [](const auto& paramInfo) { return paramInfo.param.name; });

// The press is not visible until BeginFrame. Of the three positions reported in the first frame
// the last one wins, here that of the release, and a later move counts even with no button down.
// The z of MousePosition is 0.
TEST(Input, EventsWaitForBeginFrameAndPositionFollowsLastEvent) {
    Input input;
    input.PointerDown({10.0f, 20.0f});
    EXPECT_FALSE(input.GetMouseButton(0));
    input.PointerMove({30.0f, 40.0f});
    input.PointerUp({50.0f, 60.0f});
    input.BeginFrame();
    EXPECT_EQ(input.MousePosition(), glm::vec3(50.0f, 60.0f, 0.0f));
    input.PointerMove({7.0f, 8.0f});
    input.BeginFrame();
    EXPECT_EQ(input.MousePosition(), glm::vec3(7.0f, 8.0f, 0.0f));
}

TEST(Input, OnlyButtonZeroExists) {
    Input input;
    input.PointerDown({0.0f, 0.0f});
    input.BeginFrame();
    // A button that does not exist reads as not pressed instead of throwing, unlike an invalid key
    // code. Button 0 is down at this point, so a getter that ignored its argument would fail here.
    for (int button : {-1, 1, 2}) {
        EXPECT_FALSE(input.GetMouseButtonDown(button)) << button;
        EXPECT_FALSE(input.GetMouseButton(button)) << button;
    }
}

TEST(Input, KeyDownAndUpOnlyInTheirFrame) {
    Input input;
    input.KeyDown(KeyCode::Space);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Return));

    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKey(KeyCode::Space));

    input.KeyUp(KeyCode::Space);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));

    // Pressed and released before the same BeginFrame: the key still reads as down and held for
    // that one frame, then is gone without another event.
    input.KeyDown(KeyCode::BackQuote);
    input.KeyUp(KeyCode::BackQuote);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::BackQuote));
    EXPECT_TRUE(input.GetKey(KeyCode::BackQuote));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(KeyCode::BackQuote));
}

TEST(Input, InvalidKeyCodeNamesTheValue) {
    Input input;
    // KeyCodeLimit is the first number past the valid codes, and the -1 used below is the last one
    // before them, so both edges of the range are tried.
    const auto bad = static_cast<KeyCode>(KeyCodeLimit);
    const std::vector<std::function<void()>> calls{
        [&] { input.KeyDown(bad); }, [&] { input.KeyUp(bad); }, [&] { input.GetKey(bad); },
        [&] { (void)input.GetKeyDown(static_cast<KeyCode>(-1)); }};
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr("Key code"));
        }
    }
}

// One touch event reported before a frame.
struct TouchStep {
    // Names the finger, not its place in the frame's list. GetTouch takes the place, which shifts
    // when an earlier touch goes away.
    int finger;
    TouchPhase phase;
    glm::vec2 position;
};

// What the game sees of one touch in one frame.
struct SeenTouch {
    int finger;
    TouchPhase phase;
    glm::vec2 position;
    // The movement over the whole frame, not of the last event alone. A finger that begins at (1,
    // 1) and moves to (2, 1) before the same BeginFrame shows Began at (2, 1) with a delta of (1,
    // 0).
    glm::vec2 delta;
};

struct TouchCase {
    std::string name;
    // An empty inner list is a frame without events. Some cases end with several of them, because
    // phases held back from a busy frame come out one per BeginFrame.
    std::vector<std::vector<TouchStep>> eventsPerFrame;
    std::vector<std::vector<SeenTouch>> expected;
};

void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.name;
}

class TouchFrames : public ::testing::TestWithParam<TouchCase> {};

TEST_P(TouchFrames, FollowTheFrameRules) {
    const TouchCase& c = GetParam();
    Input input;
    for (size_t frame = 0; frame < c.eventsPerFrame.size(); ++frame) {
        for (const TouchStep& step : c.eventsPerFrame[frame]) {
            input.TouchEvent(step.finger, step.phase, step.position);
        }
        input.BeginFrame();
        const auto& want = c.expected[frame];
        // Must stop the test on a mismatch: GetTouch throws for an index at or above TouchCount,
        // so the loop below relies on the counts being equal.
        ASSERT_EQ(input.TouchCount(), static_cast<int>(want.size())) << "frame " << frame;
        for (size_t i = 0; i < want.size(); ++i) {
            const Touch touch = input.GetTouch(static_cast<int>(i));
            EXPECT_EQ(touch.fingerId, want[i].finger) << "frame " << frame << " touch " << i;
            EXPECT_EQ(touch.phase, want[i].phase) << "frame " << frame << " touch " << i;
            EXPECT_EQ(touch.position, want[i].position) << "frame " << frame << " touch " << i;
            EXPECT_EQ(touch.deltaPosition, want[i].delta) << "frame " << frame << " touch " << i;
        }
    }
}

constexpr auto kBegan = TouchPhase::Began;
constexpr auto kMoved = TouchPhase::Moved;
constexpr auto kStationary = TouchPhase::Stationary;
constexpr auto kEnded = TouchPhase::Ended;
constexpr auto kCanceled = TouchPhase::Canceled;
const glm::vec2 kZero(0.0f);

// A finger shows one of Began, Ended or Canceled per frame, and whatever follows waits. Two taps
// before one BeginFrame therefore take four frames: Began and Ended at (1, 1), then Began and
// Ended at (9, 9), and the fifth is empty. An ended touch stays listed for the frame that shows
// its end, then the rest close up: in "TouchesKeepTheirBeginOrder" finger 2 goes from index 1 to
// index 0 once finger 7 is gone. A second Began for a finger already down becomes Moved, and
// events for a finger that never began are dropped.
INSTANTIATE_TEST_SUITE_P(
    Input, TouchFrames,
    ::testing::Values(
        TouchCase{"BeganMovedStationaryEndedGone",
                  {{{3, kBegan, {1, 1}}}, {{3, kMoved, {4, 5}}}, {}, {{3, kEnded, {6, 5}}}, {}},
                  {{{3, kBegan, {1, 1}, kZero}},
                   {{3, kMoved, {4, 5}, {3, 4}}},
                   {{3, kStationary, {4, 5}, kZero}},
                   {{3, kEnded, {6, 5}, {2, 0}}},
                   {}}},
        TouchCase{"BeginAndEndInOneFrameShowsBothPhases",
                  {{{1, kBegan, {1, 1}}, {1, kMoved, {2, 1}}, {1, kEnded, {3, 1}}}, {}, {}},
                  {{{1, kBegan, {2, 1}, {1, 0}}}, {{1, kEnded, {3, 1}, {1, 0}}}, {}}},
        TouchCase{"CanceledDisappearsNextFrame",
                  {{{1, kBegan, {1, 1}}}, {{1, kCanceled, {1, 1}}}, {}},
                  {{{1, kBegan, {1, 1}, kZero}}, {{1, kCanceled, {1, 1}, kZero}}, {}}},
        TouchCase{"FingerReusedRightAfterEndWaitsAFrame",
                  {{{1, kBegan, {1, 1}}}, {{1, kEnded, {2, 2}}, {1, kBegan, {5, 5}}}, {}},
                  {{{1, kBegan, {1, 1}, kZero}},
                   {{1, kEnded, {2, 2}, {1, 1}}},
                   {{1, kBegan, {5, 5}, kZero}}}},
        TouchCase{
            "TapTwiceInOneFrameIsReplayedInOrder",
            {{{1, kBegan, {1, 1}}, {1, kEnded, {1, 1}}, {1, kBegan, {9, 9}}, {1, kEnded, {9, 9}}},
             {},
             {},
             {},
             {}},
            {{{1, kBegan, {1, 1}, kZero}},
             {{1, kEnded, {1, 1}, kZero}},
             {{1, kBegan, {9, 9}, kZero}},
             {{1, kEnded, {9, 9}, kZero}},
             {}}},
        TouchCase{"TouchesKeepTheirBeginOrder",
                  {{{7, kBegan, {1, 1}}, {2, kBegan, {2, 2}}},
                   {{7, kEnded, {1, 1}}, {5, kBegan, {3, 3}}},
                   {}},
                  {{{7, kBegan, {1, 1}, kZero}, {2, kBegan, {2, 2}, kZero}},
                   {{7, kEnded, {1, 1}, kZero},
                    {2, kStationary, {2, 2}, kZero},
                    {5, kBegan, {3, 3}, kZero}},
                   {{2, kStationary, {2, 2}, kZero}, {5, kStationary, {3, 3}, kZero}}}},
        TouchCase{"StationaryEventMovesWithoutChangingPhase",
                  {{{1, kBegan, {1, 1}}}, {{1, kStationary, {2, 1}}}},
                  {{{1, kBegan, {1, 1}, kZero}}, {{1, kStationary, {2, 1}, {1, 0}}}}},
        TouchCase{"EventsForUnknownFingerIgnored",
                  {{{4, kMoved, {1, 1}}, {4, kEnded, {1, 1}}}, {{1, kBegan, {1, 1}}}},
                  {{}, {{1, kBegan, {1, 1}, kZero}}}},
        TouchCase{"RepeatedBeganCountsAsMove",
                  {{{1, kBegan, {1, 1}}}, {{1, kBegan, {3, 1}}}},
                  {{{1, kBegan, {1, 1}, kZero}}, {{1, kMoved, {3, 1}, {2, 0}}}}}),
    [](const auto& paramInfo) { return paramInfo.param.name; });

TEST(Input, TouchIndexOutOfRangeNamesIndexAndCount) {
    Input input;
    input.TouchEvent(0, TouchPhase::Began, {0.0f, 0.0f});
    input.BeginFrame();
    // With one touch present the valid index is 0, so these are the nearest wrong values on either
    // side; 1 is also the count itself.
    for (int index : {-1, 1}) {
        try {
            (void)input.GetTouch(index);
            ADD_FAILURE() << "no exception for " << index;
        } catch (const std::out_of_range& error) {
            EXPECT_THAT(error.what(), HasSubstr("index " + std::to_string(index)));
            EXPECT_THAT(error.what(), HasSubstr("1 touches"));
        }
    }
}

TEST(Input, AccelerationAndScreenChangeAtBeginFrame) {
    Input input;
    input.SetAcceleration({0.0f, -1.0f, 0.5f});
    input.SetScreen(1080, 1920, 420.0f);
    // Before the first BeginFrame the getters still give their starting zeros, although both
    // setters have already run.
    EXPECT_EQ(input.ScreenWidth(), 0);
    EXPECT_EQ(input.Acceleration(), glm::vec3(0.0f));
    input.BeginFrame();
    EXPECT_EQ(input.Acceleration(), glm::vec3(0.0f, -1.0f, 0.5f));
    EXPECT_EQ(input.ScreenWidth(), 1080);
    EXPECT_EQ(input.ScreenHeight(), 1920);
    EXPECT_EQ(input.Dpi(), 420.0f);
}

// The good values set first are still waiting for BeginFrame when the bad calls come. A refused
// call must leave them alone, so the width is 800 afterwards and not -1. NaN has its own case
// because it compares false with everything: a plain test for dpi below 0 would let it through.
TEST(Input, BadScreenValuesAreRefusedByName) {
    Input input;
    input.SetScreen(800, 600, 96.0f);
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { input.SetScreen(-1, 600, 96.0f); }, "width -1"},
        {[&] { input.SetScreen(800, -2, 96.0f); }, "height -2"},
        {[&] { input.SetScreen(800, 600, -1.0f); }, "dpi"},
        {[&] { input.SetScreen(800, 600, std::numeric_limits<float>::quiet_NaN()); }, "dpi"},
    };
    for (const auto& [call, text] : cases) {
        try {
            call();
            ADD_FAILURE() << "no exception for " << text;
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(text));
        }
    }
    input.BeginFrame();
    EXPECT_EQ(input.ScreenWidth(), 800);
}

// A press is the GUI's when it begins where the capture test says; the game then sees no
// pointer until the frame after the press ended. A press that only moves onto a window stays
// the game's.
TEST(Input, PointerCaptureHidesTheWholePressFromTheGame) {
    Input input;
    // Stands in for a GUI window that covers the area left of x = 100. In the presses below, x =
    // 10 lies on it and x = 300 beside it.
    input.SetPointerCaptureTest([](glm::vec2 at) { return at.x < 100.f; });
    // The same press is reported as pointer and as touch, since capture has to hide both from the
    // game.
    input.PointerDown({10.f, 10.f});
    input.TouchEvent(0, TouchPhase::Began, {10.f, 10.f});
    input.BeginFrame();
    EXPECT_TRUE(input.PointerCaptured());
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.TouchCount(), 0);
    // The raw getters pass over the capture, so the press hidden from the game can still be read
    // through them.
    EXPECT_EQ(input.RawTouchCount(), 1);
    EXPECT_TRUE(input.RawMouseButton());
    input.PointerMove({300.f, 10.f});  // leaving the window keeps the press the GUI's
    input.BeginFrame();
    EXPECT_FALSE(input.GetMouseButton(0));
    input.PointerUp({300.f, 10.f});
    input.BeginFrame();
    // The release belongs to the captured press too. Showing it would give the game an up for
    // which it never saw a down.
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    // The capture lasts through the frame of the release; it takes one more BeginFrame to lift it.
    input.BeginFrame();
    EXPECT_FALSE(input.PointerCaptured());

    // Begins beside the window, so the press is the game's and stays so after the pointer moves
    // onto it.
    input.PointerDown({300.f, 10.f});
    input.BeginFrame();
    input.PointerMove({10.f, 10.f});
    input.BeginFrame();
    EXPECT_FALSE(input.PointerCaptured());
    EXPECT_TRUE(input.GetMouseButton(0));

    input.PointerUp({10.f, 10.f});
    // An empty function switches the capture off. The next press lands on x = 10, which the old
    // test would have claimed.
    input.SetPointerCaptureTest({});
    input.BeginFrame();
    input.PointerDown({10.f, 10.f});
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(0));  // no GUI: nothing is captured
}

}  // namespace
}  // namespace engine
