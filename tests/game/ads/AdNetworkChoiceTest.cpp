#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ads/ApplovinController.h"
#include "game/core/Toast.h"
#include "tests/game/ads/AdsGame.h"

namespace {

// A network B adapter that records what the facade asks of it.
class RecordingNetworkB : public engine::Behaviour, public AdNetworkAdapter {
public:
    int inits = 0, requests = 0, shows = 0, open_hand_overs = 0;
    bool ready = false;

    void Awake() override { AdsManager::RegisterAdapter(Network::B, *this); }
    void InitSdk() override { ++inits; }
    void RequestReward() override { ++requests; }
    bool CanShowReward() const override { return ready; }
    void ShowReward(std::function<void()> show, std::function<void()> earn) override {
        ++shows;
        if (show) show();
        if (earn) earn();
    }
    void ShowOpenAds(std::function<void()> close) override {
        ++open_hand_overs;
        if (close) close();
    }
};

// The game from its splash scene (no HUD asking for ads of its own), with the remote
// configuration selecting network B before the start-up routine asks.
struct NetworkBSelected {
    AdsGame game;
    explicit NetworkBSelected(bool with_adapter) {
        game.serve_remote_config(R"({"qor_mediation": "applovin"})");
        game.start(0);
        game.ads().useKeyTest = false;  // test mode and the override would force network A
        game.ads().useAdmob = false;
        if (with_adapter) {
            engine::GameObject& holder = game.t.scene().create("NetworkB");
            adapter = &holder.add_component<RecordingNetworkB>();
            game.t.engine.dont_destroy_on_load(holder);
        } else {
            ApplovinController::Instance()->game_object().destroy();  // a run without network B's adapter
        }
        game.step();
        game.finish_remote_config();
        EXPECT_TRUE(game.config().getCompleted.load());
        game.seconds(3);  // past the start-up routine's 2 s
    }
    RecordingNetworkB* adapter = nullptr;
};

}  // namespace

TEST(ConcurrentAdNetworkChoice, NetworkBSelectedServesEveryCallThroughItsAdapter) {
    NetworkBSelected b(true);
    AdsGame& game = b.game;
    EXPECT_EQ(b.adapter->inits, 1);
    EXPECT_EQ(game.sdk().initialize_count(), 0);  // network A never starts

    game.ads().RequestReward();
    EXPECT_EQ(b.adapter->requests, 1);
    EXPECT_FALSE(game.ads().CanShowReward());
    b.adapter->ready = true;
    EXPECT_TRUE(game.ads().CanShowReward());
    int opened = 0, rewarded = 0;
    game.ads().ShowReward([&] { ++opened; }, [&] { ++rewarded; });
    EXPECT_EQ(b.adapter->shows, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rewarded, 1);
    bool handed_over = false;
    game.ads().ShowOpenAds([&] { handed_over = true; });
    EXPECT_EQ(b.adapter->open_hand_overs, 1);
    EXPECT_TRUE(handed_over);

    // Network B has no native ads: a waiting one is left alone.
    AdsManager::nativeAd = std::make_shared<services::NativeAd>(std::weak_ptr<services::AdNetworkA>{},
                                                                services::AdCreative{}, services::AdImage{}, "", nullptr);
    AdsManager::isNativeLoaded = true;
    engine::GameObject& panel = game.t.scene().create("NativePanel");
    panel.set_active(false);
    game.ads().ShowNativeAdsCustom(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &panel);
    EXPECT_FALSE(panel.active_self());
    EXPECT_TRUE(AdsManager::isNativeLoaded);
}

TEST(ConcurrentAdNetworkChoice, NetworkBSelectedWithoutItsAdapterServesNoAds) {
    NetworkBSelected b(false);
    AdsGame& game = b.game;
    EXPECT_EQ(game.sdk().initialize_count(), 0);
    EXPECT_FALSE(AdsManager::isInitSdk);
    EXPECT_FALSE(game.ads().CanShowReward());

    int actions = 0;
    game.ads().ShowReward([&] { ++actions; }, [&] { ++actions; });
    game.step();
    EXPECT_EQ(Toast::instance->showing_message(), "Ad is not available at the moment");
    game.ads().ShowOpenAds([&] { ++actions; });  // the hand-over still runs, at once
    EXPECT_EQ(actions, 1);
}

TEST(ConcurrentAdNetworkChoice, ASelectionArrivingAfterNetworkAStartedMovesTheFollowingCalls) {
    AdsGame game;
    game.start(2);
    ASSERT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));

    game.config().qorMediation.publish("applovin");
    EXPECT_TRUE(AdsManager::isInitSdk);
    EXPECT_FALSE(game.ads().CanShowReward());  // network B's adapter has no ad, and no SDK
    game.config().qorMediation.publish("admob");
    EXPECT_TRUE(game.ads().CanShowReward());
}
