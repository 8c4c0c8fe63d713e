// --dpi: the headless screen's density, as Screen::Dpi() reports it; none (0) by default.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/CommandLine.h"
#include "app/host/HeadlessHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

namespace {

TEST(CommandLineDpiTest, HeadlessScreenReportsTheGivenDensity) {
    std::string error;
    const auto plain = app::ParseCommandLine({"--headless"}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->dpi, 0.f);
    auto line = app::ParseCommandLine({"--headless", "--dpi", "160", "--frames", "2"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->dpi, 160.f);

    engine::World world;
    std::vector<float> seen;
    // The callback notes the density and returns true to keep the host going, so --frames 2 should
    // leave two entries.
    app::RunHeadlessHost(world, *line, [&seen] {
        seen.push_back(engine::Screen::Dpi());
        return true;
    });
    // Guards the index below; the first entry is left unchecked.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], 160.f);  // the screen takes effect at the first frame's input
}

struct BadDpi {
    std::vector<std::string> args;
};

class CommandLineBadDpiTest : public ::testing::TestWithParam<BadDpi> {};

// The expected text follows from the arguments: a lone --dpi lacks its value, while {"--dpi",
// "-1"} must give "--dpi needs a number 0..10000, got '-1'".
TEST_P(CommandLineBadDpiTest, NamesTheValue) {
    std::string error;
    EXPECT_FALSE(app::ParseCommandLine(GetParam().args, error));
    const std::string expected =
        GetParam().args.size() < 2
            ? "--dpi needs a value"
            : "--dpi needs a number 0..10000, got '" + GetParam().args[1] + "'";
    EXPECT_EQ(error, expected);
}

// -1 and 10001 lie just outside the range. nan needs a row of its own because its comparisons with
// both limits are false, so a plain "too low or too high" test would let it pass; 96dpi begins
// with a valid number but has text after it.
INSTANTIATE_TEST_SUITE_P(Values, CommandLineBadDpiTest,
                         ::testing::Values(BadDpi{{"--dpi"}}, BadDpi{{"--dpi", "-1"}},
                                           BadDpi{{"--dpi", "10001"}}, BadDpi{{"--dpi", "nan"}},
                                           BadDpi{{"--dpi", "inf"}}, BadDpi{{"--dpi", "96dpi"}},
                                           BadDpi{{"--dpi", ""}}));

}  // namespace
