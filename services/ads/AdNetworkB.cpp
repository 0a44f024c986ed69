/*
 * Loaded ads are kept as ad unit ids in ready_, not as objects: a successful load adds one entry
 * and a show takes one out. Rewarded events go to one shared set of handlers, which is copied
 * under mutex_ and called after unlocking, so no handler runs with the lock held. show_rewarded()
 * gives the presenter a session whose callbacks post the displayed, revenue, reward and hidden
 * events. A show that fails is reported by a posted display_failed event, not by a return value.
 */
#include "services/ads/AdNetworkB.h"

#include <array>

namespace services {

namespace {

constexpr std::string_view kNetworkName = "HouseAds";
constexpr std::string_view kRevenuePrecision = "exact";
constexpr int kDisplayFailedCode = -23;  // the SDK's "ad not ready" display error

// The house ads it serves, in turn.
const std::array<AdCreative, 3> kCreatives = {{
    {"Rune Diggers", "Deepmine Studio", "DOWNLOAD", {"gem", {0.45f, 0.9f, 0.8f, 1.0f}},
     {{"gem", {0.15f, 0.4f, 0.45f, 1.0f}}}},
    {"Coin Harbour", "Bay Bay Games", "PLAY FREE", {"coin", {1.0f, 0.75f, 0.3f, 1.0f}},
     {{"coin", {0.5f, 0.3f, 0.15f, 1.0f}}}},
    {"Trophy Road", "Lapwing Apps", "INSTALL", {"cup", {0.95f, 0.6f, 0.45f, 1.0f}}, {}},
}};

}  // namespace

AdNetworkB::AdNetworkB() : serving_(kCreatives) {}

std::shared_ptr<AdNetworkB> AdNetworkB::create() { return std::shared_ptr<AdNetworkB>(new AdNetworkB()); }

void AdNetworkB::set_sdk_key(std::string key) { sdk_key_ = std::move(key); }

void AdNetworkB::set_user_id(std::string id) { user_id_ = std::move(id); }

void AdNetworkB::initialize(InitializedCallback on_initialized) {
    ++initialize_count_;
    // Decided at the call, not at the answer: a key or setting changed during the latency does not
    // alter this result.
    const bool success = !sdk_key_.empty() && settings().adapters_ready;
    events_.post(serving_.latency(), [success, on_initialized = std::move(on_initialized)] {
        if (on_initialized) on_initialized(success);
    });
}

void AdNetworkB::set_rewarded_events(RewardedEvents events) {
    std::lock_guard lock(mutex_);
    handlers_ = std::move(events);
}

AdNetworkB::RewardedEvents AdNetworkB::handlers() const {
    std::lock_guard lock(mutex_);
    return handlers_;
}

void AdNetworkB::post(double delay, std::function<void(const RewardedEvents&)> fire) {
    // The handlers are fetched when the job runs, so an event already waiting goes to handlers set
    // after it was posted.
    events_.post(delay, [this, fire = std::move(fire)] { fire(handlers()); });
}

void AdNetworkB::load_rewarded(const std::string& ad_unit_id) {
    ++load_count_;
    events_.post(serving_.latency(), [this, ad_unit_id] {
        const std::optional<AdError> error = serving_.decide_load(ad_unit_id);
        if (!error) {
            // This lock must end with its block: handlers() takes the same mutex, which is not
            // recursive, and would deadlock.
            std::lock_guard lock(mutex_);
            // Entered before the loaded event fires, so the ad counts as ready by the time the
            // handler hears of it.
            ready_.insert(ad_unit_id);
        }
        const RewardedEvents events = handlers();
        if (error) {
            if (events.load_failed) events.load_failed(ad_unit_id, {error->message, error->code});
        } else if (events.loaded) {
            events.loaded(ad_unit_id);
        }
    });
}

bool AdNetworkB::is_rewarded_ready(const std::string& ad_unit_id) const {
    std::lock_guard lock(mutex_);
    return ready_.contains(ad_unit_id);
}

void AdNetworkB::set_presenter(FullScreenPresenter presenter) { presenter_ = std::move(presenter); }

void AdNetworkB::show_rewarded(const std::string& ad_unit_id) {
    bool ready = false;
    {
        std::lock_guard lock(mutex_);
        if (auto it = ready_.find(ad_unit_id); it != ready_.end()) {
            // Erasing by iterator removes a single entry; erasing by key would drop them all.
            // After two loads of one unit, one show leaves one ad ready. The entry is spent before
            // the presenter is asked, so a refused show uses it up too.
            ready_.erase(it);
            ready = true;
        }
    }
    const auto display_failed = [this, ad_unit_id](std::string message) {
        post(0.0, [ad_unit_id, message](const RewardedEvents& events) {
            if (events.display_failed) events.display_failed(ad_unit_id, {message, kDisplayFailedCode});
        });
    };
    if (!ready) return display_failed("No ad is ready for this ad unit.");
    if (!presenter_) return display_failed("The ad could not be presented.");

    // The creative is picked at show time, since a load records just the unit id. This network
    // always asks for the game beneath to pause.
    const FullScreenAd content = serving_.rewarded_screen(serving_.next_creative(), true);
    const std::weak_ptr<AdNetworkB> network = weak_from_this();
    // Session callbacks can outlive the network, so each event goes through the weak reference and
    // is dropped once the network is gone.
    const auto fire = [network](std::function<void(const RewardedEvents&)> event) {
        if (auto n = network.lock()) n->post(0.0, std::move(event));
    };
    FullScreenSession session{
        [this, network, fire, ad_unit_id] {
            // The raw this is used below for the count, so the callback leaves first if the
            // network no longer exists.
            if (network.expired()) return;
            ++shown_count_;
            fire([ad_unit_id](const RewardedEvents& events) {
                if (events.displayed) events.displayed(ad_unit_id);
            });
            // Posted after the displayed event, as a separate job, so each event looks up the
            // handlers afresh.
            fire([ad_unit_id](const RewardedEvents& events) {
                const AdNetworkBAdInfo info{ad_unit_id, kRewardedRevenue, std::string(kRevenuePrecision), "",
                                            std::string(kNetworkName)};
                if (events.revenue_paid) events.revenue_paid(ad_unit_id, info);
            });
        },
        [fire, ad_unit_id] {
            fire([ad_unit_id](const RewardedEvents& events) {
                if (events.reward_received) events.reward_received(ad_unit_id);
            });
        },
        [fire, ad_unit_id] {
            fire([ad_unit_id](const RewardedEvents& events) {
                if (events.hidden) events.hidden(ad_unit_id);
            });
        },
    };
    if (!presenter_(content, std::move(session))) display_failed("The ad could not be presented.");
}

}  // namespace services
