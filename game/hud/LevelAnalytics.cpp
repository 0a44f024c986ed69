/*
 * Turns moments of the main scene into analytics events. The level comes from the profile's index,
 * the coin, gem and action counts from the ledger held by reference, so a report carries the
 * values as they stand at the call. Events sent during play name index + 1; the battle reports
 * allow for the index having moved on after a win, so they must run after that move. Without a
 * profile the battle reports send nothing, while other events that name a level fall back to index
 * 0. The load and session events also depend on state kept in Utility.
 */
#include "game/hud/LevelAnalytics.h"

#include <array>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "game/board/GameController.h"
#include "game/core/CreatureFamily.h"
#include "game/core/GameManager.h"
#include "game/core/TimeUtils.h"
#include "game/core/Utility.h"
#include "services/analytics/AnalyticsService.h"

using services::AnalyticsParameter;

namespace {

// Zero-based index, 0 without a profile, so callers can still build a name: level_number() then
// gives 1, and screen_view() names "level_0".
int level_index() {
    GameManager* profile = GameManager::instance.get();
    return profile ? profile->GetLevel() : 0;
}

}  // namespace

int LevelAnalytics::level_number() { return level_index() + 1; }

std::string LevelAnalytics::level_name(int number) { return "level_" + std::to_string(number); }

void LevelAnalytics::load_time() const {
    const std::string& from = Utility::lastScreen;
    // The origin is also part of the time stamp's key: "win" reads "load_time_win_to_ingame".
    // Accepting another origin here therefore needs a stamp under the matching key.
    if (from != "app_open" && from != "win" && from != "lose") return;
    // lastScreen stays as it is: every later start logs it again until a result screen changes it.
    services::analytics().log_event(
        "qor_load_time", {AnalyticsParameter::text("from_screen", from), AnalyticsParameter::text("to_screen", "ingame"),
                          AnalyticsParameter::real("time", TimeUtils::GetActionDeltaTime("load_time_" + from + "_to_ingame"))});
}

void LevelAnalytics::level_start() const {
    services::analytics().log_event("qor_level_start", {AnalyticsParameter::text("level_name", level_name(level_number()))});
}

void LevelAnalytics::select_content(const char* content_name) const {
    services::analytics().log_event("qor_select_content", {AnalyticsParameter::text("level_name", level_name(level_number())),
                                                           AnalyticsParameter::text("screen_name", "ingame"),
                                                           AnalyticsParameter::text("content_name", content_name)});
}

void LevelAnalytics::select_button(const char* content_name) const {
    services::analytics().log_event("qor_select_content", {AnalyticsParameter::text("level_name", level_name(level_number())),
                                                           AnalyticsParameter::text("screen_name", "ingame"),
                                                           AnalyticsParameter::text("content_type", "button"),
                                                           AnalyticsParameter::text("content_name", content_name)});
}

void LevelAnalytics::first_play_in_session() const {
    // The flag means "already reported": while it is false the event goes out and the flag is set,
    // so later calls log nothing as long as it stays true.
    if (Utility::firstPlayInSession) return;
    services::analytics().log_event("qor_first_play_in_session");
    Utility::firstPlayInSession = true;
}

// Uses the bare index, unlike level_start(). With index 4 the level in play is 5; once a win has
// moved the index to 5, this names "level_5", the level just won.
void LevelAnalytics::screen_view(const char* screen_name, const char* since) const {
    services::analytics().log_event(
        "qor_screen_view", {AnalyticsParameter::text("level_name", level_name(level_index())),
                            AnalyticsParameter::text("screen_name", screen_name),
                            AnalyticsParameter::real("time", TimeUtils::GetActionDeltaTime(since))});
}

