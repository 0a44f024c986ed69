/*
 * Adds the ads and remote commands, which show and steer the ad networks and the remote
 * configuration of the running game. The handlers look up the game's singletons on each call,
 * because the scenes create them; where a command cannot do without one, a helper turns its
 * absence into an error reply. Changes to a network follow one path: copy its settings, alter one
 * of them, write the copy back and echo it. Reading the state tolerates missing parts where it
 * can.
 */
#include "app/commands/AdsCommands.h"

#include <memory>

#include "app/Console.h"
#include "engine/core/Engine.h"
#include "game/ads/AdmobController.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ApplovinController.h"
#include "game/ads/HouseAdScreen.h"
#include "game/core/PrefManager.h"
#include "game/telemetry/RemoteConfigController.h"

namespace {

const char* kAdsSetUsage =
    "ads set [b] fill SHARE (0..1) | latency SECONDS | error none | error CODE [MESSAGE] | watch end|early|manual | "
    "adapters ready|none (network B: whether it starts) | ads set b unit ID | ads set b key KEY";

nlohmann::json settings_json(const services::AdNetworkSettings& s) {
    nlohmann::json error = nullptr;
    // The error stays null when no load failure is set, which is also the state that error none
    // restores.
    if (s.load_error) error = {{"code", s.load_error->code}, {"message", s.load_error->message}};
    return {{"fill", s.fill},
            {"latency", s.latency},
            {"error", error},
            {"watch", services::to_string(s.viewer)},
            {"adapters", s.adapters_ready ? "ready" : "none"}};
}

// Like its three siblings below, gives a reference that is known to exist or throws. The result is
// meant for use within one command and is not kept, since the instance belongs to the game.
AdmobController& adapter() {
    AdmobController* admob = AdmobController::Instance();
    if (!admob) throw ConsoleError("no ad network A adapter: the game's scenes create it");
    return *admob;
}

ApplovinController& network_b() {
    ApplovinController* applovin = ApplovinController::Instance();
    if (!applovin) throw ConsoleError("no ad network B adapter: the game's scenes create it");
    return *applovin;
}

AdsManager& facade() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) throw ConsoleError("no ads facade: the game's scenes create it");
    return *ads;
}

RemoteConfigController& remote_config() {
    RemoteConfigController* config = RemoteConfigController::Instance.get();
    if (!config) throw ConsoleError("no remote configuration: the game's scenes create it");
    return *config;
}

// What the console's own shows (`ads show`) have called back so far.
struct ConsoleShows {
    // These add up over the life of the console and are never reset, so a script should compare
    // them before and after a show.
    int opened = 0;
    int rewarded = 0;
};

nlohmann::json network_b_state(const ApplovinController& applovin, const AdsManager* ads) {
    // A value of zero or less means that no retry is pending and is reported as null, so that it
    // is not mistaken for a retry due now.
    const double retry_in = applovin.PendingRetrySeconds();
    return {{"sdk_started", applovin.sdk->initialize_count()},
            {"sdk_key", ads ? ads->sdkKeyMax : std::string()},
            {"reward_unit", ads ? ads->rewardIdMax : std::string()},
            {"ready", applovin.IsLoadReward()},
            {"requesting", applovin.requestReward},
            {"retry_attempt", applovin.retryAttemptReward},
            {"retry_after", retry_in > 0.0 ? nlohmann::json(retry_in) : nlohmann::json(nullptr)},
            {"loads", applovin.sdk->load_count()},
            {"shown", applovin.sdk->shown_count()},
            {"settings", settings_json(applovin.sdk->settings())}};
}

