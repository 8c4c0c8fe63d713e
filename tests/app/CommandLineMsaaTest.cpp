/*
 * Checks that --msaa reads a whole number from 0 to 16 and stays unset when absent.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/host/CommandLine.h"

namespace {

TEST(CommandLineMsaaTest, ReadsTheSamplesAndRefusesWhatNoScreenHas) {
    std::string error;
    const auto given = app::ParseCommandLine({"--headless", "--msaa", "4"}, error);
    ASSERT_TRUE(given) << error;
    EXPECT_EQ(given->msaa, 4);
    const auto plain = app::ParseCommandLine({"--headless"}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->msaa);  // each host has its own default

    // -1 and 17 are the nearest values outside the range; the error must quote the text as typed.
    for (const char* bad : {"-1", "17", "four"}) {
        EXPECT_FALSE(app::ParseCommandLine({"--msaa", bad}, error));
        EXPECT_EQ(error, std::string("--msaa needs a whole number 0..16, got '") + bad + "'");
    }
}

}  // namespace
