// Every game's executable prints its own usage: under its name, with only the flags it honours.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/ExecutableRun.h"

namespace {

using app_testing::RunExecutable;

// Runs the built coinrun and facesculpt and compares what they print with expected pieces of text.
// Help goes to stdout with exit code 0; a flag the game does not take puts the usage on stderr
// with exit code 2 and leaves stdout empty. The help tests look for pieces anywhere through this
// search, while the parameterised test pins the very start of stderr.
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(GameUsage, CoinrunsHelpIsItsOwnWithTheSharedFlagsOnly) {
    const auto run = RunExecutable("coinrun", {"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // rfind with position 0 can match only at the start: it gives 0 when the text begins with the
    // usage line and npos otherwise.
    EXPECT_EQ(run.out.rfind("usage: coinrun [--headless | --window]", 0), 0u) << run.out;
    for (const char* shared : {"--frames N", "--screenshot FILE", "--prefs FILE", "--assets DIR",
                               "--no-analytics", COINRUN_ASSETS}) {
        EXPECT_TRUE(Has(run.out, shared)) << shared << "\n" << run.out;
    }
    for (const char* foreign : {"facesculpt", "--autoplay", "--levels", "--scene", "validate",
                                "patterns", "contact-sheet"}) {
        EXPECT_FALSE(Has(run.out, foreign)) << foreign << "\n" << run.out;
    }
    EXPECT_FALSE(Has(run.out, " \n")) << "a line ends in a space:\n" << run.out;
    EXPECT_TRUE(run.err.empty()) << run.err;
}

TEST(GameUsage, FacesculptsHelpAddsItsOwnFlagsAndCommands) {
    const auto run = RunExecutable("facesculpt", {"-h"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The runs of spaces are part of what is matched, so a change to the help's indentation or
    // column width fails here too.
    for (const char* own :
         {"usage: facesculpt [--headless | --window]", "[--autoplay [--levels N]]",
          "       facesculpt validate [--assets DIR]\n", "  --levels N           levels",
          "  contact-sheet OUT.png  every level", "<bin>/../share/facesculpt/assets"}) {
        EXPECT_TRUE(Has(run.out, own)) << own << "\n" << run.out;
    }
    EXPECT_FALSE(Has(run.out, " \n")) << "a line ends in a space:\n" << run.out;
}

struct BadLine {
    const char* game;
    const char* flag;  // one the game does not honour
};

class GameUsageErrorTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(GameUsageErrorTest, AFlagTheGameDoesNotHonourPrintsTheGamesUsageAndExits2) {
    const std::string game = GetParam().game;
    const auto run = RunExecutable(game, {"--headless", GetParam().flag});
    EXPECT_EQ(run.exitCode, 2);
    // For the first case stderr must begin "coinrun: unknown argument '--autoplay'", with "usage:
    // coinrun [--headless" on the next line.
    EXPECT_EQ(run.err.rfind(game + ": unknown argument '" + GetParam().flag + "'\nusage: " + game +
                                " [--headless",
                            0),
              0u)
        << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Games, GameUsageErrorTest,
                         ::testing::Values(BadLine{"coinrun", "--autoplay"},
                                           BadLine{"coinrun", "--scene"},
                                           BadLine{"facesculpt", "--nowhere"}),
                         [](const auto& paramInfo) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the two leading dashes are skipped: "--autoplay" for
                             // coinrun becomes "coinrun_autoplay". A flag with an inner dash would
                             // need more than this.
                             return std::string(paramInfo.param.game) + "_" +
                                    std::string(paramInfo.param.flag + 2);
                         });

}  // namespace
