/*
 * Checks the table of number texts at both ends, and that the first index beyond either end
 * throws.
 */
#include "src/framework/CMath.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(CMath, DigitsHoldTheTextsOfZeroToOneHundred) {
    EXPECT_EQ(CMath::Digits.size(), 101);
    EXPECT_EQ(CMath::Digits[0], "0");
    EXPECT_EQ(CMath::Digits[42], "42");
    EXPECT_EQ(CMath::Digits[100], "100");
    EXPECT_THROW(CMath::Digits[101], std::out_of_range);
    EXPECT_THROW(CMath::Digits[-1], std::out_of_range);
}

}  // namespace
