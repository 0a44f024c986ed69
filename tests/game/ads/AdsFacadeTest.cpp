/*
 * Tests the ads facade inside a running game: when the ad SDK starts and asks for ads as the
 * connection comes and goes, and how native panels and reward buttons follow the ads. AdsGame runs
 * the game and lets a test switch the connection, change the SDK's behaviour and read the logged
 * events. Static state of AdsManager is read beside it. Timing is checked in frames, with 120
 * frames for two seconds, so a test steps once for a connection change to be noticed before it
 * counts.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "game/ads/Fetch.h"
#include "game/ads/LoadingRewardAd.h"
#include "game/ads/ShowNativeAdCustom.h"
#include "game/core/PrefManager.h"
#include "tests/game/ads/AdsGame.h"

namespace ui_build = engine::ui_build;

TEST(ConcurrentAdsConnectivity, LostAndRegainedStartsTheSdkOnceAndAsksForAnAdTwoSecondsLaterWhenNoneIsReady) {
    // With a fill of 0 no ad can be loaded, with 1 an ad is ready before the connection is lost.
    // The two runs cover both sides of the decision taken on reconnecting.
    for (const double fill : {0.0, 1.0}) {
        SCOPED_TRACE(fill);
        AdsGame game;
        game.start(2);  // a scene without the main HUD, whose own reward request would count here
        game.set_sdk([&](auto& s) { s.fill = fill; });
        game.seconds(6);  // started, and loaded (or failed twice, the retry included)
        ASSERT_EQ(game.sdk().initialize_count(), 1);
        ASSERT_EQ(game.ads().CanShowReward(), fill == 1.0);

        game.online(false);
        game.seconds(1);
        EXPECT_TRUE(game.offline_panel_shown());
        EXPECT_FALSE(AdsManager::isHaveInternet);
        game.online(true);
        game.step();
        // Taken after the step that noticed the connection, so the request's frame can be measured
        // from it.
        const std::uint64_t back = game.frame();
        EXPECT_FALSE(game.offline_panel_shown());
        // Counts the requests made so far, so that one sent on reconnecting stands out from those
        // of the start.
        const std::size_t requests = game.events("qor_ads_request").size();
        game.seconds(5);

        EXPECT_EQ(game.sdk().initialize_count(), 1);
        const auto all = game.events("qor_ads_request");
        if (fill == 1.0) {
            EXPECT_EQ(all.size(), requests);  // the ready ad is kept
        } else {
            ASSERT_EQ(all.size(), requests + 1);
            // Exactly two seconds after the return, and from the SDK already running: the start
            // count above is still 1.
            EXPECT_EQ(all.back().frame - back, 120u);
        }
    }
}

TEST(ConcurrentAdsConnectivity, OfflineFromTheStartStartsTheSdkTwoSecondsAfterTheFirstConnection) {
    AdsGame game;
    game.online(false);
    game.start();
    game.seconds(5);
    EXPECT_EQ(game.sdk().initialize_count(), 0);
    EXPECT_TRUE(game.offline_panel_shown());
    game.online(true);
    // The first step notices the connection. The 119 frames after it stop one short of two
    // seconds, and the next step completes them, which pins the start to a single frame.
    game.step();
    game.frames(119);
    EXPECT_EQ(game.sdk().initialize_count(), 0);
    game.step();
    EXPECT_EQ(game.sdk().initialize_count(), 1);
    EXPECT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));
}

TEST(ConcurrentAdsConnectivity, NoReadyAdapterAtInitialisationRequestsNothingUntilTheConnectionReturns) {
    AdsGame game;
    game.start();
    // Set before the SDK has started, so the first initialisation finds no usable adapter. The SDK
    // then does not count as initialised and no request goes out.
    game.set_sdk([](auto& s) { s.adapters_ready = false; });
    game.seconds(6);
    EXPECT_FALSE(AdsManager::isInitSdk);
    EXPECT_TRUE(game.events("qor_ads_request").empty());

    game.set_sdk([](auto& s) { s.adapters_ready = true; });
    // Making the adapters ready is not enough by itself. The connection has to be lost for a step
    // and come back, since the return is what starts another attempt.
    game.online(false);
    game.step();
    game.online(true);
    EXPECT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));
    // The failed initialisation and the one after reconnecting.
    EXPECT_EQ(game.sdk().initialize_count(), 2);
}

TEST(ConcurrentAdsStartup, LaterLaunchLoadsTheGameThroughTheFacadeHandOver) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online);
        AdsGame game;
        // Marks the launch as a later one, after the game has been built and before it starts.
        PrefManager::SetBool(PrefManager::KEY_IS_FIRST_TIME, false);
        game.online(online);
        game.start();
        game.seconds(7.1);
        // The levels must load with or without a connection: a missing ad may not hold the player
        // back.
        EXPECT_EQ(game.t.scene().name(), "levels");
        EXPECT_EQ(game.sdk().frame_thread_dispatcher() != nullptr, online);  // queued to it once the SDK is up
        // The scene has changed by now, so these counts show that the ad objects were neither lost
        // nor made twice on the way.
        EXPECT_EQ(game.t.engine.find_objects_of_type<AdsManager>().size(), 1u);
        EXPECT_EQ(game.t.engine.find_objects_of_type<AdmobController>().size(), 1u);
        EXPECT_EQ(game.t.engine.find_objects_of_type<HouseAdScreen>(true).size(), 1u);
    }
}

namespace {
// A native-ad panel and a rewarded-ad button laid out in the active scene.
struct AdWidgets {
    // Plain pointers to objects that belong to the scene; they are good only while that scene is
    // loaded.
    ShowNativeAdCustom* native = nullptr;
    engine::Button* fetch_button = nullptr;
    engine::Image* fetch_image = nullptr;
    engine::Button* loading_button = nullptr;
    engine::Image* loading_image = nullptr;

    // Wires the panel's parts by hand. The tests build the widgets first and step the game
    // afterwards, so the first update finds the parts in place.
    explicit AdWidgets(engine::Scene& scene) {
        engine::GameObject& canvas = ui_build::screen_canvas(scene, "AdWidgets", 10);
        auto& owner = canvas.add_component<ShowNativeAdCustom>();
        engine::GameObject& panel = ui_build::node(canvas, "NativePanel", {0.5f, 0.5f}, {0, 0}, {800, 400});
        owner.nativePanel = &panel;
        owner.adBg = &ui_build::panel(panel, {0.1f, 0.1f, 0.1f, 1.0f});
        owner.adIcon = &ui_build::panel(ui_build::node(panel, "Icon", {0, 0}, {80, 80}, {120, 120}), glm::vec4(1.0f));
        owner.adChoices = &ui_build::panel(ui_build::node(panel, "AdChoices", {1, 0}, {-30, 30}, {40, 40}), glm::vec4(1.0f));
        owner.adHeadLine = &ui_build::label(ui_build::node(panel, "Headline", {0.5f, 0.3f}, {0, 0}, {500, 80}), "", 50);
        owner.adAdvertiser = &ui_build::label(ui_build::node(panel, "Advertiser", {0.5f, 0.5f}, {0, 0}, {500, 60}), "", 36);
        owner.adCallToAction = &ui_build::label(ui_build::node(panel, "Action", {0.5f, 0.8f}, {0, 0}, {500, 80}), "", 50);
        native = &owner;
        // Both buttons have the same layout and differ in the loading component, which the
        // template argument picks.
        std::tie(fetch_button, fetch_image) = button<Fetch>(canvas, "FreeCreature", 1500);
        std::tie(loading_button, loading_image) = button<LoadingRewardAd>(canvas, "FreeGems", 1700);
    }

    // Builds a button with a "Loading" child that holds both the image and the loading component.
    // The component goes on last, when the button above it and the image beside it exist. Returns
    // the two parts whose state the tests read.
    template <class Loading>
    static std::pair<engine::Button*, engine::Image*> button(engine::GameObject& canvas, const char* name, float y) {
        engine::GameObject& b = ui_build::node(canvas, name, {0.5f, 0.0f}, {0, y}, {300, 120});
        ui_build::panel(b, {0.2f, 0.7f, 0.3f, 1.0f});
        auto& button = b.add_component<engine::Button>();
        engine::GameObject& loading = ui_build::node(b, "Loading", {0.5f, 0.5f}, {0, 0}, {60, 60});
        auto& image = ui_build::panel(loading, {1.0f, 1.0f, 1.0f, 0.8f});
        loading.add_component<Loading>();
        return {&button, &image};
    }
};
}  // namespace

TEST(ConcurrentNativeAds, PanelShowsEachLoadedAdOnceAndAnAdWithoutImagesKeepsTheBackground) {
    AdsGame game;
    game.start(1);
    AdWidgets widgets(game.t.scene());
    engine::GameObject& panel = *widgets.native->nativePanel;
    engine::Text& headline = *widgets.native->adHeadLine;
    engine::Image& background = *widgets.native->adBg;
    game.step();
    // The panel was built active, so one update without a loaded ad has to hide it.
    EXPECT_FALSE(panel.active_self());
    // The native request is made by the test itself and needs the SDK to be up.
    ASSERT_TRUE(game.run_until([] { return AdsManager::isInitSdk; }));

    game.ads().RequestNative();
    ASSERT_TRUE(game.run_until([&] { return panel.active_self(); }));
    // The network's second creative (the first went to the rewarded ad), with two images.
    EXPECT_FALSE(AdsManager::isNativeLoaded);
    EXPECT_EQ(headline.text, "Gem Rush Deluxe");
    EXPECT_EQ(widgets.native->adAdvertiser->text, "Shiny Apps");
    EXPECT_EQ(widgets.native->adCallToAction->text, "PLAY NOW");
    EXPECT_EQ(widgets.native->adIcon->icon, "gem");
    EXPECT_EQ(background.icon, "gem");
    // Kept for comparison with the ad that brings no images, which must leave both icon and colour
    // alone.
    const glm::vec4 shown_background = background.color;
    // A marker text: if the panel applied the same ad again on a later frame, the marker would be
    // overwritten. It also tells the wait below when the next ad has arrived.
    headline.text = "drawn over";
    game.frames(10);
    EXPECT_EQ(headline.text, "drawn over");  // a loaded ad is put on the panel once

    // Seen on screen, the ad is counted and the next one loads, and shows in its turn.
    ASSERT_TRUE(game.run_until([&] { return headline.text != "drawn over"; }));
    EXPECT_EQ(headline.text, "Cup Kings");
    EXPECT_EQ(background.icon, "gem");  // no images: the background stays as it was
    EXPECT_EQ(background.color, shown_background);
    const auto impressions = game.events("qor_ads_impression");
    ASSERT_GE(impressions.size(), 1u);
    EXPECT_EQ(AdsGame::text(impressions[0], 1), "Native");
    // The newest request is for a native ad, so the impression led to the next load without the
    // test asking again.
    EXPECT_EQ(AdsGame::text(game.events("qor_ads_request").back(), 1), "Native");
}

TEST(ConcurrentRewardButtons, LoadingFacesGreyTheButtonUntilARewardedAdIsReady) {
    AdsGame game;
    game.start(1);
    AdWidgets widgets(game.t.scene());
    game.step();
    // No rewarded ad has loaded yet, so both components lock their button and keep their image
    // visible at 0.8.
    EXPECT_FALSE(widgets.fetch_button->interactable);
    EXPECT_FALSE(widgets.loading_button->interactable);
    EXPECT_FLOAT_EQ(widgets.fetch_image->color.a, 0.8f);
    EXPECT_FLOAT_EQ(widgets.loading_image->color.a, 0.8f);

    ASSERT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));
    // The components look at the ad during an update, so the buttons follow one step after it is
    // ready.
    game.step();
    EXPECT_TRUE(widgets.fetch_button->interactable);
    EXPECT_TRUE(widgets.loading_button->interactable);
    EXPECT_FLOAT_EQ(widgets.fetch_image->color.a, 0.0f);

    // Stopped by the screen designer, the switch no longer follows the ad.
    auto* loading = widgets.loading_image->game_object().get_component<LoadingRewardAd>();
    // Locks the button by hand although an ad is ready.
    loading->StartLoading();
    EXPECT_FALSE(widgets.loading_button->interactable);
    // Unlocks the button and ends the component's watch on the ad. The Fetch button, left alone,
    // serves as the comparison.
    loading->StopLoading();
    game.set_sdk([](auto& s) { s.viewer = services::AdViewer::Manual; });
    // Both callbacks may be null. Showing uses up the ready ad, so a component that still watches
    // must lock its button again.
    game.ads().ShowReward(nullptr, nullptr);  // the shown ad can no longer be shown
    game.step();
    EXPECT_FALSE(widgets.fetch_button->interactable);
    // Still open although no ad can be shown: the stopped component did not react, while Fetch
    // did.
    EXPECT_TRUE(widgets.loading_button->interactable);
    EXPECT_FLOAT_EQ(widgets.loading_image->color.a, 0.0f);
}
