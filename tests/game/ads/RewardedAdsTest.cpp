/*
 * Follows rewarded ads on network A from load to close, and what the caller, the analytics log and
 * the stored show count see of them. The usual path is to set the SDK's behaviour after start(),
 * step until CanShowReward holds, call ShowReward and step again until the house ad closes. The
 * SDK's callbacks arrive on later frames, so a few extra frames run before the caller's counts are
 * read.
 */
#include <gtest/gtest.h>

#include <thread>

#include "game/core/PrefManager.h"
#include "game/core/Toast.h"
#include "tests/game/ads/AdsGame.h"

namespace {

// What a caller of ShowReward saw, and on which thread.
struct Caller {
    int opened = 0;
    int rewarded = 0;
    // Stays true after a single call from another thread, since each action ORs its result in.
    bool off_frame_thread = false;
    // Taken when the Caller is built, so it has to be built on the thread that steps the frames.
    std::thread::id frame_thread = std::this_thread::get_id();

    std::function<void()> on_show() {
        return [this] {
            ++opened;
            off_frame_thread |= std::this_thread::get_id() != frame_thread;
        };
    }
    std::function<void()> on_reward() {
        return [this] {
            ++rewarded;
            off_frame_thread |= std::this_thread::get_id() != frame_thread;
        };
    }
};

struct ViewerCase {
    const char* name;
    services::AdViewer viewer;
    std::optional<double> tap_close_after;  // seconds after the show
    bool rewarded;
};
void PrintTo(const ViewerCase& c, std::ostream* os) { *os << c.name; }

class ConcurrentRewardedAdsViewer : public ::testing::TestWithParam<ViewerCase> {};

}  // namespace

TEST_P(ConcurrentRewardedAdsViewer, RewardIsEarnedOnlyWhenTheAdIsWatchedToItsEnd) {
    const ViewerCase& c = GetParam();
    AdsGame game;
    game.start();
    game.set_sdk([&](auto& s) { s.viewer = c.viewer; });
    ASSERT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));

    Caller caller;
    game.ads().ShowReward(caller.on_show(), caller.on_reward());
    EXPECT_TRUE(game.house_ad_showing());
    EXPECT_TRUE(AdsManager::pauseGame);
    // The reward hangs on the countdown: a tap at 1.0 s closes the ad without it, one at 5.5 s is
    // past the countdown and earns it. Without a tap the viewer setting closes the ad by itself.
    if (c.tap_close_after) {
        game.seconds(*c.tap_close_after);
        game.tap(HouseAdScreen::CloseButtonName);
    }
    ASSERT_TRUE(game.run_until([&] { return !game.house_ad_showing(); }, 10.0));
    game.seconds(0.5);  // the SDK's last events reach the frame thread

    EXPECT_EQ(caller.opened, 1);
    EXPECT_EQ(caller.rewarded, c.rewarded ? 1 : 0);
    EXPECT_FALSE(caller.off_frame_thread);
    // Counts ads opened, not rewards earned: it is 1 even for an ad closed early.
    EXPECT_EQ(PrefManager::GetInt(AdmobController::KEY_COUNT_REWARD_SHOW), 1);
    // The next ad was requested when this one opened, and revenue was reported for it.
    const auto impressions = game.events("qor_ads_impression");
    const auto requests = game.events("qor_ads_request");
    ASSERT_EQ(impressions.size(), 1u);
    ASSERT_EQ(requests.size(), 2u);
    // Equal frame numbers mean both events were collected by the same step. Network B differs: its
    // next load follows the close.
    EXPECT_EQ(requests[1].frame, impressions[0].frame);
    const auto paid = game.events("qor_paid_ad_impression");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(AdsGame::text(paid[0], 3), "adnet-a/test/rewarded");
    EXPECT_EQ(AdsGame::text(paid[0], 4), "HouseAdsAdapter");
}

