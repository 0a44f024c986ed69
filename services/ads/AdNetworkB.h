#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "services/ads/AdEventThread.h"
#include "services/ads/AdNetworkSettings.h"
#include "services/ads/AdServing.h"
#include "services/ads/AdTypes.h"
#include "services/ads/FullScreenAd.h"

namespace services {

// Why a rewarded load failed, as ad network B reports it.
struct AdNetworkBError {
    std::string message;
    int mediated_network_error_code = 0;
};

// What an impression of ad network B earned and where it came from.
struct AdNetworkBAdInfo {
    std::string ad_unit_id;
    double revenue = 0.0;           // in currency units (US dollars)
    std::string revenue_precision;  // "exact", "estimated", ...
    std::string placement;          // empty when the ad was shown without one
    std::string network_name;
};

// The SDK of ad network B, simulated: an SDK key and a user id, initialisation that
// reports whether it succeeded, rewarded ads by ad unit id (load, ready, show) shown full
// screen by the game's own screen, and revenue. It has no native ads and no test units.
// Its events come from its worker thread (AdEventThread) after a latency on its own
// clock, which the game advances once a frame; fill, latency, load errors, whether
// initialisation succeeds and the viewer's choice are settings.
//
// Calls come from the game's frame thread. Always made by create().
class AdNetworkB : public std::enable_shared_from_this<AdNetworkB> {
public:
    struct RewardedEvents {
        std::function<void(const std::string& ad_unit_id)> loaded;
        std::function<void(const std::string& ad_unit_id, const AdNetworkBError& error)> load_failed;
        std::function<void(const std::string& ad_unit_id)> displayed;
        std::function<void(const std::string& ad_unit_id, const AdNetworkBError& error)> display_failed;
        std::function<void(const std::string& ad_unit_id)> clicked;
        std::function<void(const std::string& ad_unit_id)> hidden;
        std::function<void(const std::string& ad_unit_id)> reward_received;
        std::function<void(const std::string& ad_unit_id, const AdNetworkBAdInfo& info)> revenue_paid;
    };
    using InitializedCallback = std::function<void(bool success)>;

    static constexpr double kRewardedSeconds = AdServing::kRewardedSeconds;  // the countdown of a rewarded ad
    // What one rewarded impression pays, in US dollars.
    static constexpr double kRewardedRevenue = 0.0125;

    static std::shared_ptr<AdNetworkB> create();
    AdNetworkB(const AdNetworkB&) = delete;
    AdNetworkB& operator=(const AdNetworkB&) = delete;

    AdNetworkSettings settings() const { return serving_.settings(); }
    void set_settings(AdNetworkSettings settings) { serving_.set_settings(std::move(settings)); }

    void set_sdk_key(std::string key);
    void set_user_id(std::string id);
    const std::string& user_id() const { return user_id_; }
    // Reports after the latency; it fails without an SDK key or when the settings say so.
    void initialize(InitializedCallback on_initialized);
    int initialize_count() const { return initialize_count_; }

    // Replaces the handlers of every rewarded ad's events.
    void set_rewarded_events(RewardedEvents events);
    void load_rewarded(const std::string& ad_unit_id);
    bool is_rewarded_ready(const std::string& ad_unit_id) const;
    void show_rewarded(const std::string& ad_unit_id);
    int load_count() const { return load_count_; }

    void set_presenter(FullScreenPresenter presenter);
    // Full-screen ads that went on screen since start.
    int shown_count() const { return shown_count_; }

    // Once a frame: moves the clock on and hands due answers to the worker.
    void advance(double seconds) { events_.advance(seconds); }
    // Waits until every answer handed to the worker has been given.
    void flush() { events_.flush(); }

private:
    AdNetworkB();

    RewardedEvents handlers() const;
    // Fires one rewarded event on the worker after `delay`, with the handlers set then.
    void post(double delay, std::function<void(const RewardedEvents&)> fire);

    AdServing serving_;         // used by the worker too
    mutable std::mutex mutex_;  // ready_, handlers_: the worker uses them
    std::multiset<std::string> ready_;  // one entry per loaded, unshown ad of a unit
    RewardedEvents handlers_;

    // Frame thread only.
    std::string sdk_key_;
    std::string user_id_;
    int initialize_count_ = 0;
    int load_count_ = 0;
    int shown_count_ = 0;
    FullScreenPresenter presenter_;

    AdEventThread events_;  // last: its worker stops before anything a job uses goes
};

}  // namespace services
