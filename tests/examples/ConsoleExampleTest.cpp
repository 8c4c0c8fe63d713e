// The console example: each button's message is captured with its kind, a repeat is merged
// into the entry before it, and the on-screen button toggles the window.

#include "src/console/Console.h"
#include "tests/examples/ExampleTest.h"

namespace {

class ConsoleExampleTest : public ExampleTest {
protected:
    ConsoleExampleTest() : ExampleTest(ConsoleExample) {}

    static const Console& TheConsole() { return Get<Console>("Console"); }
};

TEST_F(ConsoleExampleTest, EachKindIsCapturedAndARepeatMerged) {
    // The scene logs one of each kind in its first frames.
    Tap("ErrorButton");
    Tap("LogButton");
    Tap("LogButton");
    Step();
    TakeLog();  // logged on purpose
    const std::vector<Log>& logs = TheConsole().Logs();
    ASSERT_EQ(logs.size(), 4u);
    EXPECT_EQ(logs[0].type, engine::LogType::Log);
    EXPECT_EQ(logs[1].type, engine::LogType::Warning);
    // The tapped error repeats the scene's last message: merged into it.
    EXPECT_EQ(logs[2].message, "An error: the level file is missing");
    EXPECT_EQ(logs[2].type, engine::LogType::Error);
    EXPECT_EQ(logs[2].count, 2);
    EXPECT_EQ(logs[3].message, "Hello from the log button");
    EXPECT_EQ(logs[3].count, 2);
}

TEST_F(ConsoleExampleTest, TheButtonTogglesTheWindow) {
    TakeLog();                              // the scene's own messages
    EXPECT_TRUE(TheConsole().IsVisible());  // opened on start
    Step(40);                               // past the threshold between two toggles
    Tap("ConsoleButton");
    EXPECT_FALSE(TheConsole().IsVisible());
    Step(40);
    Tap("ConsoleButton");
    EXPECT_TRUE(TheConsole().IsVisible());
}

}  // namespace
