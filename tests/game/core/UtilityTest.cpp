/*
 * Checks the compact coin text, the text form of doubles and the time stamps of actions. The stamp
 * test moves the engine's clock and reads the stored text back from the settings.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/settings/SettingsStore.h"
#include "game/core/TimeUtils.h"
#include "game/core/Utility.h"
#include "tests/support/TestEngine.h"

TEST(Utility, CoinAmountsAreCompactWithoutDecimals) {
    // Amounts are cut, not rounded: 1999 gives 1K and 999999 stays 999K. Negative amounts are
    // written out in full.
    const std::pair<int, const char*> cases[] = {
        {-1500, "-1500"}, {0, "0"},          {999, "999"},       {1000, "1K"},       {1999, "1K"},
        {16000, "16K"},   {999999, "999K"},  {1000000, "1M"},    {1500000, "1M"},    {999999999, "999M"},
        {1000000000, "1B"}, {INT_MAX, "2B"},
    };
    for (auto [coin, text] : cases) EXPECT_EQ(Utility::CoinAmountToString(coin), text) << coin;
}

TEST(TimeUtils, DoublesRoundTripExactlyAsShortLocaleFreeText) {
    for (double d : {0.0, 1.0 / 3.0, 1766480000.123456, -2.5e-300, 1e300, 0.1 + 0.2}) {
        const std::string text = TimeUtils::DoubleToString(d);
        // Exact equality is intended: values such as 0.1 + 0.2 must come back as the very same
        // double.
        EXPECT_EQ(TimeUtils::ParseDouble(text), d) << text;
        EXPECT_EQ(text.find(','), std::string::npos);
    }
    EXPECT_EQ(TimeUtils::DoubleToString(0.5), "0.5");
}

TEST(TimeUtils, StampsMeasureTheWallClock) {
    TestEngine t;
    EXPECT_EQ(TimeUtils::GetActionDeltaTime("time_play_a_level"), 0.0);  // never stamped: 0, not seconds since 1970
    t.engine.clock().set_local("2026-12-23T10:00:00");
    TimeUtils::SetActionTime("time_play_a_level");
    const double first = TimeUtils::GetActionTime("time_play_a_level");
    // The stamp is stored as text under the action's name with "_time" added.
    EXPECT_EQ(TimeUtils::ParseDouble(*t.engine.settings().get_text("time_play_a_level_time")), first);
    t.engine.clock().set_local("2026-12-23T10:00:42");
    EXPECT_NEAR(TimeUtils::GetActionDeltaTime("time_play_a_level"), 42.0, 0.5);
    TimeUtils::SetActionTime("time_play_a_level");  // stamping again keeps only the later time
    EXPECT_NEAR(TimeUtils::GetActionDeltaTime("time_play_a_level"), 0.0, 0.5);
    t.engine.clock().set_local("2026-12-23T09:59:00");  // the clock went back
    // From 10:00:42 back to 09:59:00 is -102 seconds; the difference is not held at 0.
    EXPECT_LT(TimeUtils::GetActionDeltaTime("time_play_a_level"), -50.0);
}
