/*
 * Runs network A's rewarded and native ads from start-up to the paid event. Awake registers the
 * object with AdsManager, whose InitAds later calls InitSdkAds; the completion step sets the
 * shared isInitSdk flag and asks for the first rewarded ad. Each load stores its unit id for the
 * later log calls, and its result arrives in a step posted to the frame thread. Opening a rewarded
 * ad or displaying a native one asks for the next. A loaded native ad is left in AdsManager's
 * shared state for the facade to draw.
 */
#include "game/ads/AdmobController.h"

#include <spdlog/spdlog.h>

#include "game/ads/AdAnalytics.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FrameThreadHandOff.h"
#include "game/ads/HouseAdScreen.h"
#include "game/ads/SdkClock.h"
#include "game/core/PrefManager.h"
#include "game/telemetry/RemoteConfigController.h"
#include "services/analytics/AnalyticsService.h"

using ad_analytics::kNative;
using ad_analytics::kReward;
using services::AnalyticsParameter;

namespace {

void log_load_error(const std::string& unit, const std::string& type, const services::AdError& error) {
    ad_analytics::log_load(unit, type, "error");
    ad_analytics::log_error("qor_ads_error_message", unit, type, error.message, error.code);
}

void log_paid(const services::AdValue& value, const std::string& unit, const std::string& network) {
    services::analytics().log_event("qor_paid_ad_impression",
                                    {AnalyticsParameter::integer("valuemicros", value.value_micros),
                                     AnalyticsParameter::text("currency", value.currency_code),
                                     AnalyticsParameter::integer("precision", value.precision),
                                     AnalyticsParameter::text("adunitid", unit),
                                     AnalyticsParameter::text("network", network)});
}

}  // namespace

void AdmobController::Awake() {
    if (!AwakeAsLongLived()) return;
    AdsManager::RegisterAdapter(Network::A, *this);
    sdk->set_presenter(HouseAdScreen::Presenter());
}

void AdmobController::Start() { start_routine(run_sdk_clock(sdk)); }

void AdmobController::InitSdkAds() {
    if (AdsManager::isInitSdk) {  // the start-up routine ran again after a lost connection
        RequestRewardAd();
        return;
    }
    sdk->set_pause_on_background(true);
    sdk->initialize(engine::Engine::current().dispatcher(), frame_thread_hand_off::step(*this, &AdmobController::HandleInitCompleted));
}

// One ready adapter is enough to set isInitSdk, and only the first one requests an ad: with
// statuses not ready, ready, ready, the second entry does both and the third is just logged. The
// flag is set before RequestAds() because RequestRewardAd returns at once while it is false. With
// none ready it stays false, and the next InitSdkAds call initialises again.
void AdmobController::HandleInitCompleted(std::vector<services::AdapterStatus> adapters) {
    bool first_ready = true;
    for (const auto& adapter : adapters) {
        if (!adapter.ready) {
            spdlog::debug("Adapter: {} not ready.", adapter.name);
            continue;
        }
        if (first_ready) {
            first_ready = false;
            AdsManager::isInitSdk = true;
            RequestAds();
        }
        spdlog::debug("Adapter: {} is initialized.", adapter.name);
    }
}

void AdmobController::RequestAds() { RequestRewardAd(); }

void AdmobController::RequestRewardAd() {
    if (!AdsManager::isHaveInternet || !AdsManager::isInitSdk) return;
    if (reward && reward->can_show()) return;
    LoadReward();
}

void AdmobController::LoadReward() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    rewardId = ads->RewardAdUnitAdmob();
    if (reward) reward->destroy();  // the field keeps the released ad until a load succeeds
    sdk->load_rewarded(rewardId, frame_thread_hand_off::step(*this, &AdmobController::HandleRewardedLoaded));
    ad_analytics::log_request(rewardId, kReward);
}

void AdmobController::HandleRewardedLoaded(std::shared_ptr<services::RewardedAd> ad,
                                           std::optional<services::AdError> error) {
    if (error) {
        // A successful load doesn't reset this count. Failure 1 starts a retry; from failure 2 on,
        // the next load waits for another request, such as ShowRewardAd finding no ad.
        ++retryAttemptReward;
        if (ShouldRetry(retryAttemptReward))
            start_routine(call_after(RetryDelay(retryAttemptReward), &AdmobController::RequestRewardAd));
        log_load_error(rewardId, kReward, *error);
        return;
    }
    reward = ad;
    const auto request_again = frame_thread_hand_off::step(*this, &AdmobController::RequestRewardAd);
    // The paid event carries only the value, so the lambda below captures the network name while
    // `ad` is at hand.
    const auto paid = frame_thread_hand_off::step(*this, &AdmobController::HandleRewardedPaid);
    ad->set_events({
        frame_thread_hand_off::step(*this, &AdmobController::HandleRewardedOpened),
        [request_again](const services::AdError&) { request_again(); },
        request_again,
        [paid, network = ad->mediation_adapter_class_name()](const services::AdValue& value) { paid(value, network); },
    });
    ad_analytics::log_load(rewardId, kReward, "success");
}

