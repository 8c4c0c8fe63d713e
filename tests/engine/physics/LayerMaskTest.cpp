/*
 * Layer names are looked up both ways and combined into bit masks, with the numbers that refuse a
 * new name and the error logged for an unknown one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

TEST(LayerMask, NamesAndMasks) {
    World world;  // project layer names belong to a world
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed layers do not match it
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    LayerMask::SetLayerName(9, "Face");
    EXPECT_EQ(LayerMask::NameToLayer("Face"), 9);
    EXPECT_EQ(LayerMask::GetMask({"Default", "Face"}), (1 << 0) | (1 << 9));
    LayerMask::SetLayerName(9, "");
    EXPECT_EQ(LayerMask::NameToLayer("Face"), -1);
    // Layer 5 already carries the built-in name "UI", and 32 is one past the last bit of a 32-bit
    // mask, so both are refused.
    EXPECT_THROW(LayerMask::SetLayerName(5, "Mine"), std::invalid_argument);
    EXPECT_THROW(LayerMask::SetLayerName(32, "Mine"), std::invalid_argument);
}

TEST(LayerMask, UnknownNameInAMaskIsLoggedAndLeftOut) {
    testing::LogCapture log;
    // The unknown name adds no bit and does not spoil the rest: the mask is still 1 << 5 = 32.
    EXPECT_EQ(LayerMask::GetMask({"UI", "Fase"}), 1 << 5);
    EXPECT_TRUE(log.Contains(LogType::Error, "no layer is named 'Fase'"));
}

}  // namespace
}  // namespace engine
