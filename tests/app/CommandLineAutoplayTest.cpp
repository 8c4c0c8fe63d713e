#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/CommandLine.h"
#include "tests/support/CaseName.h"

namespace {

TEST(CommandLineAutoplayTest, ReadsAutoplayAndLevels) {
    std::string error;
    const auto line =
        app::ParseCommandLine({"--headless", "--autoplay", "--levels", "3", "--seed", "9"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->autoplay);
    EXPECT_EQ(line->levels, 3);
    EXPECT_FALSE(line->frames);

    const auto windowed = app::ParseCommandLine({"--autoplay", "--assets", "/data"}, error);
    ASSERT_TRUE(windowed) << error;  // the player plays in a window too
    EXPECT_TRUE(windowed->autoplay);
    EXPECT_EQ(windowed->assetsPath, "/data");

    const auto plain = app::ParseCommandLine({"--headless"}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->autoplay);
    EXPECT_EQ(plain->levels, 1);
}

struct BadLine {
    std::vector<std::string> args;
    const char* error;
};

class CommandLineAutoplayErrorTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandLineAutoplayErrorTest, NamesWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(app::ParseCommandLine(GetParam().args, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineAutoplayErrorTest,
    ::testing::Values(BadLine{{"--autoplay", "--assets"}, "--assets needs a value"},
                      BadLine{{"--headless", "--levels", "2"}, "--levels needs --autoplay"},
                      BadLine{{"--headless", "--autoplay", "--levels", "0"},
                              "--levels needs a whole number >= 1, got '0'"},
                      BadLine{{"--headless", "--autoplay", "--levels", "two"},
                              "--levels needs a whole number >= 1, got 'two'"},
                      BadLine{{"--headless", "--autoplay", "--levels"}, "--levels needs a value"}),
    [](const auto& info) { return CaseName::Words(info.param.error); });

}  // namespace
