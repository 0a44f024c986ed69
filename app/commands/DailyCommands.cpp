/*
 * Three console commands report the daily tasks and chests, the gem shop, and the creature cards.
 * They only look: no frame is advanced and no button is pressed. Saved values come from
 * PrefManager, and what is on screen comes from the HUD and panel singletons. The daily report
 * needs the task controller and fails without it, whereas the other two fill in zero, false or
 * empty values for objects that are not there.
 */
#include "app/commands/DailyCommands.h"

#include <string>

#include "app/Console.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiShow.h"
#include "game/collection/ItemShopCard.h"
#include "game/collection/ShopCard.h"
#include "game/collection/ShopGem.h"
#include "game/core/GameManager.h"
#include "game/core/PrefManager.h"
#include "game/core/Utility.h"
#include "game/daily/ChestManager.h"
#include "game/daily/DailyTaskController.h"
#include "game/daily/DailyTaskPanel.h"
#include "game/hud/UiManager.h"

namespace {

// The claim is tested first, because a claimed chest usually still has enough cups and would
// otherwise read as ready. Reaching the cost exactly is enough: for a chest of 20 cups, a total of
// 19 is locked and 20 is ready.
const char* status_name(const ChestManager& chest) {
    if (PrefManager::GetBool(ChestManager::ClaimKey(chest.stt), false)) return "claimed";
    return PrefManager::GetInt(Utility::TOTAL_CUP, 0) >= chest.countCupToReward ? "ready" : "locked";
}

nlohmann::json daily_json(engine::Engine& engine) {
    const DailyTaskController* tasks = DailyTaskController::Instance.get();
    if (!tasks) throw ConsoleError("no daily tasks: the levels scene is not running");
    nlohmann::json days = nlohmann::json::array();
    // Days and tasks are both numbered from 1, so the loops include the upper bound.
    for (int day = 1; day <= DailyTaskController::DaysCount; ++day) {
        nlohmann::json list = nlohmann::json::array();
        // Progress depends on the task alone, so the same figure appears under every day, while
        // the target, rewards and claim flag differ from day to day.
        for (int task = 1; task <= DailyTaskController::TasksCount; ++task)
            list.push_back({{"task", task},
                            {"title", tasks->Title(task, day)},
                            {"progress", tasks->Progress(task)},
                            {"target", tasks->Target(task, day)},
                            {"coins", tasks->CoinReward(task, day)},
                            {"cups", tasks->CupReward(task, day)},
                            {"claimed", DailyTaskController::IsClaimed(task, day)}});
        days.push_back({{"day", day}, {"claimable", tasks->IsClaimable(day)}, {"tasks", list}});
    }
    nlohmann::json counters = nlohmann::json::object();
    // Starts at 2, so no counter is listed for task 1; its progress appears only in the task lists
    // above.
    for (int task = 2; task <= DailyTaskController::TasksCount; ++task) {
        const std::string& key = DailyTaskController::CounterKey(task);
        counters[key] = PrefManager::GetInt(key, 0);
    }
    nlohmann::json chests = nlohmann::json::array();
    // Hidden chests matter too, since the panel that shows them may be closed when the command is
    // run.
    for (const ChestManager* chest : engine.find_objects_of_type<ChestManager>(true))
        chests.push_back({{"stt", chest->stt},
                          {"cups", chest->countCupToReward},
                          {"gems", chest->valueReward},
                          {"state", status_name(*chest)}});
    // Either may be null. The flags below then read false, the cup bar 0 and currentDay null, so
    // the saved part of the report still comes through.
    const DailyTaskPanel* panel = DailyTaskPanel::instance.get();
    const UiManager* hud = UiManager::instance.get();
    return {{"count_day_logined", PrefManager::GetInt(Utility::COUNT_DAY_LOGINED, 0)},
            {"key_last_checked_date", PrefManager::GetString(PrefManager::KEY_LAST_CHECKED_DATE, "")},
            {"key_is_done_seventh_day", PrefManager::GetBool(PrefManager::KEY_IS_DONE_SEVENTH_DAY, false)},
            {"total_cup", PrefManager::GetInt(Utility::TOTAL_CUP, 0)},
            {"counters", counters},
            {"days", days},
            {"chests", chests},
            {"panel",
             {{"shown", hud && engine::is_shown(hud->dailyTaskPanelObj)},
              {"currentDay", panel ? nlohmann::json(panel->currentDay) : nlohmann::json(nullptr)},
              {"strip", panel && engine::is_shown(panel->rewardBonusContainerObj)},
              {"popover", panel && engine::is_shown(panel->popover)},
              {"cup_bar", panel && panel->sliderCup ? panel->sliderCup->fill_amount : 0.0f}}},
            {"badge", hud && hud->dailyTaskBtnObj && hud->dailyTaskBtnObj->find("Badge") &&
                          hud->dailyTaskBtnObj->find("Badge")->active_in_hierarchy()}};
}

nlohmann::json gems_json() {
    const UiManager* hud = UiManager::instance.get();
    // The shop component sits on the HUD's shop_gem object, so it takes both the HUD and that
    // object to reach it.
    const ShopGem* shop = hud && hud->shop_gem ? hud->shop_gem->get_component<ShopGem>() : nullptr;
    GameManager* profile = GameManager::instance.get();
    // The button's state is judged by its colour: equal to the shop's grey gives "grey", anything
    // else "blue", and "none" means there is no shop or no button to look at. The keys for the
    // claims and the date are the names they are saved under.
    return {{"gem", profile ? profile->get_gem() : 0},
            {ShopGem::COUNT_REWARD, PrefManager::GetInt(ShopGem::COUNT_REWARD, 0)},
            {ShopGem::LAST_DATE, PrefManager::GetString(ShopGem::LAST_DATE, "")},
            {"shown", hud && engine::is_shown(hud->shop_gem)},
            {"button", shop && shop->btnReward ? (shop->btnReward->color == shop->grey.color ? "grey" : "blue") : "none"},
            {"textRemaining", shop && shop->textRemaining ? shop->textRemaining->text : ""}};
}

nlohmann::json cards_json() {
    GameManager* profile = GameManager::instance.get();
    const UiManager* hud = UiManager::instance.get();
    nlohmann::json summon = nlohmann::json::array();
    if (const ShopCard* shop = ShopCard::instance.get())
        for (const auto* container : {&shop->listMonsterContainer, &shop->listWarriorContainer})
            if (*container)
                for (const auto& child : (*container)->children()) {
                    const ItemShopCard* card = child->get_component<ItemShopCard>();
                    // A child that is being destroyed is still among the container's children, so
                    // it is left out to keep outdated cards from being listed. Children without a
                    // card component are passed over as well.
                    if (!card || child->is_destroying()) continue;
                    // The index counts from 0, so itemIndex 2 is reported as level 3. Price,
                    // health and damage are the texts shown on the card, not numbers. A card
                    // without a buy button is reported as not buyable.
                    summon.push_back({{"name", child->name},
                                      {"family", card->isMonster ? "monster" : "warrior"},
                                      {"level", card->itemIndex + 1},
                                      {"price", card->txtPrice ? card->txtPrice->text : ""},
                                      {"health", card->txtHealth ? card->txtHealth->text : ""},
                                      {"damage", card->txtDamge ? card->txtDamge->text : ""},
                                      {"buyable", card->buyBtn && card->buyBtn->interactable},
                                      {"shown", child->active_in_hierarchy()}});
                }
    return {{"count_monster", profile ? profile->get_count_active_monster() : 0},
            {"count_warrior", profile ? profile->get_count_active_warrior() : 0},
            {"card_panel", hud && engine::is_shown(hud->card_panel)},
            {"monsters_tab", hud && engine::is_shown(hud->scroll_monster)},
            {"warriors_tab", hud && engine::is_shown(hud->scroll_warrior)},
            {"summon_shop", hud && engine::is_shown(hud->shop_card)},
            {"summon_cards", summon}};
}

}  // namespace

// Only the daily command captures the console, because it searches the engine for chests; the
// other two get by with singletons and saved values.
void add_daily_commands(Console& console) {
    console.add("daily", "daily (programme day, counters, every task of every day, cups, chests, panel and badge)",
                [&console](const Console::Args& args) {
                    if (!args.empty()) throw ConsoleError("usage: daily");
                    return daily_json(console.engine());
                });
    console.add("gems", "gems (the gem balance and the gem shop's claims left, date and button)",
                [](const Console::Args& args) {
                    if (!args.empty()) throw ConsoleError("usage: gems");
                    return gems_json();
                });
    console.add("cards", "cards (unlocked levels, the card panel's tabs, the summon shop's cards)",
                [](const Console::Args& args) {
                    if (!args.empty()) throw ConsoleError("usage: cards");
                    return cards_json();
                });
}
