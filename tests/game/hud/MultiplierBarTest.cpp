/*
 * Checks the two halves of MultiplierBar without an engine or a HUD: finding the multiplier for an
 * arrow position, and moving the arrow between its limits. The lookup cases are a table of
 * positions around the zone bounds. In a sweep the bar keeps the direction while the caller keeps
 * the position, so each result has to be passed back into the next call.
 */
#include "game/hud/MultiplierBar.h"

#include <gtest/gtest.h>

namespace {

struct ZoneCase {
    float x;
    std::optional<int> multiplier;
};

void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << "x " << c.x << " -> ";
    if (c.multiplier) *os << "x" << *c.multiplier;
    else *os << "outside";
}

class WinRewardZones : public ::testing::TestWithParam<ZoneCase> {};

}  // namespace

TEST_P(WinRewardZones, ArrowXGivesItsZonesMultiplier) {
    const MultiplierBar bar(MultiplierBar::WinRewardZones(), -250, 250, 400);
    EXPECT_EQ(bar.multiplier_at(GetParam().x), GetParam().multiplier) << "x = " << GetParam().x;
}

// Lower bounds belong to their zone, upper bounds to the next; the x5 zone is off centre.
INSTANTIATE_TEST_SUITE_P(Bounds, WinRewardZones,
                         ::testing::Values(ZoneCase{-251, std::nullopt}, ZoneCase{-250, 2}, ZoneCase{-160.01f, 2},
                                           ZoneCase{-160, 3}, ZoneCase{-52.5f, 3}, ZoneCase{-52, 5}, ZoneCase{0, 5},
                                           ZoneCase{56.9f, 5}, ZoneCase{57, 4}, ZoneCase{165, 2}, ZoneCase{249.9f, 2},
                                           ZoneCase{250, std::nullopt}));

TEST(MultiplierBar, AnInclusiveUpperBoundCountsItsEnd) {
    // The challenge win panel's last zone ends at 200 included.
    const MultiplierBar bar({{-40, 40, 5}, {120, 200, 2, true}}, -200, 200, 300);
    EXPECT_EQ(bar.multiplier_at(200), 2);
    // 40 is the open end of the first zone and lies in the gap before 120, so no zone takes it.
    EXPECT_EQ(bar.multiplier_at(40), std::nullopt);
    EXPECT_EQ(bar.multiplier_at(201), std::nullopt);
}

TEST(MultiplierBar, SweepStartsRightTurnsAtEachLimitAndStaysInside) {
    MultiplierBar bar(MultiplierBar::WinRewardZones(), -200, 200, 300);
    EXPECT_TRUE(bar.moving_right());
    float x = bar.sweep(0, 0.5f);
    EXPECT_FLOAT_EQ(x, 150);
    x = bar.sweep(x, 0.5f);  // would pass 200: held at the limit, and turns
    EXPECT_FLOAT_EQ(x, 200);
    EXPECT_FALSE(bar.moving_right());
    // Leftwards from the limit: 200 - 300 = -100, then -400 is held at -200 and turns again.
    x = bar.sweep(x, 1.0f);
    EXPECT_FLOAT_EQ(x, -100);
    x = bar.sweep(x, 1.0f);
    EXPECT_FLOAT_EQ(x, -200);
    EXPECT_TRUE(bar.moving_right());
    float lowest = x, highest = x;
    // Ten seconds at 300 a second is 3000 units on a bar 400 wide, so both limits are met several
    // times.
    for (int frame = 0; frame < 600; ++frame) {
        x = bar.sweep(x, 1.0f / 60.0f);
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_FLOAT_EQ(lowest, -200);
    EXPECT_FLOAT_EQ(highest, 200);
}
