/*
 * Drives network B's rewarded ads through the whole game: the served configuration picks the
 * network, ShowReward is called, and frames are stepped until the SDK's answers arrive. Results
 * are read from the analytics log, the adapter's state and the SDK's counters. The log fills only
 * inside a step, so an event raised between steps is counted after the next one. Each scenario
 * loads the scene, then changes ad flags and SDK settings, then runs the first frame.
 */
#include <gtest/gtest.h>

#include "game/ads/ApplovinController.h"
#include "game/core/Toast.h"
#include "tests/game/ads/AdsGame.h"

namespace {

// The game from its splash scene with the remote configuration selecting network B and
// the ads out of test mode, network B's SDK started and answering at once.
struct NetworkBGame {
    AdsGame game;
    // The order matters: start() comes before ads() and b() are dereferenced, and flags and
    // settings must be in place before the first step runs the start-up code. Zero latency is set
    // before `sdk_settings` runs, so a test can still override it.
    explicit NetworkBGame(const std::function<void(services::AdNetworkSettings&)>& sdk_settings = {}) {
        game.serve_remote_config(R"({"qor_mediation": "applovin"})");
        game.start(0);
        // Test mode and the network A override both outrank the server's value, so either one left
        // on would select network A despite the "applovin" answer.
        game.ads().useKeyTest = false;
        game.ads().useAdmob = false;
        set_sdk([&](services::AdNetworkSettings& s) {
            s.latency = 0.0;
            if (sdk_settings) sdk_settings(s);
        });
        game.step();
        game.finish_remote_config();
        game.seconds(2.5);  // past the start-up routine's 2 s
    }
    ApplovinController& b() { return *ApplovinController::Instance(); }
    void set_sdk(const std::function<void(services::AdNetworkSettings&)>& change) {
        auto s = b().sdk->settings();
        change(s);
        b().sdk->set_settings(s);
    }
    std::size_t requests() const { return game.events("qor_ads_request").size(); }
    bool wait_ready() {
        return game.run_until([&] { return b().IsLoadReward(); });
    }
    std::string toast() const { return Toast::instance ? Toast::instance->showing_message() : std::string(); }
};

}  // namespace

TEST(ConcurrentNetworkB, SelectedByTheRemoteConfigurationItStartsAndServesAWatchedAd) {
    NetworkBGame g;
    EXPECT_EQ(g.game.sdk().initialize_count(), 0);  // network A never starts
    EXPECT_EQ(g.b().sdk->user_id(), "USER_ID");
    ASSERT_TRUE(g.wait_ready());
    EXPECT_EQ(g.b().adUnitIdReward, g.game.ads().rewardIdMax);
    ASSERT_EQ(g.game.events("qor_load_ads").size(), 1u);
    EXPECT_EQ(AdsGame::text(g.game.events("qor_load_ads")[0], 2), "success");

    int opened = 0, rewarded = 0;
    g.game.ads().ShowReward([&] { ++opened; }, [&] { ++rewarded; });
    EXPECT_TRUE(g.game.house_ad_showing());
    EXPECT_TRUE(AdsManager::pauseGame);
    ASSERT_TRUE(g.game.run_until([&] { return !g.game.house_ad_showing(); }));
    g.game.seconds(0.5);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(g.game.events("qor_ads_impression").size(), 1u);

    // The revenue in dollars as a real number, its precision as a word, no placement.
    const auto paid = g.game.events("qor_paid_ad_impression");
    ASSERT_EQ(paid.size(), 1u);
    const auto& params = paid[0].event.params;
    ASSERT_EQ(params.size(), 5u);
    EXPECT_EQ(params[0].name, "valuemicros");
    EXPECT_DOUBLE_EQ(std::get<double>(params[0].value), services::AdNetworkB::kRewardedRevenue);
    EXPECT_EQ(AdsGame::text(paid[0], 1), "USD");
    EXPECT_EQ(AdsGame::text(paid[0], 2), "exact");
    EXPECT_EQ(AdsGame::text(paid[0], 3), "");
    EXPECT_EQ(AdsGame::text(paid[0], 4), "HouseAds");

    // Hidden: the next ad loads.
    EXPECT_TRUE(g.wait_ready());
    EXPECT_EQ(g.requests(), 2u);
}

