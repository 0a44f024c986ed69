#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/ProgramRun.h"

namespace {

// At x2 a battle's game time runs twice as fast as the frames, while the time the
// analytics report for the level stays the real seconds that passed.
TEST(BattleSpeedRun, AtTwiceTheSpeedTheAnalyticsStillReportRealSeconds) {
    engine::testing::ScratchFolder profile;
    const ProgramRun run = run_mergefront(profile.path(), "net online\nset battle_speed 2\ndebug level 3\nfight\n"
                                                          "battle wait 60\nevents\nquit\n");
    ASSERT_EQ(run.exit_code, 0) << run.dump();
    ASSERT_EQ(run.replies.size(), 7u) << run.dump();
    const nlohmann::json& fight = run.replies[3];
    const nlohmann::json& end = run.replies[4];
    ASSERT_TRUE(end["ended"].get<bool>()) << end.dump();
    const double real_seconds = end["frames"].get<double>() / 60.0;
    ASSERT_GT(real_seconds, 0.5);
    EXPECT_NEAR(end["time"].get<double>() - fight["time"].get<double>(), 2.0 * real_seconds, 0.1);

    const nlohmann::json* view = nullptr;
    for (const auto& event : run.replies[5]["events"])
        if (event["name"] == "qor_screen_view") view = &event;
    ASSERT_TRUE(view) << run.replies[5].dump();
    const double logged = (*view)["params"][2]["value"].get<double>();
    // The level's time counts from the scene's start, a few frames before the fight.
    EXPECT_GE(logged, real_seconds);
    EXPECT_LT(logged, real_seconds + 0.2) << "game time, not real seconds";
}

}  // namespace
