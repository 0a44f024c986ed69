/*
 * Checks the analytics catalogue from both sides: well-formed events must pass, and malformed ones
 * must produce an exact message. The list of good events serves two tests, one feeding it to the
 * checker and one walking the catalogue's shapes to see that the list covers them. Wrong events
 * form a parameterized table whose rows carry their own expected text. The last test goes through
 * the global analytics service instead, so it clears that shared state before and after use and
 * swaps the default logger for its duration.
 */
#include "game/telemetry/AnalyticsCatalogue.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include "services/analytics/AnalyticsService.h"

namespace {

using services::AnalyticsEvent;
using services::AnalyticsParameter;

// These three wrappers keep the tables short. Which one is used matters, since the checker
// compares a parameter's kind as well as its name: integer("time", 30) is refused where
// real("time", 61.5) is accepted.
AnalyticsParameter text(const char* name, const char* value) { return AnalyticsParameter::text(name, value); }
AnalyticsParameter integer(const char* name, std::int64_t value) { return AnalyticsParameter::integer(name, value); }
AnalyticsParameter real(const char* name, double value) { return AnalyticsParameter::real(name, value); }

// One event as a logging site of the game sends it, for every shape in the catalogue.
const std::vector<AnalyticsEvent> good_events = {
    {"qor_ads_request", {text("ads_unit_id", "unit-reward"), text("ads_type", "Reward")}},
    {"qor_load_ads", {text("ads_unit_id", "unit-native"), text("ads_type", "Native"), text("ads_status", "error")}},
    {"qor_ads_error_message",
     {text("ads_unit_id", "unit-reward"), text("ads_type", "Reward"), text("ads_error_message", "No fill"),
      integer("ads_error_code", 3)}},
    {"qor_load_error",
     {text("ads_unit_id", "unit-reward"), text("ads_type", "Reward"), text("ads_error_message", ""), integer("ads_error_code", -1)}},
    {"qor_ads_impression", {text("ads_unit_id", "unit-reward"), text("ads_type", "Reward")}},
    {"qor_paid_ad_impression",
     {integer("valuemicros", 1250), text("currency", "EUR"), integer("precision", 3), text("adunitid", "unit-reward"),
      text("network", "MediationAdapterA")}},
    {"qor_paid_ad_impression",
     {real("valuemicros", 0.00125), text("currency", "USD"), text("precision", "exact"), text("adunitid", "placement"),
      text("network", "NetworkB")}},
    {"qor_gg_ads_full_screen_15", {}},
    {"qor_level_start", {text("level_name", "level_1")}},
    {"qor_level_end",
     {text("level_name", "level_12"), integer("first_coin", 10), integer("end_coin", 300), integer("coin_in", 400), integer("coin_out", 110),
      integer("first_gem", 0), integer("end_gem", 5), integer("gem_in", 5), integer("gem_out", 0), integer("buy_monster", 4),
      integer("merge_action", 2), text("success", "true"), real("time", 61.5)}},
    {"qor_first_play_in_session", {}},
    {"qor_screen_view", {text("level_name", ""), text("screen_name", "loading_screen"), real("time", 7.2)}},
    {"qor_load_time", {text("from_screen", "app_open"), text("to_screen", "ingame"), real("time", 1.5)}},
    {"qor_show_content",
     {text("level_name", "level_4"), integer("order_of_plays", 6), text("success", "false"), text("characters", "brazzon_18"),
      integer("quantity", 0)}},
    {"qor_select_content",
     {text("level_name", "level_2"), text("screen_name", "ingame"), text("content_type", "button"),
      text("content_name", "replay")}},
    {"qor_select_content", {text("level_name", "level_2"), text("screen_name", "summon"), text("content_name", "wumple_3")}},
    {"qor_reward_click", {text("reward_id", "hot_wumple"), text("screen_name", "ingame")}},
    {"qor_reward_impression", {text("reward_id", "claim_20"), text("screen_name", "gem")}},
    {"qor_reward_complete", {text("reward_id", "claim"), text("screen_name", "lose")}},
    {"qor_earn_virtual_currency", {text("level_name", "level_9"), text("earn_position", "no_thanks"), integer("value", 250)}},
    {"qor_spend_virtual_currency",
     {text("level_name", "level_9"), integer("first_coin", 40), text("item_name", "brazzon"), integer("value", 12)}},
    {"qor_using_currency",
     {text("level_name", "level_0"), text("status", "in"), text("currency", "gem"), integer("value", 2), text("item_id", "merge")}},
    {"qor_unlock_achievement", {text("level_name", "level_3"), text("achievement_id", "wumple_5")}},
    {"qor_remove_creature",
     {text("level_name", "level_51"), text("item_name", "brazzon"), integer("creature_level", 3), integer("value", 900)}},
};

TEST(AnalyticsCatalogue, AcceptsEveryEventAsTheGameLogsIt)
{
    for (const AnalyticsEvent& event : good_events) {
        // An empty optional means the event matched. The JSON line in the failure output tells
        // which entry of the list was refused, as the loop carries on after a failure.
        EXPECT_EQ(AnalyticsCatalogue::check_event(event), std::nullopt) << event.json_line();
    }
}

// Works in the opposite direction to the test before it: a shape added to the catalogue fails here
// until the list gains an event that fits it. Fixed values are not compared, only names, order and
// kinds.
TEST(AnalyticsCatalogue, EveryShapeHasAGoodEventAbove)
{
    for (const AnalyticsEventShape& shape : AnalyticsCatalogue::events()) {
        const bool covered = std::any_of(good_events.begin(), good_events.end(), [&shape](const AnalyticsEvent& e) {
            // A numbered shape holds just the prefix, so "qor_gg_ads_full_screen_15" counts for
            // "qor_gg_ads_full_screen_". Other names must be equal in full.
            const bool name = shape.numbered ? e.name.starts_with(shape.name) : e.name == shape.name;
            // Passing both end iterators makes std::equal compare lengths too. Without that, the
            // three-parameter form of "qor_select_content" could not be told reliably from the
            // four-parameter one.
            return name && std::equal(shape.params.begin(), shape.params.end(), e.params.begin(), e.params.end(),
                                      [](const AnalyticsParameterShape& want, const AnalyticsParameter& got) {
                                          // The kind separates forms that share their names: the
                                          // two "qor_paid_ad_impression" events list the same five
                                          // parameters, but one sends "valuemicros" as an integer
                                          // and the other as a real.
                                          return want.name == got.name && want.kind == got.kind();
                                      });
        });
        // The form is printed with the name because one event name can have several shapes.
        EXPECT_TRUE(covered) << shape.name << " " << shape.form;
    }
}

struct WrongEvent {
    // Also becomes the test's name once spaces are replaced, so it must be unique in the table and
    // hold only letters, digits and spaces.
    const char* what;
    AnalyticsEvent event;
    // The complete text, compared for equality, so a change of wording in the checker needs the
    // same change here.
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WrongEvent. Without it a failing case would be shown as raw bytes.
void PrintTo(const WrongEvent& c, std::ostream* os) { *os << c.what << ": " << c.event.json_line(); }

class AnalyticsCatalogueRejects : public testing::TestWithParam<WrongEvent> {};

TEST_P(AnalyticsCatalogueRejects, NamingTheEventAndTheProblem)
{
    // The left side is an optional, and an empty one never equals a string, so a wrong event that
    // gets accepted fails here as well.
    EXPECT_EQ(AnalyticsCatalogue::check_event(GetParam().event), GetParam().message);
}

// Positions in the messages count from 1, and a count mismatch lists the names on both sides.
// Where an event has two forms of equal length, the message names the one that fits further:
// integer "valuemicros" with text "precision" fails form A at parameter 3 but form B already at 1,
// so A is reported. A real value with "EUR" fails B at 2 and A at 1, so B is reported.
INSTANTIATE_TEST_SUITE_P(
    WrongEvents, AnalyticsCatalogueRejects,
    testing::Values(
        WrongEvent{"misspelt name", {"qor_levl_start", {text("level_name", "level_1")}},
                   R"(analytics event "qor_levl_start": not in the catalogue)"},
        WrongEvent{"milestone without its number", {"qor_gg_ads_full_screen_", {}},
                   R"(analytics event "qor_gg_ads_full_screen_": not in the catalogue)"},
        WrongEvent{"parameters out of order",
                   {"qor_load_ads", {text("ads_type", "Reward"), text("ads_unit_id", "unit"), text("ads_status", "success")}},
                   R"(analytics event "qor_load_ads": parameter 1 is "ads_type", expected "ads_unit_id")"},
        WrongEvent{"wrong kind",
                   {"qor_level_end",
                    {text("level_name", "level_2"), integer("first_coin", 1), integer("end_coin", 1), integer("coin_in", 1),
                     integer("coin_out", 1), integer("first_gem", 1), integer("end_gem", 1), integer("gem_in", 1), integer("gem_out", 1),
                     integer("buy_monster", 1), integer("merge_action", 1), text("success", "true"), integer("time", 30)}},
                   R"(analytics event "qor_level_end": parameter 13 "time" is integer, expected real)"},
        WrongEvent{"missing parameter",
                   {"qor_screen_view", {text("level_name", "level_1"), text("screen_name", "ingame")}},
                   R"(analytics event "qor_screen_view": has parameters 2 (level_name, screen_name), )"
                   R"(expected 3 (level_name, screen_name, time))"},
        WrongEvent{"parameter on an event without any", {"qor_gg_ads_full_screen_3", {integer("count", 3)}},
                   R"(analytics event "qor_gg_ads_full_screen_3": has parameters 1 (count), expected 0 (none))"},
        WrongEvent{"neither form of select content",
                   {"qor_select_content", {text("level_name", "level_1"), text("content_name", "gem")}},
                   R"(analytics event "qor_select_content": has parameters 2 (level_name, content_name), )"
                   R"(expected 4 (level_name, screen_name, content_type, content_name) )"
                   R"(or 3 (level_name, screen_name, content_name))"},
        WrongEvent{"revenue kinds of two networks mixed",
                   {"qor_paid_ad_impression",
                    {integer("valuemicros", 5), text("currency", "USD"), text("precision", "exact"), text("adunitid", "u"),
                     text("network", "n")}},
                   R"(analytics event "qor_paid_ad_impression": parameter 3 "precision" is text, expected integer )"
                   R"((closest form: network A))"},
        WrongEvent{"network B revenue in another currency",
                   {"qor_paid_ad_impression",
                    {real("valuemicros", 0.5), text("currency", "EUR"), text("precision", "exact"), text("adunitid", "u"),
                     text("network", "n")}},
                   R"(analytics event "qor_paid_ad_impression": parameter 2 "currency" is "EUR", expected "USD" )"
                   R"((closest form: network B))"},
        WrongEvent{"value outside its fixed set",
                   {"qor_load_ads", {text("ads_unit_id", "unit"), text("ads_type", "Reward"), text("ads_status", "ok")}},
                   R"(analytics event "qor_load_ads": parameter 3 "ads_status" is "ok", expected one of "success", )"
                   R"("error")"},
        WrongEvent{"level written another way", {"qor_level_start", {text("level_name", "Level 3")}},
                   R"(analytics event "qor_level_start": parameter 1 "level_name" is "Level 3", expected empty or )"
                   R"("level_" followed by a number)"},
        WrongEvent{"level without its number", {"qor_unlock_achievement", {text("level_name", "level_"),
                                                                         text("achievement_id", "wumple_2")}},
                   R"(analytics event "qor_unlock_achievement": parameter 1 "level_name" is "level_", expected )"
                   R"(empty or "level_" followed by a number)"}),
    [](const testing::TestParamInfo<WrongEvent>& info) {
        std::string name = info.param.what;
        // GoogleTest does not accept spaces in parameter names; "wrong kind" becomes "wrong_kind".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(AnalyticsCatalogue, InstalledCheckerRecordsWrongEventsOfTheGame)
{
    // The logger is global to the process, so the old one is kept and put back for the tests that
    // follow. The null sink drops whatever is logged in between.
    auto previous = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("quiet", std::make_shared<spdlog::sinks::null_sink_mt>()));
    // Failures left by an earlier test would otherwise end up in the list compared below.
    services::analytics().reset();
    AnalyticsCatalogue::install_event_checker();

    // A correct event goes first, to show that it adds no entry.
    services::analytics().log_event("qor_level_start", {AnalyticsParameter::text("level_name", "level_1")});
    // Sent without its one required parameter, which gives the single expected failure.
    services::analytics().log_event("qor_level_start");
    // Copied into a local before the service is reset, so the comparison can wait until the shared
    // state is restored.
    const std::vector<std::string> failures = services::analytics().validation_failures();
    services::analytics().reset();
    spdlog::set_default_logger(previous);

    EXPECT_EQ(failures, std::vector<std::string>{R"(analytics event "qor_level_start": has parameters 0 (none), )"
                                                 R"(expected 1 (level_name))"});
}

} // namespace