TEST(ConcurrentNetworkB, FailedLoadsRetryAfterDoublingWaitsThatStopAt64SecondsAndASuccessResetsThem) {
    NetworkBGame g([](services::AdNetworkSettings& s) { s.load_error = services::AdError{"No fill.", 204}; });
    std::vector<double> waits;
    for (int failure = 1; failure <= 8; ++failure) {
        // Failure n waits 2^n seconds up to n = 6: the first gives 2, the sixth 64, and the
        // seventh and eighth stay at 64.
        ASSERT_EQ(g.b().retryAttemptReward, failure);
        waits.push_back(g.b().PendingRetrySeconds());
        const std::size_t before = g.requests();
        // The longest wait is 64 s, beyond run_until's default limit of 10 s.
        ASSERT_TRUE(g.game.run_until([&] { return g.requests() > before; }, 70.0));
        // Six frames for the new request to fail and raise the counter before the next pass
        // asserts it.
        g.game.seconds(0.1);
    }
    EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));
    const auto errors = g.game.events("qor_load_error");
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(AdsGame::text(errors[0], 2), "No fill.");
    EXPECT_EQ(std::get<std::int64_t>(errors[0].event.params.at(3).value), 204);

    // The retry already pending keeps its 64 s wait, so clearing the error has no effect until
    // that falls due.
    g.set_sdk([](services::AdNetworkSettings& s) { s.load_error.reset(); });
    ASSERT_TRUE(g.game.run_until([&] { return g.b().IsLoadReward(); }, 70.0));
    g.game.seconds(0.1);  // the loaded event reaches the frame thread
    EXPECT_EQ(g.b().retryAttemptReward, 0);
    // The ad is shown; the next load fails: the wait starts again at 2 s.
    g.set_sdk([](services::AdNetworkSettings& s) { s.load_error = services::AdError{"No fill.", 204}; });
    g.game.ads().ShowReward({}, {});
    ASSERT_TRUE(g.game.run_until([&] { return g.b().retryAttemptReward == 1; }));
    EXPECT_EQ(g.b().PendingRetrySeconds(), 2.0);
}

TEST(ConcurrentNetworkB, ARetryFallingDueWhileOfflineLoadsNothingAndIsNotRescheduled) {
    NetworkBGame g([](services::AdNetworkSettings& s) { s.load_error = services::AdError{"No fill.", 204}; });
    ASSERT_EQ(g.b().retryAttemptReward, 1);
    const std::size_t before = g.requests();
    g.game.online(false);
    g.game.seconds(5);  // past the 2 s wait
    EXPECT_EQ(g.requests(), before);
    EXPECT_EQ(g.b().PendingRetrySeconds(), 0.0);
    // Longer than the largest wait of 64 s, so a retry rescheduled at any step of the doubling
    // would have fallen due.
    g.game.seconds(70);
    EXPECT_EQ(g.requests(), before);
}

TEST(ConcurrentNetworkB, OfflineAShowServesALoadedAdButStartsNoLoadWithoutOne) {
    NetworkBGame g;
    ASSERT_TRUE(g.wait_ready());
    g.game.online(false);
    g.game.step();
    int opened = 0;
    g.game.ads().ShowReward([&] { ++opened; }, {});
    EXPECT_TRUE(g.game.house_ad_showing());
    ASSERT_TRUE(g.game.run_until([&] { return !g.game.house_ad_showing(); }));
    g.game.seconds(0.5);
    EXPECT_EQ(opened, 1);

    // Counted after the first ad has closed, so the comparison covers only the refused show and
    // the second that follows.
    const std::size_t before = g.requests();
    g.game.ads().ShowReward([&] { ++opened; }, {});
    g.game.step();
    EXPECT_EQ(g.toast(), AdNetworkAdapter::AD_NOT_AVAILABLE);
    g.game.seconds(1);
    EXPECT_EQ(g.requests(), before);
    EXPECT_EQ(opened, 1);
}

