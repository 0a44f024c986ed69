/*
 * Loads and initialisation become jobs posted with the current latency; each job settles its
 * answer when it runs and then calls the game's callback. Full-screen shows go through present(),
 * which gives the presenter a session whose callbacks post the ad's events back with no delay.
 * Native impressions are found by polling: register_view() puts an ad on the waiting list and
 * advance() checks that list. Counting stays on the frame thread, while the posted jobs do the
 * reporting.
 */
#include "services/ads/AdNetworkA.h"

#include <array>

#include "engine/core/Dispatcher.h"

namespace services {

namespace {

// What the network pays per impression.
const AdValue kRewardedValue{15000, "USD", 1};
// 2500 micros is 0.0025 dollars per impression; precision 1 marks it as an estimate.
const AdValue kNativeValue{2500, "USD", 1};
// The house ads are served through the network's own adapter; the partner only bids.
constexpr std::string_view kServingAdapter = "HouseAdsAdapter";
constexpr std::string_view kPartnerAdapter = "PartnerBidAdapter";
const AdImage kAdChoicesLogo{"", {0.35f, 0.65f, 0.95f, 1.0f}};

// The house ads it serves, in turn.
const std::array<AdCreative, 3> kCreatives = {{
    {"Castle Stack", "Brickfall Games", "INSTALL", {"chest", {1.0f, 0.8f, 0.35f, 1.0f}},
     {{"chest", {0.25f, 0.55f, 0.75f, 1.0f}}}},
    {"Gem Rush Deluxe", "Shiny Apps", "PLAY NOW", {"gem", {0.75f, 0.5f, 1.0f, 1.0f}},
     {{"gem", {0.35f, 0.2f, 0.55f, 1.0f}}, {"coin", {0.55f, 0.35f, 0.2f, 1.0f}}}},
    {"Cup Kings", "Tall Trophy Ltd", "GET IT", {"cup", {1.0f, 0.85f, 0.3f, 1.0f}}, {}},
}};

}  // namespace

AdNetworkA::AdNetworkA() : serving_(kCreatives) {}

std::shared_ptr<AdNetworkA> AdNetworkA::create() { return std::shared_ptr<AdNetworkA>(new AdNetworkA()); }

void AdNetworkA::set_pause_on_background(bool pause) { pause_on_background_ = pause; }

void AdNetworkA::initialize(engine::Dispatcher& frame_thread, InitializationCallback on_done) {
    ++initialize_count_;
    // Stored before the answer is posted, so on_done can already reach the dispatcher through
    // frame_thread_dispatcher().
    frame_thread_.store(&frame_thread, std::memory_order_release);
    post(serving_.latency(), [this, on_done = std::move(on_done)] {
        // Read when the job runs, so a change of adapters_ready during the wait still shows in the
        // report.
        const std::vector<AdapterStatus> list = adapters();
        if (on_done) on_done(list);
    });
}

std::vector<AdapterStatus> AdNetworkA::adapters() const {
    const bool ready = settings().adapters_ready;
    const std::string description = ready ? "Ready." : "Timed out waiting for the adapter.";
    return {{std::string(kServingAdapter), ready, description}, {std::string(kPartnerAdapter), ready, description}};
}

void AdNetworkA::load_rewarded(std::string ad_unit_id, RewardedLoadCallback on_done) {
    // The latency is fixed at the call, but fill and load error are looked up when the job runs,
    // so settings changed in between decide this answer.
    post(serving_.latency(), [this, network = weak_from_this(), ad_unit_id = std::move(ad_unit_id), on_done = std::move(on_done)] {
        // Tested before decide_load(), so a load without a callback uses up neither fill credit
        // nor a creative.
        if (!on_done) return;
        if (auto error = serving_.decide_load(ad_unit_id)) {
            on_done(nullptr, std::move(error));
            return;
        }
        on_done(std::make_shared<RewardedAd>(network, ad_unit_id, serving_.next_creative(), std::string(kServingAdapter)),
                std::nullopt);
    });
}

std::shared_ptr<NativeAdLoader> AdNetworkA::create_native_loader(std::string ad_unit_id, NativeAdLoader::Events events) {
    return std::make_shared<NativeAdLoader>(weak_from_this(), std::move(ad_unit_id), std::move(events));
}

void AdNetworkA::load_native(const std::shared_ptr<NativeAdLoader>& loader) {
    post(serving_.latency(), [this, network = weak_from_this(), loader] {
        // The job owns a reference to the loader, so the handlers last until the answer even if
        // the game drops the loader. The ad then shares the same events object for its later
        // impression.
        const auto& events = *loader->events_;
        if (auto error = serving_.decide_load(loader->ad_unit_id())) {
            if (events.failed_to_load) events.failed_to_load(*error);
            return;
        }
        auto ad = std::make_shared<NativeAd>(network, serving_.next_creative(), kAdChoicesLogo, std::string(kServingAdapter),
                                             loader->events_);
        if (events.loaded) events.loaded(std::move(ad));
    });
}

void AdNetworkA::set_presenter(FullScreenPresenter presenter) { presenter_ = std::move(presenter); }

bool AdNetworkA::present(const std::shared_ptr<RewardedAd>& ad, std::function<void()> on_reward) {
    if (!presenter_) return false;
    const FullScreenAd content = serving_.rewarded_screen(ad->creative(), pause_on_background_);
    // The presenter may keep the session for long, so it holds the network weakly and does nothing
    // once that is gone. The ad is held strongly, so it is still there to receive its closed
    // event.
    const std::weak_ptr<AdNetworkA> network = weak_from_this();
    FullScreenSession session{
        [network, ad] {
            if (auto n = network.lock()) {
                // Counted when the screen reports the ad shown, so a show the presenter refuses
                // does not raise the count.
                ++n->shown_count_;
                n->post(0.0, [ad] { ad->fire_opened(); });
                n->post(0.0, [ad] { ad->fire_paid(kRewardedValue); });
            }
        },
        [network, on_reward = std::move(on_reward)] {
            if (auto n = network.lock())
                n->post(0.0, [on_reward] {
                    if (on_reward) on_reward();
                });
        },
        [network, ad] {
            if (auto n = network.lock()) n->post(0.0, [ad] { ad->fire_closed(); });
        },
    };
    return presenter_(content, std::move(session));
}

void AdNetworkA::watch_for_impression(const std::shared_ptr<NativeAd>& ad) { awaiting_impression_.push_back(ad); }

void AdNetworkA::advance(double seconds) {
    // True takes an entry off the list: the ad is gone or its impression is being counted now. An
    // ad not yet on screen stays and is checked again next frame.
    std::erase_if(awaiting_impression_, [this](const std::weak_ptr<NativeAd>& weak) {
        auto ad = weak.lock();
        if (!ad) return true;
        if (!ad->needs_impression()) return false;
        // Set here on the frame thread, before the job runs, so needs_impression() is false from
        // now on and the ad is paid once.
        ad->impression_counted_ = true;
        post(0.0, [ad] {
            ad->fire_impression();
            ad->fire_paid(kNativeValue);
        });
        return true;
    });
    // Runs after the scan, so impressions found this frame are already queued when the clock moves
    // on.
    events_.advance(seconds);
}

}  // namespace services