// The two callbacks take different routes: `_showReward` waits in the field for
// HandleRewardedOpened, while `_earnReward` goes to the SDK wrapped to run on a later frame.
// Offline or before start-up only the toast appears; online with no showable ad, a load is
// requested as well, for a later attempt.
void AdmobController::ShowRewardAd(std::function<void()> _showReward, std::function<void()> _earnReward) {
    showReward = std::move(_showReward);
    if (AdsManager::isInitSdk && AdsManager::isHaveInternet) {
        if (reward && reward->can_show()) {
            reward->show(frame_thread_hand_off::action(std::move(_earnReward)));
            AdsManager::pauseGame = true;
            return;
        }
        RequestRewardAd();
    }
    ShowAdNotAvailable();
}

void AdmobController::HandleRewardedOpened() {
    RequestRewardAd();  // the shown ad can no longer be shown: the next one loads at once
    if (showReward) showReward();
    ad_analytics::log_impression(rewardId, kReward);
    // Each list entry equal to the new total logs one event: with entries 3 and 10 and a stored
    // count of 2, this show stores 3 and logs qor_gg_ads_full_screen_3. Without a list only the
    // count changes.
    const int count = PrefManager::GetInt(KEY_COUNT_REWARD_SHOW, 0) + 1;
    PrefManager::SetInt(KEY_COUNT_REWARD_SHOW, count);
    const RemoteConfigController* config = RemoteConfigController::Instance.get();
    if (const std::vector<int>* milestones = config ? config->list_rc_ads_full_screen.get_if() : nullptr)
        for (int entry : *milestones)
            if (entry == count) services::analytics().log_event("qor_gg_ads_full_screen_" + std::to_string(entry));
}

void AdmobController::HandleRewardedPaid(services::AdValue value, std::string network) {
    log_paid(value, rewardId, network);
}

void AdmobController::RequestNativeAd() {
    if (AdsManager::isNativeLoaded || !AdsManager::isHaveInternet || !AdsManager::isInitSdk || requestingNative) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    AdsManager::nativeAd.reset();
    nativeId = ads->NativeAdUnitAdmob();
    sdk->create_native_loader(nativeId, {frame_thread_hand_off::step(*this, &AdmobController::HandleNativeLoaded),
                                         frame_thread_hand_off::step(*this, &AdmobController::HandleNativeFailedToLoad),
                                         frame_thread_hand_off::step(*this, &AdmobController::HandleNativeImpression)})
        ->load();
    // Setting this after load() is in time: the handlers' steps are posted to the frame thread, so
    // none can run before this method returns.
    requestingNative = true;
    ad_analytics::log_request(nativeId, kNative);
}

void AdmobController::HandleNativeLoaded(std::shared_ptr<services::NativeAd> ad) {
    spdlog::debug("Native ad loaded.");
    requestingNative = false;
    AdsManager::nativeAd = ad;
    ad->set_paid_handler([paid = frame_thread_hand_off::step(*this, &AdmobController::HandleNativePaid),
                          network = ad->mediation_adapter_class_name()](const services::AdValue& value) {
        paid(value, network);
    });
    AdsManager::isNativeLoaded = true;
    ad_analytics::log_load(nativeId, kNative, "success");
}

void AdmobController::HandleNativeFailedToLoad(services::AdError error) {
    spdlog::debug("Native ad failed to load: {}", error.message);
    requestingNative = false;
    ++retryLoadNative;
    if (ShouldRetry(retryLoadNative))
        start_routine(call_after(RetryDelay(retryLoadNative), &AdmobController::RequestNativeAd));
    log_load_error(nativeId, kNative, error);
}

// isNativeLoaded doesn't hold this request back, because ShowNativeAdsCustom cleared it when it
// displayed the ad.
void AdmobController::HandleNativeImpression() {
    RequestNativeAd();  // the displayed ad is no longer waiting: load the next
    ad_analytics::log_impression(nativeId, kNative);
}

void AdmobController::HandleNativePaid(services::AdValue value, std::string network) {
    log_paid(value, nativeId, network);
}

void AdmobController::ShowOpenAds(std::function<void()> _openAdsClose) {
    if (_openAdsClose) CallActionInMainThread(std::move(_openAdsClose));
}

// Without a dispatcher the action runs inside this call, so callers can't count on a frame's
// delay. The action must not be empty; ShowOpenAds checks that first.
void AdmobController::CallActionInMainThread(std::function<void()> action) {
    if (engine::Dispatcher* frame = sdk->frame_thread_dispatcher())
        frame->post(std::move(action));
    else
        action();
}

bool AdmobController::ShouldRetry(int failures) { return failures <= 1; }

engine::Routine AdmobController::call_after(double seconds, void (AdmobController::*step)()) {
    // RequestRewardAd and RequestNativeAd, the steps passed here, test their conditions again
    // after the wait, so a retry does nothing if the connection has gone or an ad has been loaded
    // meanwhile.
    co_await engine::wait_seconds(seconds);
    (this->*step)();
}
