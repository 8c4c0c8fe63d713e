/*
 * Checks a map lookup with a default and random picks from a list: single picks, picks that leave
 * out given indices, and several picks at once. The results are random, so the tests either repeat
 * a draw and check what must hold each time, or narrow the choice until one result is possible.
 */
#include "src/framework/CollectionExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Extensions;
using ::testing::UnorderedElementsAre;

class CollectionExtensions : public ::testing::Test {
protected:
    engine::World world;  // the random source
    const std::vector<std::string> letters{"a", "b", "c"};
};

TEST_F(CollectionExtensions, GetGivesTheDefaultForAMissingKey) {
    // The map is const, so the lookup cannot insert the missing key as operator[] would; the
    // default of an int is 0.
    const std::map<std::string, int> dict{{"one", 1}};
    EXPECT_EQ(Get(dict, "one"), 1);
    EXPECT_EQ(Get(dict, "two"), 0);
}

TEST_F(CollectionExtensions, RandomPicksMatchTheirIndex) {
    for (int draw = 0; draw < 50; ++draw) {
        auto [index, element] = GetRandom(letters);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        EXPECT_EQ(element, letters[index]);
        EXPECT_NE(std::find(letters.begin(), letters.end(), GetRandomValue(letters)),
                  letters.end());
    }
}

TEST_F(CollectionExtensions, GetRandomIndexNeverGivesAnExcludedIndex) {
    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw) {
        // Leaving out 0 and 2 makes 1 the sole choice; 7 lies outside the list and excludes
        // nothing.
        seen.insert(GetRandomIndex(letters, 0, 2, 7));
    }
    EXPECT_EQ(seen, std::set<int>{1});
}

TEST_F(CollectionExtensions, ImpossibleDrawsFailWithAnArgumentError) {
    const std::vector<int> empty;
    EXPECT_THROW(GetRandom(empty), std::invalid_argument);
    EXPECT_THROW(GetRandomValue(empty), std::invalid_argument);
    EXPECT_THROW(GetRandomIndex(empty), std::invalid_argument);
    EXPECT_THROW(GetRandomIndex(letters, 2, 0, 1), std::invalid_argument);
    // Four exclusions with 1 given twice still cover all three indices.
    EXPECT_THROW(GetRandomIndex(letters, 1, 1, 0, 2), std::invalid_argument);
    // The second 1 and the 9 take nothing away, so 2 remains. Comparing the number of exclusions
    // with the size of the list would reject this valid draw.
    EXPECT_EQ(GetRandomIndex(letters, 1, 1, 0, 9), 2);  // as many exclusions, one index free
}

TEST_F(CollectionExtensions, GetRandomCollectionTakesEachElementAtMostOnce) {
    // Asking for 5 of 3 elements is no error and gives all three, in an order the test does not
    // rely on.
    auto all = GetRandomCollection(letters, 5);
    ASSERT_EQ(all.size(), 3u);
    for (const auto& [index, element] : all) {
        EXPECT_EQ(element, letters[index]);
    }
    std::vector<std::string> elements;
    for (const auto& pair : all) {
        elements.push_back(pair.second);
    }
    EXPECT_THAT(elements, UnorderedElementsAre("a", "b", "c"));

    EXPECT_EQ(GetRandomCollection(letters, 2).size(), 2u);
    // A count of zero or less and an empty list give an empty result, unlike the single draws
    // above, which throw.
    EXPECT_TRUE(GetRandomCollection(letters, 0).empty());
    EXPECT_TRUE(GetRandomCollection(letters, -1).empty());
    EXPECT_TRUE(GetRandomCollection(std::vector<int>{}, 3).empty());
}

}  // namespace
