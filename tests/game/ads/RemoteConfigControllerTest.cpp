/*
 * Checks what the remote configuration publishes after the fetch at start: served values,
 * defaults, or no list at all. The fetch runs on a worker thread and is awaited with
 * finish_remote_config, so the ad flags it consults are set between start() and the first step.
 * getCompleted is the hand-over point: once it reads true with acquire order, the values published
 * before it are visible. The last test skips the wait and reads while the worker may still be
 * publishing.
 */
#include <gtest/gtest.h>

#include <thread>

#include <nlohmann/json.hpp>

#include "tests/game/ads/AdsGame.h"

namespace {

// The configuration after the game's one fetch at start from a server answering `json`.
struct Fetched {
    AdsGame game;
    // `settings` runs after start(), when ads() can be dereferenced, and before the first step, so
    // the fetch sees the changed flags.
    explicit Fetched(const std::string& json, const std::function<void(AdsManager&)>& settings = nullptr) {
        game.serve_remote_config(json);
        game.start();
        if (settings) settings(game.ads());
        game.step();
        game.finish_remote_config();
    }
    RemoteConfigController& config() { return game.config(); }
};

struct ListCase {
    const char* name;
    const char* value;
    std::vector<int> list;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
class ConcurrentRemoteConfigList : public ::testing::TestWithParam<ListCase> {};

}  // namespace

TEST_P(ConcurrentRemoteConfigList, FullScreenListIsParsedPieceByPiece) {
    const ListCase& c = GetParam();
    // Dumping through the JSON library escapes the tab in one of the cases, which JSON forbids as
    // a raw character inside a string.
    Fetched fetched(nlohmann::json{{"qor_rc_ads_full_screen", c.value}}.dump());
    ASSERT_TRUE(fetched.config().getCompleted.load(std::memory_order_acquire));
    ASSERT_NE(fetched.config().list_rc_ads_full_screen.get_if(), nullptr);
    EXPECT_EQ(fetched.config().list_rc_ads_full_screen.get(), c.list);
    EXPECT_EQ(fetched.config().qor_rc_ads_full_screen.get(), c.value);
}

// Commas alone split the text, and each piece yields one number; a piece that is not wholly a
// number gives 0. "5,,10" has an empty middle piece and becomes 5, 0, 10, while "5;10" is one bad
// piece and becomes a single 0, not 5. 2147483648 is one above the largest int and also gives 0,
// but -2147483648 still fits.
INSTANTIATE_TEST_SUITE_P(
    Values, ConcurrentRemoteConfigList,
    ::testing::Values(ListCase{"plain", "5,10,15,20", {5, 10, 15, 20}},
                      ListCase{"two_commas_in_a_row", "5,,10", {5, 0, 10}},
                      ListCase{"blanks_around_numbers", " 5 ,\t10 ", {5, 10}},
                      ListCase{"signs", "+7,-3", {7, -3}},
                      ListCase{"another_separator", "5;10", {0}},
                      ListCase{"empty_text", "", {0}},
                      ListCase{"trailing_comma", "5,", {5, 0}},
                      ListCase{"not_a_number_or_too_big", "x5,2147483648,-2147483648", {0, 0, -2147483648}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConcurrentRemoteConfig, ListIsAbsentUntilTheConfigurationHasCompleted) {
    AdsGame game;
    game.start();
    // Missing dependencies keep the configuration from completing at all, unlike a lost network,
    // which completes with the defaults. qorMediation already holds "admob" by then, while the
    // list has no value before completion.
    game.config().service().set_dependencies_available(false);
    game.step();
    game.finish_remote_config();
    EXPECT_FALSE(game.config().getCompleted.load());
    EXPECT_EQ(game.config().list_rc_ads_full_screen.get_if(), nullptr);
    EXPECT_EQ(game.config().qorMediation.get(), "admob");
}

TEST(ConcurrentRemoteConfig, RewardAdButtonThatIsNotANumberKeepsOneAndTheValuesAfterItStillLoad) {
    {
        // The inner block destroys the first game before the second is built, since both work on
        // the same process-wide state, such as SourceFile, which the destructor clears.
        Fetched fetched(R"({"qor_reward_ad_button": "two", "qor_native_ad": "no", "qor_dialog_offer": "no",
                            "qor_rc_ads_full_screen": "1,2"})");
        RemoteConfigController& config = fetched.config();
        EXPECT_TRUE(config.getCompleted.load(std::memory_order_acquire));
        EXPECT_EQ(config.qor_reward_ad_button.load(), 1);
        EXPECT_EQ(config.qor_native_ad.get(), "no");
        EXPECT_EQ(config.qor_dialog_offer.get(), "no");
        EXPECT_EQ(config.list_rc_ads_full_screen.get(), (std::vector<int>{1, 2}));
    }
    Fetched number(R"({"qor_reward_ad_button": 2})");  // a number in the file reads as its text
    EXPECT_EQ(number.config().qor_reward_ad_button.load(), 2);
}

namespace {
struct MediationCase {
    const char* name;
    // Precedence runs from left to right: useKeyTest gives "admob", then useAdmob gives "admob",
    // then useApplovin gives "applovin". With all three off the server's value counts, and without
    // one "admob" remains. In "admob_override" both overrides are on, yet useAdmob wins.
    bool useKeyTest, useAdmob, useApplovin;
    const char* server;  // nullptr: the server has no value
    const char* mediation;
};
void PrintTo(const MediationCase& c, std::ostream* os) { *os << c.name; }
class ConcurrentRemoteConfigMediation : public ::testing::TestWithParam<MediationCase> {};
}  // namespace

TEST_P(ConcurrentRemoteConfigMediation, OverridesComeFirstAndTestModeForcesNetworkA) {
    const MediationCase& c = GetParam();
    const std::string json = c.server ? std::string(R"({"qor_mediation": ")") + c.server + "\"}" : "{}";
    Fetched fetched(json, [&](AdsManager& ads) {
        ads.useKeyTest = c.useKeyTest;
        ads.useAdmob = c.useAdmob;
        ads.useApplovin = c.useApplovin;
    });
    EXPECT_EQ(fetched.config().qorMediation.get(), c.mediation);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ConcurrentRemoteConfigMediation,
    ::testing::Values(MediationCase{"test_mode_whatever_the_server_says", true, false, true, "applovin", "admob"},
                      MediationCase{"admob_override", false, true, true, "applovin", "admob"},
                      MediationCase{"applovin_override", false, false, true, "admob", "applovin"},
                      MediationCase{"server_decides", false, false, false, "applovin", "applovin"},
                      MediationCase{"server_has_no_value", false, false, false, nullptr, "admob"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConcurrentRemoteConfig, ServerUnitsReplaceTheProductionUnitsUsedOutsideTestMode) {
    Fetched fetched(R"({"qor_key_reward": "adnet-a/prod/rewarded"})", [](AdsManager& ads) { ads.useKeyTest = false; });
    AdsManager& ads = fetched.game.ads();
    EXPECT_EQ(ads.rewardIdAdmob.get(), "adnet-a/prod/rewarded");
    EXPECT_EQ(ads.RewardAdUnitAdmob(), "adnet-a/prod/rewarded");
    EXPECT_EQ(ads.NativeAdUnitAdmob(), ads.keyTestNative);  // no production native unit: the test unit
    // The unit is chosen at each call, so turning test mode on after the fetch switches to the
    // test unit without another fetch.
    ads.useKeyTest = true;
    EXPECT_EQ(ads.RewardAdUnitAdmob(), ads.keyTestReward);
}

TEST(ConcurrentRemoteConfig, NoNetworkAtStartFailsTheFetchAndStillCompletesWithTheDefaults) {
    AdsGame game;
    // Both served values differ from the defaults, so reading "yes" and 5, 10, 15, 20 below proves
    // that nothing of this answer got through.
    game.serve_remote_config(R"({"qor_native_ad": "no", "qor_rc_ads_full_screen": "3"})");
    game.online(false);
    game.start();
    game.step();
    game.finish_remote_config();
    RemoteConfigController& config = game.config();
    EXPECT_EQ(config.service().info().last_fetch_status, services::LastFetchStatus::Failure);
    EXPECT_TRUE(config.getCompleted.load(std::memory_order_acquire));
    EXPECT_EQ(config.qor_native_ad.get(), "yes");
    EXPECT_EQ(config.list_rc_ads_full_screen.get(), (std::vector<int>{5, 10, 15, 20}));
}

// The frame thread reads while the worker publishes: a reader that sees `getCompleted`
// sees every value, and a text is never seen half written (ThreadSanitizer checks both).
TEST(ConcurrentRemoteConfig, ReaderThatSeesCompletedSeesEveryValueWhole) {
    const std::string list(200, '7');
    for (int run = 0; run < 10; ++run) {
        AdsGame game;
        game.serve_remote_config(R"({"qor_mediation": "abc", "qor_native_ad": ")" + list + R"(", "qor_rc_ads_full_screen": "1,2,3"})");
        game.start();
        game.ads().useKeyTest = false;
        game.ads().useAdmob = false;
        game.step();
        RemoteConfigController& config = game.config();
        // Calling finish_remote_config before this loop would let the worker finish first and
        // leave no reads to overlap with it.
        while (!config.getCompleted.load(std::memory_order_acquire)) {
            // These references are used after get() returns, so the text behind them has to stay
            // alive and unchanged even if the worker publishes a new one in between.
            const std::string& native = config.qor_native_ad.get();
            const std::string& mediation = config.qorMediation.get();
            EXPECT_TRUE(native == "yes" || native == list) << native;
            EXPECT_TRUE(mediation == "admob" || mediation == "abc") << mediation;
            std::this_thread::yield();
        }
        EXPECT_EQ(config.qorMediation.get(), "abc");
        EXPECT_EQ(config.qor_native_ad.get(), list);
        ASSERT_NE(config.list_rc_ads_full_screen.get_if(), nullptr);
        EXPECT_EQ(config.list_rc_ads_full_screen.get(), (std::vector<int>{1, 2, 3}));
    }
}
