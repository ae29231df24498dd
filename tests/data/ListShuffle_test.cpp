/*
 * Checks that ListShuffle permutes a list in place without losing elements, can produce every
 * order, and repeats itself under a fixed seed. The seed is shared by later calls, so a test that
 * sets it must also clear it.
 */
#include "data/ListShuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace catalogue {
namespace {

TEST(ListShuffleTest, ListsOfNoneOrOneElementStayAsTheyAre) {
    std::vector<int> none;
    ListShuffle::Shuffle(none);
    EXPECT_TRUE(none.empty());
    std::vector<std::string> one = {"only"};
    ListShuffle::Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"only"});
}

TEST(ListShuffleTest, KeepsTheElements) {
    std::vector<int> list(50);
    std::iota(list.begin(), list.end(), 0);
    std::vector<int> shuffled = list;
    ListShuffle::Shuffle(shuffled);
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, list);
}

TEST(ListShuffleTest, EveryOrderOccurs) {
    // Missing an order in 600 runs has a chance of about 6 × (5/6)^600.
    std::set<std::array<int, 3>> orders;
    // Stops once all six orders of three elements have been seen. A seed left fixed would yield
    // one order in every run.
    for (int run = 0; run < 600 && orders.size() < 6; ++run) {
        std::array<int, 3> list = {1, 2, 3};
        ListShuffle::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(ListShuffleTest, AFixedSeedGivesTheSameOrderEveryTime) {
    std::vector<int> list(20);
    std::iota(list.begin(), list.end(), 0);
    ListShuffle::SetFixedSeed(8);
    std::vector<int> first = list;
    // Both lists are shuffled after a single SetFixedSeed, so the seed has to apply anew to each
    // Shuffle call.
    std::vector<int> second = list;
    ListShuffle::Shuffle(first);
    ListShuffle::Shuffle(second);
    ListShuffle::SetFixedSeed(std::nullopt);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, list);
}

}  // namespace
}  // namespace catalogue