// Counts the creatures per level in one pass over the cells for each family, then sends the
// counts. With index 4 the played level is 5 either way: a loss leaves the index at 4 and adds 1,
// a win has moved it to 5 and adds 0.
void LevelAnalytics::show_content(bool isSuccess, const GameController& board) const {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    // After a win the level index has already moved on: the played level is the index itself.
    const int played = profile->GetLevel() + (isSuccess ? 0 : 1);
    // Read once, so the events of one battle share the same order number.
    const int order = profile->StartFightTimes();
    // Monster levels first, then warrior levels; a cell holding a monster is not looked at for a warrior.
    const auto report = [&](auto traits) {
        using Family = decltype(traits);
        // One slot per level plus an unused slot 0, so a level serves directly as the index. The
        // array is local to the lambda, so the warrior count starts from zero again.
        std::array<int, Family::top + 1> held{};
        for (const auto& handle : board.list_cadres) {
            const Cadre* cell = handle.get();
            // Family::has is a pointer to member, which lets one loop test either family's flag.
            // The has_din test applies only in the warrior pass and keeps a monster's cell from
            // being counted a second time.
            if (!cell || !(cell->*Family::has) || (!Family::is_monster && cell->has_din)) continue;
            // The check comes before the level is used as an index; a rejected level is logged for
            // debugging and left out of the counts.
            if (Family::valid(Family::level(*cell)))
                ++held[Family::level(*cell)];
            else
                spdlog::debug("Cadre contains 'none' {} type", Family::name);
        }
        // Levels that no cell holds are sent too, with quantity 0, so a battle gives a fixed
        // number of events: the two families' top values added together.
        for (int level = 1; level <= Family::top; ++level)
            services::analytics().log_event(
                "qor_show_content", {AnalyticsParameter::text("level_name", level_name(played)),
                                     AnalyticsParameter::integer("order_of_plays", order),
                                     AnalyticsParameter::text("success", isSuccess ? "true" : "false"),
                                     AnalyticsParameter::text("characters", fmt::format("{0}_{1}", Family::label, level)),
                                     AnalyticsParameter::integer("quantity", held[level])});
    };
    report(MonsterFamily{});
    report(WarriorFamily{});
}

// The end balances are parameters because the ledger holds only the opening ones.
void LevelAnalytics::level_end(bool lost, int end_coin, int end_gem) const {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    // The reverse of the flag in show_content(): a loss adds 1 because the index has not moved.
    // Index 4 after a loss and index 5 after a win both name level 5.
    const int played = profile->GetLevel() + (lost ? 1 : 0);
    const LevelLedger& l = ledger_;
    services::analytics().log_event(
        "qor_level_end",
        {AnalyticsParameter::text("level_name", level_name(played)), AnalyticsParameter::integer("first_coin", l.firstCoin),
         AnalyticsParameter::integer("end_coin", end_coin), AnalyticsParameter::integer("coin_in", l.totalCoinInLevel),
         AnalyticsParameter::integer("coin_out", l.coinSpendInLevel), AnalyticsParameter::integer("first_gem", l.firstGem),
         AnalyticsParameter::integer("end_gem", end_gem),
         AnalyticsParameter::integer("gem_in", l.totalGemAdditionInLevel),
         AnalyticsParameter::integer("gem_out", l.totalGemSpendInLevel),
         AnalyticsParameter::integer("buy_monster", l.charactersBoughtCount),
         AnalyticsParameter::integer("merge_action", l.mergeActionCount),
         AnalyticsParameter::text("success", lost ? "false" : "true"),
         AnalyticsParameter::real("time", TimeUtils::GetActionDeltaTime("time_play_a_level"))});
}

// Logs one purchase twice, as a spend and as a currency movement. `price` has to be the amount
// paid; read after the wallet's raise_price(), it would be the next purchase's price.
void LevelAnalytics::coin_purchase(const char* label, int price) const {
    const int number = level_number();
    // first_coin is the ledger's opening balance, not the balance just before this purchase.
    services::analytics().log_event("qor_spend_virtual_currency", {AnalyticsParameter::text("level_name", level_name(number)),
                                                                   AnalyticsParameter::integer("first_coin", ledger_.firstCoin),
                                                                   AnalyticsParameter::text("item_name", label),
                                                                   AnalyticsParameter::integer("value", price)});
    // The item id is the label with "_1" added, while the spend event above carries the bare
    // label.
    services::analytics().log_event("qor_using_currency", {AnalyticsParameter::text("level_name", fmt::format("level_{0}", number)),
                                                           AnalyticsParameter::text("status", "out"),
                                                           AnalyticsParameter::text("currency", "coin"),
                                                           AnalyticsParameter::integer("value", price),
                                                           AnalyticsParameter::text("item_id", fmt::format("{0}_1", label))});
}

// Static because it needs neither the ledger nor the level; the caller chooses the event name.
void LevelAnalytics::reward(const char* event, const char* reward_id) {
    services::analytics().log_event(event, {AnalyticsParameter::text("reward_id", reward_id),
                                            AnalyticsParameter::text("screen_name", "ingame")});
}
