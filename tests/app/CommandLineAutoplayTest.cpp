/*
 * Checks how ParseFacesculpt reads --autoplay and --levels: a good line fills the options, and a
 * bad one gives a false result and an error that names the flag at fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/FacesculptLine.h"
#include "tests/support/CaseName.h"

namespace {

using app_testing::ParseFacesculpt;

TEST(CommandLineAutoplayTest, ReadsAutoplayAndLevels) {
    std::string error;
    app::FacesculptOptions options;
    const auto line = ParseFacesculpt({"--headless", "--autoplay", "--levels", "3", "--seed", "9"},
                                      options, error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(options.autoplay);
    EXPECT_EQ(options.levels, 3);
    // Autoplay by itself sets no frame count; the field stays empty unless a count is given.
    EXPECT_FALSE(line->frames);

    const auto windowed = ParseFacesculpt({"--autoplay", "--assets", "/data"}, options, error);
    ASSERT_TRUE(windowed) << error;  // the player plays in a window too
    EXPECT_TRUE(options.autoplay);
    EXPECT_EQ(windowed->assetsPath, "/data");

    // The same options object has been through two autoplay lines by now, so this also shows that
    // a parse puts back the defaults, autoplay off and one level, instead of keeping old values.
    ASSERT_TRUE(ParseFacesculpt({"--headless"}, options, error));
    EXPECT_FALSE(options.autoplay);
    EXPECT_EQ(options.levels, 1);
}

struct BadLine {
    std::vector<std::string> args;
    const char* error;
};

class CommandLineAutoplayErrorTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandLineAutoplayErrorTest, NamesWhatIsWrong) {
    std::string error;
    app::FacesculptOptions options;
    EXPECT_FALSE(ParseFacesculpt(GetParam().args, options, error));
    EXPECT_EQ(error, GetParam().error);
}

// The error is compared word for word and also supplies the case's name, so each row needs a
// message of its own.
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
