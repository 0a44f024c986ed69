#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/AdEventThread.h"
#include "services/ads/AdNetworkSettings.h"
#include "services/ads/AdServing.h"
#include "services/ads/AdTypes.h"
#include "services/ads/FullScreenAd.h"
#include "services/ads/NativeAd.h"
#include "services/ads/NativeAdLoader.h"
#include "services/ads/RewardedAd.h"

namespace engine {
class Dispatcher;
}

namespace services {

// The SDK of ad network A, simulated: initialisation with its mediation adapters,
// rewarded ads shown full screen by the game's own screen (the presenter), native ads,
// and revenue. Its answers and events come from its worker thread (AdEventThread) after
// a latency measured on its own clock, which the game advances once a frame; fill,
// latency, load errors and the viewer's choice are settings.
//
// Calls come from the game's frame thread. Ads keep a weak reference to their network, so
// it is always made by create().
class AdNetworkA : public std::enable_shared_from_this<AdNetworkA> {
public:
    using InitializationCallback = std::function<void(const std::vector<AdapterStatus>& adapters)>;
    // Exactly one of the two is set.
    using RewardedLoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

    // The network's own test ad units, which always serve.
    static constexpr std::string_view kTestRewardedUnit = "adnet-a/test/rewarded";
    static constexpr std::string_view kTestNativeUnit = "adnet-a/test/native";
    static constexpr double kRewardedSeconds = AdServing::kRewardedSeconds;  // the countdown of a rewarded ad

    static std::shared_ptr<AdNetworkA> create();
    AdNetworkA(const AdNetworkA&) = delete;
    AdNetworkA& operator=(const AdNetworkA&) = delete;

    AdNetworkSettings settings() const { return serving_.settings(); }
    void set_settings(AdNetworkSettings settings) { serving_.set_settings(std::move(settings)); }

    // The game beneath a full-screen ad stops while the ad shows.
    void set_pause_on_background(bool pause);
    // Reports the adapters after the latency. May be called again; it reports again.
    void initialize(engine::Dispatcher& frame_thread, InitializationCallback on_done);
    // The dispatcher that initialize() was given, or null before the first call. Safe from any thread.
    engine::Dispatcher* frame_thread_dispatcher() const { return frame_thread_.load(std::memory_order_acquire); }
    int initialize_count() const { return initialize_count_; }

    void load_rewarded(std::string ad_unit_id, RewardedLoadCallback on_done);
    std::shared_ptr<NativeAdLoader> create_native_loader(std::string ad_unit_id, NativeAdLoader::Events events);

    void set_presenter(FullScreenPresenter presenter);
    // Full-screen ads that went on screen since start.
    int shown_count() const { return shown_count_; }

    // Once a frame: moves the clock on, hands due answers to the worker (see AdEventThread)
    // and counts impressions of native ads now on screen.
    void advance(double seconds);
    // Waits until every answer handed to the worker has been given.
    void flush() { events_.flush(); }
    double clock() const { return events_.now(); }

private:
    friend class RewardedAd;
    friend class NativeAdLoader;
    friend class NativeAd;
    AdNetworkA();

    void post(double delay, std::function<void()> job) { events_.post(delay, std::move(job)); }
    bool present(const std::shared_ptr<RewardedAd>& ad, std::function<void()> on_reward);
    void load_native(const std::shared_ptr<NativeAdLoader>& loader);
    void watch_for_impression(const std::shared_ptr<NativeAd>& ad);
    std::vector<AdapterStatus> adapters() const;

    AdServing serving_;  // used by the worker too

    // Frame thread only.
    bool pause_on_background_ = false;
    int initialize_count_ = 0;
    int shown_count_ = 0;
    FullScreenPresenter presenter_;
    std::vector<std::weak_ptr<NativeAd>> awaiting_impression_;

    std::atomic<engine::Dispatcher*> frame_thread_{nullptr};
    AdEventThread events_;  // last: its worker stops before anything a job uses goes
};

}  // namespace services
