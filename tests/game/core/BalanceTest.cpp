/*
 * Checks that adding to a balance and multiplying a price stop at the ends of the int range, kTop
 * and kBottom, instead of wrapping around.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/core/Balance.h"

namespace {

constexpr int kTop = std::numeric_limits<int>::max();
constexpr int kBottom = std::numeric_limits<int>::min();

struct Sum {
    int balance, amount, expected;
};

TEST(Balance, AddStaysWithinThe32BitRange) {
    // 2'147'483'600 is only 47 below kTop, so adding 14'000 has to clamp, while kTop - 128 plus
    // 128 reaches the limit exactly.
    const Sum cases[] = {
        {100, 28, 128},
        {2'147'483'600, 14'000, kTop},  // a level's reward on a balance near the top
        {kTop, 1, kTop},
        {kTop, kTop, kTop},
        {kTop - 128, 128, kTop},
        {kBottom, -1, kBottom},
        {50, -80, -30},  // a debit is plain arithmetic
    };
    for (const Sum& c : cases) EXPECT_EQ(Balance::add(c.balance, c.amount), c.expected) << c.balance << " + " << c.amount;
}

TEST(Balance, TimesStaysWithinThe32BitRange) {
    EXPECT_EQ(Balance::times(3'000, 5), 15'000);
    EXPECT_EQ(Balance::times(1'000'000'000, 5), kTop);
    EXPECT_EQ(Balance::times(kTop, 2), kTop);
    EXPECT_EQ(Balance::times(-1'000'000'000, 5), kBottom);
}

}  // namespace
