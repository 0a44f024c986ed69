/*
 * Runs network B's rewarded ad as a cycle of load, show and load again. InitSdkMax starts the SDK,
 * and HandleInitialized installs the event handlers and makes the first load. From then on the
 * events drive the cycle, with a hidden ad, a failed display or a failed load leading back to
 * LoadRewardedAd. The caller's two callbacks wait in fields until the displayed and reward events
 * arrive as steps on the frame thread.
 */
#include "game/ads/ApplovinController.h"

#include <spdlog/spdlog.h>

#include "game/ads/AdAnalytics.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FrameThreadHandOff.h"
#include "game/ads/HouseAdScreen.h"
#include "game/ads/SdkClock.h"
#include "services/analytics/AnalyticsService.h"

using ad_analytics::kReward;
using services::AnalyticsParameter;

void ApplovinController::Awake() {
    if (!AwakeAsLongLived()) return;
    AdsManager::RegisterAdapter(Network::B, *this);
    sdk->set_presenter(HouseAdScreen::Presenter());
}

void ApplovinController::Start() { start_routine(run_sdk_clock(sdk)); }

void ApplovinController::InitSdkMax() {
    if (AdsManager::isInitSdk) {  // the start-up routine ran again after a lost connection
        LoadRewardedAd();
        return;
    }
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    sdk->set_sdk_key(ads->sdkKeyMax);
    sdk->set_user_id("USER_ID");
    sdk->initialize(frame_thread_hand_off::step(*this, &ApplovinController::HandleInitialized));
}

// On failure isInitSdk stays false, so the InitAds run after the next reconnection initialises the
// SDK again instead of only loading.
void ApplovinController::HandleInitialized(bool success) {
    if (!success) {
        spdlog::error("ads: ad network B did not start: no ads until the connection comes back");
        return;
    }
    AdsManager::isInitSdk = true;
    using frame_thread_hand_off::step;
    // Handlers go by position, so the empty click entry has to stay. They are installed before the
    // first load so that its result finds them.
    sdk->set_rewarded_events({
        step(*this, &ApplovinController::HandleLoaded),
        step(*this, &ApplovinController::HandleLoadFailed),
        step(*this, &ApplovinController::HandleDisplayed),
        step(*this, &ApplovinController::HandleDisplayFailed),
        {},  // a click needs nothing of the game
        step(*this, &ApplovinController::HandleHidden),
        step(*this, &ApplovinController::HandleRewardReceived),
        step(*this, &ApplovinController::HandleRevenuePaid),
    });
    LoadRewardedAd();
}

void ApplovinController::LoadRewardedAd() {
    if (!AdsManager::isInitSdk || !AdsManager::isHaveInternet) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    adUnitIdReward = ads->rewardIdMax;
    if (sdk->is_rewarded_ready(adUnitIdReward)) return;
    sdk->load_rewarded(adUnitIdReward);
    // Handler steps are posted to the frame thread, so none can clear this flag before it is set
    // here.
    requestReward = true;
    ad_analytics::log_request(adUnitIdReward, kReward);
}

bool ApplovinController::IsLoadReward() const { return sdk->is_rewarded_ready(adUnitIdReward); }

void ApplovinController::HandleLoaded(std::string /*unit*/) {
    retryAttemptReward = 0;
    requestReward = false;
    ad_analytics::log_load(adUnitIdReward, kReward, "success");
}

void ApplovinController::HandleLoadFailed(std::string /*unit*/, services::AdNetworkBError error) {
    requestReward = false;
    // Failures 1, 2 and 3 in a row wait 2, 4 and 8 seconds, and the sixth onward 64; a successful
    // load sets the count back to zero. No count ends the retries, but one that falls due offline
    // loads nothing and schedules no other, which leaves the next load to InitSdkMax after
    // reconnection.
    ++retryAttemptReward;
    start_routine(retry_after(RetryDelay(retryAttemptReward)));
    ad_analytics::log_load(adUnitIdReward, kReward, "error");
    ad_analytics::log_error("qor_load_error", adUnitIdReward, kReward, error.message,
                            error.mediated_network_error_code);
}

engine::Routine ApplovinController::retry_after(double seconds) {
    pendingRetry_ = seconds;
    co_await engine::wait_seconds(seconds);
    pendingRetry_ = 0.0;
    LoadRewardedAd();
}

void ApplovinController::ShowReward(std::function<void()> _rewardShow, std::function<void()> _rewardClose) {
    rewardShow = std::move(_rewardShow);
    rewardClose = std::move(_rewardClose);
    const bool ready = IsLoadReward();
    // A ready ad is shown even offline, where network A's adapter would show the toast.
    if (AdsManager::isInitSdk && (AdsManager::isHaveInternet || ready)) {
        if (ready) {
            sdk->show_rewarded(adUnitIdReward);
            AdsManager::pauseGame = true;
            return;
        }
        // LoadRewardedAd tests readiness, not requestReward, so this check is what keeps a second
        // load from starting while one is under way.
        if (!requestReward) LoadRewardedAd();
    }
    ShowAdNotAvailable();
}

void ApplovinController::HandleDisplayed(std::string /*unit*/) {
    ad_analytics::log_impression(adUnitIdReward, kReward);
    if (rewardShow) rewardShow();
}

void ApplovinController::HandleDisplayFailed(std::string /*unit*/, services::AdNetworkBError error) {
    spdlog::debug("Network B rewarded ad failed to display: {}", error.message);
    LoadRewardedAd();
}

// An ad closed before the reward is earned ends here without running rewardClose, which only
// HandleRewardReceived calls.
void ApplovinController::HandleHidden(std::string /*unit*/) { LoadRewardedAd(); }

void ApplovinController::HandleRewardReceived(std::string /*unit*/) {
    if (rewardClose) rewardClose();
}

void ApplovinController::HandleRevenuePaid(std::string /*unit*/, services::AdNetworkBAdInfo info) {
    services::analytics().log_event("qor_paid_ad_impression",
                                    {AnalyticsParameter::real("valuemicros", info.revenue),
                                     AnalyticsParameter::text("currency", "USD"),
                                     AnalyticsParameter::text("precision", info.revenue_precision),
                                     AnalyticsParameter::text("adunitid", info.placement),
                                     AnalyticsParameter::text("network", info.network_name)});
}

void ApplovinController::ShowOpenAds(std::function<void()> _openClose) {
    // Runs inside the call, whereas network A's adapter may post to a later frame, so callers must
    // allow for both.
    if (_openClose) _openClose();
}
