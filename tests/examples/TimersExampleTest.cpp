// The timers example: each timer fires on its own schedule, the stream stops when its
// condition fails, and the disposed timer never fires.

#include "engine/ui/Image.h"
#include "tests/examples/ExampleTest.h"

namespace {

class TimersExampleTest : public ExampleTest {
protected:
    TimersExampleTest() : ExampleTest(TimersExample) {}
};

TEST_F(TimersExampleTest, EachTimerFiresOnItsScheduleAndTheDisposedOneNever) {
    // Two frames in: nothing is due yet.
    EXPECT_EQ(Text("Frames"), "30-frame timer: waiting");
    Step(29);  // frame timers count from the frame after the subscription (frame 2)
    EXPECT_EQ(Text("Frames"), "30-frame timer: waiting");
    Step(1);
    EXPECT_EQ(Text("Frames"), "30-frame timer: fired");
    EXPECT_EQ(Text("Seconds"), "1 s timer: waiting");
    EXPECT_EQ(Text("Disposed"), "2 s timer: disposed");

    Step(40);  // past one second of game time
    EXPECT_EQ(Text("Seconds"), "1 s timer: fired");
    EXPECT_EQ(Text("Fill"), "Stream: filling");
    Step(60);  // the bar fills in 100 frames, then the stream completes
    EXPECT_EQ(Text("Fill"), "Stream: complete");
    EXPECT_FLOAT_EQ(Object("Bar").GetComponent<engine::Image>()->FillAmount(), 1.f);

    Step(60);  // past the disposed timer's two seconds
    EXPECT_EQ(Text("Disposed"), "2 s timer: disposed");
}

}  // namespace