// Only network A's adapter is required here. The facade, the remote configuration, the ad screen
// and network B may each be missing and then show up as false, a default or an absent entry.
nlohmann::json ads_state(const ConsoleShows& shows) {
    AdmobController& admob = adapter();
    AdsManager* ads = AdsManager::Instance();
    const RemoteConfigController* config = RemoteConfigController::Instance.get();
    const HouseAdScreen* screen = HouseAdScreen::instance.get();
    // Without a remote configuration the name falls back to admob. The serving letter compares it
    // with applovin alone, so every other name is reported as A.
    const std::string network = config ? config->qorMediation.get() : std::string("admob");
    nlohmann::json reply = {{"network", network},
                            {"serving", network == "applovin" ? "B" : "A"},
                            {"test_mode", ads && ads->useKeyTest},
                            {"sdk_started", admob.sdk->initialize_count()},
                            {"initialized", AdsManager::isInitSdk},
                            {"online", AdsManager::isHaveInternet},
                            {"ready", ads && ads->CanShowReward()},
                            {"showing", screen && screen->IsShowing()},
                            {"shown", admob.sdk->shown_count()},
                            {"count_reward_show", PrefManager::GetInt(AdmobController::KEY_COUNT_REWARD_SHOW, 0)},
                            {"native_loaded", AdsManager::isNativeLoaded},
                            {"reward_unit", admob.rewardId},
                            {"console_shows", {{"opened", shows.opened}, {"rewarded", shows.rewarded}}},
                            {"settings", settings_json(admob.sdk->settings())}};
    // The key b is present only when that adapter exists, so its absence tells a script that the
    // network was not created.
    if (const ApplovinController* applovin = ApplovinController::Instance()) reply["b"] = network_b_state(*applovin, ads);
    return reply;
}

// Network B's ad unit and SDK key are the facade's settings.
nlohmann::json set_network_b_ids(const Console::Args& args) {
    AdsManager& ads = facade();
    // The caller has already removed the leading b and checked for two words starting with unit or
    // key, so anything but unit can be taken as key.
    if (args[0] == "unit") ads.rewardIdMax = args[1];
    else ads.sdkKeyMax = args[1];
    return {{"sdk_key", ads.sdkKeyMax}, {"reward_unit", ads.rewardIdMax}};
}

// Takes its arguments by value because it removes the network selector: b fill 0.5 becomes fill
// 0.5, and from there both networks share one set of branches.
nlohmann::json set_ads(Console::Args args) {
    const bool b = !args.empty() && args[0] == "b";
    if (b) args.erase(args.begin());
    if (args.size() < 2) throw ConsoleError(std::string("usage: ") + kAdsSetUsage);
    // Handled apart because these ids live in the facade and not in the network's settings.
    // Without the leading b the same words match no branch and end in the usage error.
    if (b && args.size() == 2 && (args[0] == "unit" || args[0] == "key")) return set_network_b_ids(args);
    const auto read = [b] { return b ? network_b().sdk->settings() : adapter().sdk->settings(); };
    const auto write = [b](const services::AdNetworkSettings& s) {
        if (b) network_b().sdk->set_settings(s);
        else adapter().sdk->set_settings(s);
    };
    // Works on a copy, so a value that is refused below throws before anything is written and the
    // network keeps its former settings.
    services::AdNetworkSettings s = read();
    const std::string& what = args[0];
    if (what == "fill" && args.size() == 2) {
        s.fill = parse_double_arg(args[1], "SHARE");
        if (s.fill < 0.0 || s.fill > 1.0) throw ConsoleError("ads set fill wants a share from 0 to 1, got " + args[1]);
    } else if (what == "latency" && args.size() == 2) {
        s.latency = parse_double_arg(args[1], "SECONDS");
        if (s.latency < 0.0) throw ConsoleError("ads set latency wants seconds of 0 or more, got " + args[1]);
    } else if (what == "error" && args.size() == 2 && args[1] == "none") {
        s.load_error.reset();
    } else if (what == "error") {
        const long code = parse_long_arg(args[1], "CODE");
        std::string message;
        // The words after the code are joined again with single blanks, so error 3 No fill gives
        // the message "No fill" without quotes. Longer runs of blanks survive only inside quotes.
        for (std::size_t i = 2; i < args.size(); ++i) message += (i > 2 ? " " : "") + args[i];
        // With no words after the code the message is empty and a general text takes its place.
        s.load_error = services::AdError{message.empty() ? "Load failed." : message, static_cast<int>(code)};
    } else if (what == "watch" && args.size() == 2) {
        const auto viewer = services::parse_ad_viewer(args[1]);
        if (!viewer) throw ConsoleError("ads set watch wants end, early or manual, got '" + args[1] + "'");
        s.viewer = *viewer;
    } else if (what == "adapters" && args.size() == 2 && (args[1] == "ready" || args[1] == "none")) {
        // The condition above admits just the two spellings, so whatever is not ready here is
        // none.
        s.adapters_ready = args[1] == "ready";
    } else {
        throw ConsoleError(std::string("usage: ") + kAdsSetUsage);
    }
    write(s);
    return {{"network", b ? "B" : "A"}, {"settings", settings_json(s)}};
}