TEST(ConcurrentNetworkB, AShowWhileALoadIsInFlightShowsTheToastAndStartsNoSecondLoad) {
    NetworkBGame g;
    ASSERT_TRUE(g.wait_ready());
    // Raised once the first ad is loaded, so only the following load is slow: 0.2 s after the
    // close it still has most of its 3 s to go.
    g.set_sdk([](services::AdNetworkSettings& s) { s.latency = 3.0; });
    g.game.ads().ShowReward({}, {});
    ASSERT_TRUE(g.game.run_until([&] { return !g.game.house_ad_showing(); }));
    g.game.seconds(0.2);  // hidden: the next load is on its way
    ASSERT_TRUE(g.b().requestReward);
    const int loads = g.b().sdk->load_count();
    g.game.ads().ShowReward({}, {});
    g.game.step();
    EXPECT_EQ(g.toast(), AdNetworkAdapter::AD_NOT_AVAILABLE);
    EXPECT_EQ(g.b().sdk->load_count(), loads);
}

TEST(ConcurrentNetworkB, TheRewardRunsTheActionOfTheLatestShowAndADisplayFailureLoadsAgain) {
    NetworkBGame g;
    // The manual viewer leaves the ad open until a tap, which keeps the screen occupied for the
    // second show and the direct SDK call below.
    g.set_sdk([](services::AdNetworkSettings& s) { s.viewer = services::AdViewer::Manual; });
    ASSERT_TRUE(g.wait_ready());
    int first = 0, latest = 0;
    g.game.ads().ShowReward({}, [&] { ++first; });
    ASSERT_TRUE(g.game.house_ad_showing());
    g.game.ads().ShowReward({}, [&] { ++latest; });  // no second ad yet: the toast, and a load
    g.game.seconds(0.2);
    ASSERT_TRUE(g.b().IsLoadReward());

    // The screen is taken: network B reports a display failure, and the adapter loads again.
    const int loads = g.b().sdk->load_count();
    // Calling the SDK directly skips ShowReward, so the stored reward action stays the one from
    // the second show.
    g.b().sdk->show_rewarded(g.b().adUnitIdReward);
    g.game.seconds(0.2);
    EXPECT_EQ(g.b().sdk->load_count(), loads + 1);

    // Waiting the ad's full length before the tap earns the reward. It goes to the second caller
    // although the first one opened the ad: a later show replaces the stored action, even when it
    // displays nothing itself.
    g.game.seconds(services::AdNetworkB::kRewardedSeconds);
    g.game.tap(HouseAdScreen::CloseButtonName);
    g.game.seconds(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(latest, 1);
}

TEST(ConcurrentNetworkB, AFailedStartServesNoAdsUntilTheConnectionComesBack) {
    AdsGame game;
    game.serve_remote_config(R"({"qor_mediation": "applovin"})");
    game.start(0);
    game.ads().useKeyTest = false;
    game.ads().useAdmob = false;
    ApplovinController& b = *ApplovinController::Instance();
    auto s = b.sdk->settings();
    // Set before the first step so that the start attempt meets unready adapters: the SDK is
    // initialised once, isInitSdk stays false and no load is tried.
    s.adapters_ready = false;
    b.sdk->set_settings(s);
    game.step();
    game.finish_remote_config();
    game.seconds(4);
    EXPECT_EQ(b.sdk->initialize_count(), 1);
    EXPECT_FALSE(AdsManager::isInitSdk);
    EXPECT_EQ(b.sdk->load_count(), 0);

    s.adapters_ready = true;
    b.sdk->set_settings(s);
    game.online(false);
    // This frame has to run between the two changes, or no frame would see the connection down and
    // its return would go unnoticed.
    game.step();
    game.online(true);
    ASSERT_TRUE(game.run_until([&] { return b.IsLoadReward(); }));
    EXPECT_EQ(b.sdk->initialize_count(), 2);
}
