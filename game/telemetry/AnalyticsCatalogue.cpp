/*
 * Holds a hand-written table of event shapes and checks analytics events against it. The check
 * gathers the shapes whose name fits, compares the event with those that have the same number of
 * parameters, and returns nothing at the first full match. Otherwise it reports the mismatch lying
 * furthest along the parameter list, or the parameter counts when no shape has the right one. The
 * table is built on first use and only read afterwards.
 */
#include "game/telemetry/AnalyticsCatalogue.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "services/analytics/AnalyticsService.h"

namespace {

using services::AnalyticsEvent;
using services::AnalyticsKind;
using services::AnalyticsParameter;

// The shape keeps views, not copies, so the name and the values must outlive the table; string
// literals do.
AnalyticsParameterShape text(std::string_view name, std::vector<std::string_view> values = {})
{
    return {name, AnalyticsKind::Text, std::move(values)};
}

AnalyticsParameterShape integer(std::string_view name)
{
    return {name, AnalyticsKind::Integer};
}

AnalyticsParameterShape real(std::string_view name)
{
    return {name, AnalyticsKind::Real};
}

// The list of values stays empty, so compare() applies the level pattern and skips the fixed-text
// check.
AnalyticsParameterShape level_name()
{
    return {"level_name", AnalyticsKind::Text, {}, true};
}

// compare() pairs parameters by position, so each list must follow the order in which the event is
// logged. Entries that share a name each need a form, because check_event() prints it to say which
// one came closest.
std::vector<AnalyticsEventShape> catalogue()
{
    const AnalyticsParameterShape ads_unit_id = text("ads_unit_id");
    const AnalyticsParameterShape ads_type = text("ads_type", {"Reward", "Native"});
    const AnalyticsParameterShape success = text("success", {"true", "false"});
    // This list and the reward list below serve several entries, so a change here changes the
    // check of each event that uses them.
    const std::vector<AnalyticsParameterShape> ads_error = {
        ads_unit_id, ads_type, text("ads_error_message"), integer("ads_error_code")};
    const std::vector<AnalyticsParameterShape> reward = {
        text("reward_id", {"treasure", "hot_wumple", "hot_brazzon", "wumple", "brazzon", "claim_20", "claim"}),
        text("screen_name", {"ingame", "gem", "win", "lose"})};
    const AnalyticsParameterShape select_screen = text("screen_name", {"ingame", "summon", "gem", "win", "lose"});

    return {
        {"qor_ads_request", "", false, {ads_unit_id, ads_type}},
        {"qor_load_ads", "", false, {ads_unit_id, ads_type, text("ads_status", {"success", "error"})}},
        {"qor_ads_error_message", "", false, ads_error},
        {"qor_load_error", "", false, ads_error},
        {"qor_ads_impression", "", false, {ads_unit_id, ads_type}},
        {"qor_paid_ad_impression", "network A", false,
         {integer("valuemicros"), text("currency"), integer("precision"), text("adunitid"), text("network")}},
        {"qor_paid_ad_impression", "network B", false,
         {real("valuemicros"), text("currency", {"USD"}), text("precision"), text("adunitid"), text("network")}},
        {"qor_gg_ads_full_screen_", "", true, {}},
        {"qor_level_start", "", false, {level_name()}},
        {"qor_level_end", "", false,
         {level_name(), integer("first_coin"), integer("end_coin"), integer("coin_in"), integer("coin_out"),
          integer("first_gem"), integer("end_gem"), integer("gem_in"), integer("gem_out"),
          integer("buy_monster"), integer("merge_action"), success, real("time")}},
        {"qor_first_play_in_session", "", false, {}},
        {"qor_screen_view", "", false,
         {level_name(), text("screen_name", {"loading_screen", "ingame", "my_card", "summon", "gem", "win", "lose"}),
          real("time")}},
        {"qor_load_time", "", false,
         {text("from_screen", {"app_open", "win", "lose"}), text("to_screen", {"ingame"}), real("time")}},
        {"qor_show_content", "", false,
         {level_name(), integer("order_of_plays"), success, text("characters"), integer("quantity")}},
        {"qor_select_content", "with content_type", false,
         {level_name(), select_screen, text("content_type", {"button"}), text("content_name")}},
        {"qor_select_content", "without content_type", false,
         {level_name(), select_screen, text("content_name")}},
        {"qor_reward_click", "", false, reward},
        {"qor_reward_impression", "", false, reward},
        {"qor_reward_complete", "", false, reward},
        {"qor_earn_virtual_currency", "", false,
         {level_name(), text("earn_position", {"treasure", "no_thanks", "claim"}), integer("value")}},
        {"qor_spend_virtual_currency", "", false,
         {level_name(), integer("first_coin"), text("item_name", {"wumple", "brazzon"}), integer("value")}},
        {"qor_using_currency", "", false,
         {level_name(), text("status", {"in", "out"}), text("currency", {"coin", "gem"}), integer("value"),
          text("item_id")}},
        {"qor_unlock_achievement", "", false, {level_name(), text("achievement_id")}},
        {"qor_remove_creature", "", false,
         {level_name(), text("item_name", {"wumple", "brazzon"}), integer("creature_level"), integer("value")}},
    };
}

bool is_number(std::string_view digits)
{
    // The empty test is needed because all_of is true for an empty range. The lambda takes
    // unsigned char because isdigit is undefined for negative char values. Signs and points are
    // refused: "10" passes, "-5" and "1.5" do not.
    return !digits.empty()
        && std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool has_name(const AnalyticsEventShape& shape, std::string_view name)
{
    if (shape.numbered) {
        // For "qor_gg_ads_full_screen_10" the rest is "10", which matches; the bare prefix leaves
        // nothing and does not. Testing the prefix first keeps substr from starting past the end
        // of a shorter name.
        return name.starts_with(shape.name) && is_number(name.substr(shape.name.size()));
    }
    return name == shape.name;
}

bool is_level_text(std::string_view value)
{
    // 6 is the length of "level_". "level_12" leaves "12" and passes, while "level_" alone leaves
    // no digits and fails.
    return value.empty() || (value.starts_with("level_") && is_number(value.substr(6)));
}

std::string quoted_list(const std::vector<std::string_view>& values)
{
    std::string list;
    for (std::string_view value : values) {
        list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", value);
    }
    return list;
}

// "3 (level_name, screen_name, time)": how many parameters, and their names.
template <typename Parameters>
std::string parameter_list(const Parameters& params)
{
    std::string names;
    for (const auto& param : params) {
        names += fmt::format("{}{}", names.empty() ? "" : ", ", param.name);
    }
    return fmt::format("{} ({})", params.size(), names.empty() ? "none" : names);
}

// Where an event first departs from a shape with as many parameters, and how.
struct Mismatch {
    // Counted from 0 and used to rank mismatches; the messages count parameters from 1.
    std::size_t position;
    std::string problem;
};

// The event must have at least as many parameters as the shape, since they are indexed without a
// check; check_event() ensures equal counts. Stops at the first parameter that differs, testing
// its name, then its kind, then its text.
std::optional<Mismatch> compare(const AnalyticsEventShape& shape, const AnalyticsEvent& event)
{
    for (std::size_t i = 0; i < shape.params.size(); ++i) {
        const AnalyticsParameterShape& want = shape.params[i];
        const AnalyticsParameter& got = event.params[i];
        const std::size_t number = i + 1;
        if (got.name != want.name) {
            return Mismatch{i, fmt::format("parameter {} is \"{}\", expected \"{}\"", number, got.name, want.name)};
        }
        if (got.kind() != want.kind) {
            return Mismatch{i, fmt::format("parameter {} \"{}\" is {}, expected {}", number, got.name,
                                           services::to_string(got.kind()), services::to_string(want.kind))};
        }
        // Numbers have no further rule. Skipping them also keeps std::get below from throwing on a
        // value that holds no string.
        if (want.kind != AnalyticsKind::Text) {
            continue;
        }
        const std::string& value = std::get<std::string>(got.value);
        if (want.level_name && !is_level_text(value)) {
            return Mismatch{i, fmt::format("parameter {} \"{}\" is \"{}\", expected empty or \"level_\" followed by "
                                           "a number", number, got.name, value)};
        }
        // An empty list allows any text. With a single allowed text, such as "USD", the message
        // names it without "one of".
        if (!want.values.empty() && std::find(want.values.begin(), want.values.end(), value) == want.values.end()) {
            return Mismatch{i, fmt::format("parameter {} \"{}\" is \"{}\", expected {}{}", number, got.name, value,
                                           want.values.size() > 1 ? "one of " : "", quoted_list(want.values))};
        }
    }
    return std::nullopt;
}

// Lists what each candidate accepts. A "qor_select_content" event with two parameters is told that
// it should have 4 or 3, with the names of both forms.
std::string count_problem(const std::vector<const AnalyticsEventShape*>& shapes, const AnalyticsEvent& event)
{
    std::string expected;
    for (const AnalyticsEventShape* shape : shapes) {
        expected += fmt::format("{}{}", expected.empty() ? "" : " or ", parameter_list(shape->params));
    }
    return fmt::format("has parameters {}, expected {}", parameter_list(event.params), expected);
}

} // namespace

const std::vector<AnalyticsEventShape>& AnalyticsCatalogue::events()
{
    // Initialised once, even if several threads make the first call together. The vector is const,
    // so the pointers check_event() takes into it stay valid.
    static const std::vector<AnalyticsEventShape> events = catalogue();
    return events;
}

std::optional<std::string> AnalyticsCatalogue::check_event(const AnalyticsEvent& event)
{
    std::vector<const AnalyticsEventShape*> shapes;
    for (const AnalyticsEventShape& shape : events()) {
        if (has_name(shape, event.name)) {
            shapes.push_back(&shape);
        }
    }
    const std::string source = fmt::format("analytics event \"{}\"", event.name);
    if (shapes.empty()) {
        return fmt::format("{}: not in the catalogue", source);
    }

    std::optional<Mismatch> closest;
    const AnalyticsEventShape* closest_shape = nullptr;
    for (const AnalyticsEventShape* shape : shapes) {
        // compare() relies on equal counts, so shapes of another length are left to
        // count_problem().
        if (shape->params.size() != event.params.size()) {
            continue;
        }
        std::optional<Mismatch> mismatch = compare(*shape, event);
        if (!mismatch) {
            // One full match is enough, whatever mismatches earlier shapes gave.
            return std::nullopt;
        }
        // The shape that agrees for longest is taken as the one intended; on a tie the earlier
        // table entry stays. A "qor_paid_ad_impression" with a real valuemicros and currency "EUR"
        // fails "network A" at position 0 and "network B" at position 1, so the message is about
        // "network B".
        if (!closest || mismatch->position > closest->position) {
            closest = std::move(mismatch);
            closest_shape = shape;
        }
    }
    // A shape of the right length would have either returned above or set closest, so here none
    // had the event's parameter count.
    if (!closest) {
        return fmt::format("{}: {}", source, count_problem(shapes, event));
    }
    if (shapes.size() > 1) {
        return fmt::format("{}: {} (closest form: {})", source, closest->problem, closest_shape->form);
    }
    return fmt::format("{}: {}", source, closest->problem);
}

void AnalyticsCatalogue::install_event_checker()
{
    services::analytics().set_validator(&AnalyticsCatalogue::check_event);
}