nlohmann::json remote_state(RemoteConfigController& config) {
    // Read before the other fields on purpose: the acquire order keeps their reads from moving
    // ahead of it. Reading it last could report a finished fetch next to values from before it.
    const bool completed = config.getCompleted.load(std::memory_order_acquire);  // the fields below are then complete
    nlohmann::json list = nullptr;
    // The list stays null as long as there is no parsed one, which keeps that case apart from a
    // parsed list that is empty.
    if (const std::vector<int>* parsed = config.list_rc_ads_full_screen.get_if()) list = *parsed;
    const services::ConfigInfo info = config.service().info();
    nlohmann::json reply = {{"getCompleted", completed},
                            {"qorMediation", config.qorMediation.get()},
                            {"qor_reward_ad_button", config.qor_reward_ad_button.load()},
                            {"qor_native_ad", config.qor_native_ad.get()},
                            {"qor_dialog_offer", config.qor_dialog_offer.get()},
                            {"qor_rc_ads_full_screen", config.qor_rc_ads_full_screen.get()},
                            {"list_rc_ads_full_screen", list},
                            {"last_fetch", services::to_string(info.last_fetch_status)}};
    // The reason is added only for a failed fetch, so the presence of the key is itself a sign of
    // failure.
    if (info.last_fetch_status == services::LastFetchStatus::Failure)
        reply["fetch_failure"] = services::to_string(info.last_fetch_failure_reason);
    if (const AdsManager* ads = AdsManager::Instance()) {
        reply["rewardIdAdmob"] = ads->rewardIdAdmob.get();
        reply["nativeIdAdmob"] = ads->nativeIdAdmob.get();
    }
    return reply;
}

}  // namespace

void add_ads_commands(Console& console) {
    // Shared with the callbacks of each show, which may run frames after the command has returned.
    // The shared pointer keeps the counters alive for them.
    auto shows = std::make_shared<ConsoleShows>();
    const std::string usage = std::string("ads (state of the ad network) | ads show | ") + kAdsSetUsage;
    console.add("ads", usage, [shows, usage](const Console::Args& args) {
        if (args.empty()) return ads_state(*shows);
        if (args[0] == "set") return set_ads(Console::Args(args.begin() + 1, args.end()));
        if (args[0] == "show" && args.size() == 1) {
            // A rewarded show as a game button asks for it, its callbacks counted.
            facade().ShowReward([shows] { ++shows->opened; }, [shows] { ++shows->rewarded; });
            // The screen is looked up after the request, so the reply tells whether one is up
            // right away. The counters are read later with a plain ads command, once frames have
            // passed.
            const HouseAdScreen* screen = HouseAdScreen::instance.get();
            return nlohmann::json{{"showing", screen && screen->IsShowing()}};
        }
        throw ConsoleError("usage: " + usage);
    });
    console.add("remote", "remote [wait] (the remote configuration; wait: until its fetch has finished)",
                [&console](const Console::Args& args) {
                    if (args.size() == 1 && args[0] == "wait") {
                        if (console.engine().time().frame_count() == 0) console.advance_frames(1);  // the fetch starts with the first frame
                        // Blocks until the service's tasks have ended, so the state returned below
                        // is taken after the fetch. The frame count is tested first so that a game
                        // already running is not moved on by an extra frame.
                        remote_config().service().wait_for_tasks();
                    } else if (!args.empty()) {
                        throw ConsoleError("usage: remote [wait]");
                    }
                    return remote_state(remote_config());
                });
}
