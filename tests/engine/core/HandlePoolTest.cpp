#include "engine/core/HandlePool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

// The order lists what was added, the removed too until Compact; reading past it throws
// instead of reading past the list.
TEST(HandlePool, OrderAtReadsTheOrderAndThrowsPastItsEnd) {
    HandlePool<int> pool;
    const PoolHandle first = pool.Add();
    const PoolHandle second = pool.Add();
    pool.Remove(first);
    ASSERT_EQ(pool.OrderSize(), 2u);
    EXPECT_EQ(pool.OrderAt(0), first);
    EXPECT_EQ(pool.OrderAt(1), second);
    pool.Compact();
    ASSERT_EQ(pool.OrderSize(), 1u);
    EXPECT_EQ(pool.OrderAt(0), second);
    EXPECT_THAT([&] { pool.OrderAt(1); },
                ::testing::ThrowsMessage<std::out_of_range>(::testing::StrEq(
                    "HandlePool::OrderAt: index 1 is out of range: the order holds 1")));
}

}  // namespace
}  // namespace engine
