/*
 * Reads through a read-only view over a std::map and checks that mutations are refused. The view
 * keeps no copy of the pairs, so the map has to outlive it, and changes made directly to the map
 * appear at once.
 */
#include "src/framework/ReadOnlyDictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using View = ReadOnlyDictionary<std::string, int, std::map<std::string, int>>;

class ReadOnlyDictionaryTest : public ::testing::Test {
protected:
    // Must come before view, which is built from it; members are initialised in declaration order.
    std::map<std::string, int> dictionary{{"a", 1}, {"b", 2}};
    View view{dictionary};
};

TEST_F(ReadOnlyDictionaryTest, ReadsForwardAndShowLaterChanges) {
    dictionary["c"] = 3;
    EXPECT_EQ(view.Count(), 3);
    EXPECT_TRUE(view.ContainsKey("c"));
    EXPECT_EQ(view["b"], 2);
    // A missing key throws, unlike std::map's own operator[], which would insert it.
    EXPECT_THROW(view["zz"], std::out_of_range);
    int value = 0;
    EXPECT_TRUE(view.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(view.TryGetValue("zz", value));
    EXPECT_TRUE(view.Contains({"a", 1}));
    EXPECT_FALSE(view.Contains({"a", 2}));
    EXPECT_THAT(view.Keys(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(view.Values(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(view.IsReadOnly());
}

TEST_F(ReadOnlyDictionaryTest, CopyToFillsFromTheIndexOrFailsWhenThePairsDoNotFit) {
    std::vector<View::Pair> array(3);
    view.CopyTo(array, 1);
    EXPECT_THAT(array, ElementsAre(View::Pair{}, View::Pair{"a", 1}, View::Pair{"b", 2}));
    // Two pairs would need slots 2 and 3 of an array of three, so this is refused; -1 and 4 are
    // outside the array altogether.
    EXPECT_THROW(view.CopyTo(array, 2), std::out_of_range);
    EXPECT_THROW(view.CopyTo(array, -1), std::out_of_range);
    EXPECT_THROW(view.CopyTo(array, 4), std::out_of_range);
}

TEST_F(ReadOnlyDictionaryTest, EveryMutationIsRefusedAndChangesNothing) {
    const std::function<void()> mutations[] = {
        [&] { view.Add("c", 3); },
        [&] { view.Add(View::Pair{"c", 3}); },
        [&] { view.Set("a", 9); },
        [&] { view.Remove("a"); },
        [&] { view.Remove(View::Pair{"a", 1}); },
        [&] { view.Clear(); },
    };
    for (const auto& mutate : mutations) {
        // A mutation that returns normally reaches ADD_FAILURE, which records the failure and lets
        // the remaining ones run.
        try {
            mutate();
            ADD_FAILURE() << "a mutation went through";
        } catch (const NotSupportedError& error) {
            EXPECT_STREQ(error.what(), "This dictionary is read-only");
        }
    }
    EXPECT_EQ(dictionary, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

}  // namespace