INSTANTIATE_TEST_SUITE_P(
    Viewers, ConcurrentRewardedAdsViewer,
    ::testing::Values(ViewerCase{"watched_to_the_end", services::AdViewer::WatchToEnd, std::nullopt, true},
                      ViewerCase{"closed_early_by_the_viewer", services::AdViewer::CloseEarly, std::nullopt, false},
                      ViewerCase{"closed_with_the_button_during_the_countdown", services::AdViewer::Manual, 1.0, false},
                      ViewerCase{"closed_with_the_button_after_the_countdown", services::AdViewer::Manual, 5.5, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConcurrentRewardedAds, NoAdReadyShowsTheToastRunsNeitherActionAndLoadsWhereItCan) {
    struct Case {
        double show_at;
        double fill;
        bool new_load;  // only once the SDK is up
    };
    // At 1.0 s the 2 s start-up routine is still running, so the show is refused without a load
    // even though fill is 1.0. At 4.0 s the SDK is up but a fill of 0.0 leaves it with no ad, and
    // the refused show adds one request.
    for (const Case c : {Case{1.0, 1.0, false}, Case{4.0, 0.0, true}}) {
        SCOPED_TRACE(c.show_at);
        AdsGame game;
        game.start();
        game.set_sdk([&](auto& s) { s.fill = c.fill; });
        game.seconds(c.show_at);
        const std::size_t requests_before = game.events("qor_ads_request").size();

        Caller caller;
        game.ads().ShowReward(caller.on_show(), caller.on_reward());
        game.step();
        EXPECT_EQ(Toast::instance->showing_message(), "Ad is not available at the moment");
        EXPECT_FALSE(game.house_ad_showing());
        EXPECT_EQ(game.events("qor_ads_request").size(), requests_before + (c.new_load ? 1 : 0));
        // Leaves time in the first case for an ad to load after all; a refused show is forgotten,
        // so a late ad must not run its actions.
        game.seconds(8);
        EXPECT_EQ(caller.opened, 0);
        EXPECT_EQ(caller.rewarded, 0);
    }
}

TEST(ConcurrentRewardedAds, OnlyTheFirstFailedLoadIsRetriedTwoSecondsLater) {
    AdsGame game;
    game.start(2);  // a scene without the main HUD, whose own reward request would count here
    game.set_sdk([](auto& s) { s.load_error = services::AdError{"Network error.", 2}; });
    // A second retry after a doubled wait of 4 s would fall well inside these 20 s and show up as
    // a third request.
    game.seconds(20);

    const auto requests = game.events("qor_ads_request");
    const auto loads = game.events("qor_load_ads");
    const auto errors = game.events("qor_ads_error_message");
    ASSERT_EQ(requests.size(), 2u);
    ASSERT_EQ(loads.size(), 2u);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(AdsGame::text(loads[0], 2), "error");
    EXPECT_EQ(requests[1].frame - loads[0].frame, 120u);  // 2 s after the first failure
    EXPECT_EQ(AdsGame::text(errors[0], 2), "Network error.");
    EXPECT_EQ(std::get<std::int64_t>(errors[0].event.params[3].value), 2);
    // The counter goes up on the second failure too, though no retry follows it.
    EXPECT_EQ(game.admob().retryAttemptReward, 2);
}

namespace {
struct MilestoneCase {
    const char* name;
    // The show raises this by one before the comparison: 4 becomes 5 and matches entry 5, 9
    // becomes 10, and 5 becomes 6, which matches nothing.
    int stored_count;
    std::optional<std::string> list;  // none: the remote configuration never completes
    std::vector<std::string> expected;
};
void PrintTo(const MilestoneCase& c, std::ostream* os) { *os << c.name; }
class ConcurrentRewardedAdsMilestones : public ::testing::TestWithParam<MilestoneCase> {};
}  // namespace

TEST_P(ConcurrentRewardedAdsMilestones, OpenedAdLogsOneEventPerListEntryEqualToTheNewCount) {
    const MilestoneCase& c = GetParam();
    AdsGame game;
    if (c.list) game.serve_remote_config(R"({"qor_rc_ads_full_screen": ")" + *c.list + R"("})");
    PrefManager::SetInt(AdmobController::KEY_COUNT_REWARD_SHOW, c.stored_count);
    game.start();
    // Without dependencies the list stays absent, so a stored count of 4 logs nothing although the
    // default list holds 5.
    if (!c.list) game.config().service().set_dependencies_available(false);
    game.set_sdk([](auto& s) { s.viewer = services::AdViewer::CloseEarly; });
    ASSERT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));
    // CanShowReward can hold before the configuration has completed, so the list has to be awaited
    // separately before the show needs it.
    game.finish_remote_config();

    game.ads().ShowReward(nullptr, nullptr);
    ASSERT_TRUE(game.run_until([&] { return !game.events("qor_ads_impression").empty(); }));
    std::vector<std::string> milestones;
    // The entry's number is part of the event name, so the search goes by prefix. The log keeps
    // its order, and a repeated entry gives the same name twice.
    for (const auto& l : game.logged)
        if (l.event.name.starts_with("qor_gg_ads_full_screen_")) milestones.push_back(l.event.name);
    EXPECT_EQ(milestones, c.expected);
    EXPECT_EQ(PrefManager::GetInt(AdmobController::KEY_COUNT_REWARD_SHOW), c.stored_count + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ConcurrentRewardedAdsMilestones,
    ::testing::Values(MilestoneCase{"reached", 4, "5,10,15,20", {"qor_gg_ads_full_screen_5"}},
                      MilestoneCase{"repeated_entry_logs_twice", 9, "10,5,10", {"qor_gg_ads_full_screen_10", "qor_gg_ads_full_screen_10"}},
                      MilestoneCase{"between_entries", 5, "5,10,15,20", {}},
                      MilestoneCase{"list_not_yet_available", 4, std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Many ads in a row with the SDK answering at once: every callback reaches the game on the
// frame thread (ThreadSanitizer watches the hand-over).
TEST(ConcurrentRewardedAds, ManyShowsHandEveryCallbackToTheFrameThread) {
    AdsGame game;
    game.start();
    game.set_sdk([](auto& s) {
        s.latency = 0.0;
        // A load may find no ad at this fill, so the wait for CanShowReward in the loop has to
        // cover further loads as well.
        s.fill = 0.5;
    });
    Caller caller;
    constexpr int kShows = 8;
    for (int i = 0; i < kShows; ++i) {
        ASSERT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); })) << "show " << i;
        game.ads().ShowReward(caller.on_show(), caller.on_reward());
        ASSERT_TRUE(game.run_until([&] { return !game.house_ad_showing(); }));
        // Three frames let this ad's last callbacks arrive before the next show hands over new
        // actions.
        game.frames(3);
    }
    EXPECT_EQ(caller.opened, kShows);
    EXPECT_EQ(caller.rewarded, kShows);
    EXPECT_FALSE(caller.off_frame_thread);
    // Equal to the number of ShowReward calls, so each one displayed an ad and none ended in the
    // toast.
    EXPECT_EQ(game.sdk().shown_count(), kShows);
}
