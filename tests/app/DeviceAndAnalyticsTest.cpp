// The command line's device acceleration and analytics switch, and the analytics a real run
// leaves in the state folder it is given.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/host/CommandLine.h"
#include "tests/app/ExecutableRun.h"
#include "tests/support/TempDir.h"

namespace {

// Checks the flags in-process through app::ParseCommandLine, then starts the real executable twice
// to see what it leaves on disk. The run test points XDG_STATE_HOME at a temporary folder, so the
// file whose lines it counts starts out absent and belongs to this test alone.
TEST(CommandLineDevice, ReadsAccelerationAndTheAnalyticsSwitch) {
    std::string error;
    const auto line =
        app::ParseCommandLine({"--headless", "--accel", "0.5,-2,9.81", "--no-analytics"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->acceleration, glm::vec3(0.5f, -2.f, 9.81f));
    EXPECT_FALSE(line->analytics);

    const auto plain = app::ParseCommandLine({"--headless"}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->acceleration, glm::vec3(0.f));
    EXPECT_TRUE(plain->analytics);
}

TEST(CommandLineDevice, BadAccelerationIsNamed) {
    // Each entry breaks the triple in its own way: too few parts, too many, no numbers, an empty
    // middle part, and two that are not finite as a float: nan, and 1e99, far above float's limit
    // of about 3.4e38.
    for (const char* bad : {"1,2", "1,2,3,4", "a,b,c", "1,,3", "nan,0,0", "1e99,0,0"}) {
        std::string error;
        EXPECT_FALSE(app::ParseCommandLine({"--accel", bad}, error)) << bad;
        EXPECT_EQ(error, std::string("--accel needs three numbers X,Y,Z, got '") + bad + "'");
    }
}

// A file that cannot be opened counts as 0 lines, since the first getline fails.
int LineCount(const std::filesystem::path& file) {
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        ++lines;
    }
    return lines;
}

TEST(AnalyticsRun, EachRunRecordsOneStartUnlessSwitchedOff) {
    engine::testing::TempDir dir;
    const std::string store = (dir.Path() / "prefs").string();
    const std::map<std::string, std::string> env{{"XDG_STATE_HOME", dir.Path().string()}};
    const auto file = dir.Path() / "facesculpt" / "analytics.jsonl";

    ASSERT_EQ(
        app_testing::RunFacesculpt({"--headless", "--frames", "3", "--prefs", store}, env).exitCode,
        0);
    EXPECT_EQ(LineCount(file), 1);
    ASSERT_EQ(app_testing::RunFacesculpt(
                  {"--headless", "--frames", "3", "--prefs", store, "--no-analytics"}, env)
                  .exitCode,
              0);
    // Both runs share the state folder, so a start appended by the second would make this 2.
    EXPECT_EQ(LineCount(file), 1);
}

}  // namespace
