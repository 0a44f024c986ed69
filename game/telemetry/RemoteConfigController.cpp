/*
 * Runs the remote configuration from start-up to published values. Start copies the ad settings
 * and asks the service to check its dependencies; if they are available, a fetch begins and the
 * defaults are registered. When the fetch ends, FetchComplete reads each value with a fallback,
 * publishes it and raises getCompleted last.
 */
#include "game/telemetry/RemoteConfigController.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdint>

#include <fmt/chrono.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/content/GameContent.h"
#include "game/core/InstanceSlot.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Decimal digits with an optional leading sign and blanks around them, within 32 bits.
std::optional<int> parse_integer(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && is_blank(text[begin])) ++begin;
    while (end > begin && is_blank(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
    if (begin == end) return std::nullopt;
    // 64 bits leave room to test the limit after each digit, before the value can overflow. The
    // limit is one above INT32_MAX so that "-2147483648" parses; the same digits without the minus
    // are refused after the loop.
    std::int64_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t{INT32_MAX} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// One element per comma-separated piece, empty pieces included; a piece that is not an integer is 0.
std::vector<int> parse_list(std::string_view text) {
    // "5,,x" gives 5, 0, 0, and an empty text gives a single 0.
    std::vector<int> list;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // After the last comma the count is huge, and substr cuts it to the end of the text.
        list.push_back(parse_integer(text.substr(start, comma - start)).value_or(0));
        if (comma == std::string_view::npos) return list;
        start = comma + 1;
    }
}

std::string local_time(std::chrono::system_clock::time_point t) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::chrono::system_clock::to_time_t(t)));
}

}  // namespace

std::filesystem::path RemoteConfigController::DefaultSourceFile() {
    return GameContent::data_folder() / "remote_config.json";
}

void RemoteConfigController::Awake() {
    if (!instance_slot::claim_long_lived(Instance, *this)) return;
    service_.set_source(SourceFile ? *SourceFile : DefaultSourceFile());
}

void RemoteConfigController::Start() {
    // With no settings registered, ads_ stays null and mediation_ keeps its defaults, whose
    // useKeyTest selects "admob".
    if (RemoteAdSettings* ads = RemoteAdSettings::Registered()) {
        ads_ = ads;
        mediation_ = ads->mediation();
    }
    service_.set_network_available(engine::Engine::current().reachability().is_reachable());
    service_.check_and_fix_dependencies_async([this](services::DependencyStatus status) { OnDependenciesChecked(status); });
}

void RemoteConfigController::OnDestroy() {
    // The wait comes first, so Instance is released only after the tasks have finished.
    service_.wait_for_tasks();
    instance_slot::release(Instance, *this);
}

void RemoteConfigController::OnDependenciesChecked(services::DependencyStatus status) {
    if (status != services::DependencyStatus::Available) {
        spdlog::error("Could not resolve all remote configuration dependencies: {}", services::to_string(status));
        // No fetch starts on this path, so it leaves the fields at their built-in defaults.
        return;
    }
    FetchDataAsync();
    RegisterDefaults();  // after the fetch has started, as the service's own sample does
}

void RemoteConfigController::RegisterDefaults() {
    std::map<std::string, std::string> defaults = {
        {"qor_mediation", "admob"}, {"qor_reward_ad_button", "1"}, {"qor_native_ad", "yes"}, {"qor_dialog_offer", "yes"}};
    if (ads_) {
        // The ids the facade holds now become the defaults for their keys.
        defaults["qor_key_reward"] = ads_->reward_unit().get();
        defaults["qor_key_native"] = ads_->native_unit().get();
    }
    service_.set_defaults(std::move(defaults));
}

std::string RemoteConfigController::GetConfig(const std::string& name, const std::string& defaultValue) {
    return service_.get_value(name).value_or(defaultValue);
}

std::shared_future<void> RemoteConfigController::FetchDataAsync() {
    // Zero seconds is the accepted age of cached values, so a fresh fetch is asked for.
    return service_.fetch_async(std::chrono::seconds(0), [this] { FetchComplete(); });
}

void RemoteConfigController::FetchComplete() {
    const services::ConfigInfo info = service_.info();
    // The status decides only the logging and whether fetched data is activated. Publishing below
    // happens in each case, so after a failure the fields get whatever GetConfig() still finds, or
    // the fallbacks.
    switch (info.last_fetch_status) {
        case services::LastFetchStatus::Pending:
            spdlog::debug("Latest Fetch call still pending.");
            break;
        case services::LastFetchStatus::Failure:
            if (info.last_fetch_failure_reason == services::FetchFailureReason::Throttled)
                spdlog::debug("Fetch throttled until {}", local_time(info.throttled_end_time));
            else if (info.last_fetch_failure_reason == services::FetchFailureReason::Error)
                spdlog::debug("Fetch failed for unknown reason");
            break;
        case services::LastFetchStatus::Success:
            // Must come before the GetConfig() calls below, so that they read the newly fetched
            // values.
            service_.activate();
            spdlog::debug("Remote data loaded and ready (last fetch time {}).", local_time(info.fetch_time));
            break;
        case services::LastFetchStatus::NoFetchYet:
            break;
    }

    // The scene's choice wins, with useAdmob ahead of useApplovin; the remote value counts only
    // when both are false.
    std::string mediation = mediation_.useAdmob      ? "admob"
                            : mediation_.useApplovin ? "applovin"
                                                     : GetConfig("qor_mediation", "admob");
    if (mediation_.useKeyTest) mediation = "admob";  // test ad units exist only on network A
    qorMediation.publish(std::move(mediation));

    if (ads_) {
        // The current id is the fallback, so a missing key leaves the unit unchanged.
        ads_->reward_unit().publish(GetConfig("qor_key_reward", ads_->reward_unit().get()));
        ads_->native_unit().publish(GetConfig("qor_key_native", ads_->native_unit().get()));
    }

    // A bad value here must not keep the values after it from loading: it keeps its default.
    const std::string button = GetConfig("qor_reward_ad_button", "1");
    if (const std::optional<int> mode = parse_integer(button))
        qor_reward_ad_button.store(*mode);
    else
        spdlog::error("remote configuration: \"qor_reward_ad_button\" wants a whole number, got '{}'; keeping {}",
                      button, qor_reward_ad_button.load());

    qor_native_ad.publish(GetConfig("qor_native_ad", "yes"));
    qor_dialog_offer.publish(GetConfig("qor_dialog_offer", "yes"));
    const std::string milestones = GetConfig("qor_rc_ads_full_screen", "5,10,15,20");
    qor_rc_ads_full_screen.publish(milestones);
    // The default text becomes 5, 10, 15, 20.
    list_rc_ads_full_screen.publish(parse_list(milestones));

    // True means that this step has finished, not that the fetch succeeded. A field published
    // after this store would lose the ordering that readers rely on.
    getCompleted.store(true, std::memory_order_release);
}
