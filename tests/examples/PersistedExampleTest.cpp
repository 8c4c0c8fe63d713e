// The persisted-values example: what one run stores, the next run on the same file reads back;
// the score itself starts again at 0.

#include "tests/examples/ExampleTest.h"
#include "tests/support/TempDir.h"

namespace {

TEST(PersistedExampleTest, LaunchesAndTheBestScoreCarryOverToTheNextRun) {
    const engine::testing::TempDir temp;
    const std::string store = temp.File("example.prefs");
    {
        ExampleRun first(PersistedExample, store);
        EXPECT_EQ(first.Text("Launches"), "Launches: 1");
        EXPECT_EQ(first.Text("Best"), "Best: 0");
        for (int i = 0; i < 3; ++i) {
            first.Tap("AddPoint");
        }
        EXPECT_EQ(first.Text("Score"), "Score: 3");
        EXPECT_EQ(first.Text("Best"), "Best: 3");
    }
    {
        ExampleRun second(PersistedExample, store);
        EXPECT_EQ(second.Text("Launches"), "Launches: 2");
        EXPECT_EQ(second.Text("Best"), "Best: 3");
        second.Tap("AddPoint");
        EXPECT_EQ(second.Text("Score"), "Score: 1");
        EXPECT_EQ(second.Text("Best"), "Best: 3");  // a lower score leaves the best alone
        second.Tap("ResetBest");
        EXPECT_EQ(second.Text("Best"), "Best: 0");
    }
    ExampleRun third(PersistedExample, store);
    EXPECT_EQ(third.Text("Launches"), "Launches: 3");
    EXPECT_EQ(third.Text("Best"), "Best: 0");
}

}  // namespace
