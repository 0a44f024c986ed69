/*
 * Runs the rewarded and native ad paths of AdNetworkA without waiting in real time. advance()
 * moves its clock and hands due requests to a worker; the tests call flush() or advance() again
 * before reading what came back. Callbacks write text lines into a locked list, so one comparison
 * checks both content and order. For full-screen ads the test stands in for the presenter and
 * drives the session itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/Dispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/ads/AdNetworkA.h"
#include "tests/support/TestEngine.h"

using services::AdError;
using services::AdNetworkA;
using services::RewardedAd;

namespace {

// What the worker reported, in order, guarded because it is written there.
struct Reports {
    std::mutex mutex;
    std::vector<std::string> lines;
    // Atomic because a test reads it without taking the mutex; once set it stays set.
    std::atomic<bool> off_caller_thread{false};
    // The thread that builds the struct counts as the caller, so it has to be created in the test
    // body.
    std::thread::id caller = std::this_thread::get_id();

    void add(std::string line) {
        if (std::this_thread::get_id() != caller) off_caller_thread = true;
        std::lock_guard lock(mutex);
        lines.push_back(std::move(line));
    }
    std::vector<std::string> take() {
        std::lock_guard lock(mutex);
        // Handing the lines out also empties the list, so each check sees just what came since the
        // one before.
        return std::exchange(lines, {});
    }
};

std::string outcome(const std::shared_ptr<RewardedAd>& ad, const std::optional<AdError>& error) {
    // Needs an error whenever ad is null: the callback is expected to carry one or the other.
    return ad ? "ad" : "error " + std::to_string(error->code) + " " + error->message;
}

}  // namespace

TEST(ConcurrentAdNetworkA, AnswersComeFromItsWorkerOnceItsClockHasPassedTheLatency) {
    auto sdk = AdNetworkA::create();
    Reports reports;
    sdk->load_rewarded("adnet-a/test/rewarded", [&](auto ad, auto error) { reports.add(outcome(ad, error)); });
    // 0.45 s is short of the 0.5 s latency; the flush shows that nothing is merely waiting in the
    // worker.
    sdk->advance(0.45);
    sdk->flush();
    EXPECT_TRUE(reports.take().empty());
    sdk->advance(0.05);  // 0.5 s: handed to the worker, answered by the next advance
    sdk->advance(0.0);
    EXPECT_EQ(reports.take(), std::vector<std::string>{"ad"});
    EXPECT_TRUE(reports.off_caller_thread);
}

TEST(ConcurrentAdNetworkA, FillIsSpreadEvenlyAndFailuresCarryTheirMessageAndCode) {
    auto sdk = AdNetworkA::create();
    Reports reports;
    auto load = [&](const std::string& unit) {
        sdk->load_rewarded(unit, [&](auto ad, auto error) { reports.add(outcome(ad, error)); });
    };
    auto settings = sdk->settings();
    settings.latency = 0.0;
    // Half the requests are filled by a fixed pattern, not by chance: four loads give no fill, ad,
    // no fill, ad.
    settings.fill = 0.5;
    sdk->set_settings(settings);
    for (int i = 0; i < 4; ++i) load("adnet-a/test/rewarded");
    load("");
    sdk->advance(0.0);
    // Settles the answers under the old settings before load_error forces the result of the next
    // load.
    sdk->flush();
    settings.load_error = AdError{"Network error.", 2};
    sdk->set_settings(settings);
    load("adnet-a/test/rewarded");
    sdk->advance(0.0);
    sdk->flush();
    EXPECT_EQ(reports.take(), (std::vector<std::string>{"error 3 No fill.", "ad", "error 3 No fill.", "ad",
                                                        "error 1 Invalid request: the ad unit id is empty.",
                                                        "error 2 Network error."}));
}

TEST(ConcurrentAdNetworkA, FullScreenShowReportsOpenedPaidRewardAndClosedAndCannotBeRepeated) {
    auto sdk = AdNetworkA::create();
    Reports reports;
    std::optional<services::FullScreenSession> session;
    services::FullScreenAd presented;
    // Keeping the session lets the test play the screen's part later; returning true accepts the
    // ad.
    sdk->set_presenter([&](const services::FullScreenAd& ad, services::FullScreenSession s) {
        presented = ad;
        session = std::move(s);
        return true;
    });
    std::shared_ptr<RewardedAd> ad;
    sdk->load_rewarded("adnet-a/test/rewarded", [&](auto loaded, auto) { ad = loaded; });
    sdk->advance(1.0);
    sdk->flush();
    ASSERT_TRUE(ad);
    ad->set_events({[&] { reports.add("opened"); },
                    [&](const AdError& e) { reports.add("failed to show " + std::to_string(e.code)); },
                    [&] { reports.add("closed"); },
                    [&](const services::AdValue& v) { reports.add("paid " + std::to_string(v.value_micros) + " " + v.currency_code); }});
    EXPECT_TRUE(ad->can_show());
    ad->show([&] { reports.add("reward"); });
    // The ad is used up by show() itself, before the session reports anything.
    EXPECT_FALSE(ad->can_show());
    ASSERT_TRUE(session);
    EXPECT_EQ(presented.creative.headline, ad->creative().headline);
    EXPECT_DOUBLE_EQ(presented.countdown_seconds, AdNetworkA::kRewardedSeconds);
    session->shown();
    session->reward_earned();
    session->dismissed();
    ad->show(nullptr);  // an ad is shown once
    sdk->advance(0.0);
    sdk->flush();
    // 15000 micros are 0.015 USD. The last entry comes from the second show(), which also leaves
    // shown_count at 1.
    EXPECT_EQ(reports.take(), (std::vector<std::string>{"opened", "paid 15000 USD", "reward", "closed", "failed to show 1"}));
    EXPECT_EQ(sdk->shown_count(), 1);

    sdk->set_presenter(nullptr);  // no screen to draw it on
    sdk->load_rewarded("adnet-a/test/rewarded", [&](auto loaded, auto) { ad = loaded; });
    sdk->advance(1.0);
    sdk->flush();
    ad->set_events({nullptr, [&](const AdError& e) { reports.add("failed to show " + std::to_string(e.code)); }});
    ad->show(nullptr);
    sdk->advance(0.0);
    sdk->flush();
    EXPECT_EQ(reports.take(), std::vector<std::string>{"failed to show 0"});
}

TEST(ConcurrentAdNetworkA, NativeImpressionIsCountedOnceARegisteredWidgetIsOnScreen) {
    TestEngine t;
    auto sdk = AdNetworkA::create();
    Reports reports;
    std::shared_ptr<services::NativeAd> ad;
    sdk->create_native_loader("adnet-a/test/native", {[&](auto loaded) { ad = loaded; }, nullptr, [&] { reports.add("impression"); }})
        ->load();
    sdk->advance(1.0);
    sdk->flush();
    ASSERT_TRUE(ad);
    EXPECT_FALSE(ad->headline().empty());
    ad->set_paid_handler([&](const services::AdValue& v) { reports.add("paid " + std::to_string(v.value_micros)); });

    engine::GameObject& panel = t.scene().create("Panel");
    auto& headline = panel.add_child("Headline").add_component<engine::Text>();
    // An inactive parent hides the registered child, so the two seconds below count for nothing.
    panel.set_active(false);
    ad->register_view(headline);
    sdk->advance(1.0);
    sdk->advance(1.0);
    EXPECT_TRUE(reports.take().empty());  // registered but not on screen
    panel.set_active(true);
    // Three steps of 0.1 s rather than one show that further time on screen adds no second
    // impression or payment.
    for (int i = 0; i < 3; ++i) sdk->advance(0.1);
    EXPECT_EQ(reports.take(), (std::vector<std::string>{"impression", "paid 2500"}));
}
