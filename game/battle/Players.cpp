/*
 * Edits the player's roster and turns its loss into the end of the battle. A confirmed defeat
 * makes the enemy side celebrate and then goes to the HUD: a challenge gets the lose panel at
 * once, while the main path goes through report_loss, which may show the hard-level offer instead.
 * That choice rests on the level tables, the remote setting and the fail counter shared through
 * Utility.
 */
#include "game/battle/Players.h"

#include <algorithm>

#include "game/battle/Enemies.h"
#include "game/core/GameManager.h"
#include "game/core/InstanceSlot.h"
#include "game/core/ModeHud.h"
#include "game/core/Utility.h"
#include "game/telemetry/RemoteConfigController.h"

namespace {

// The position of a level number in a hard-level table, or -1.
int position_in(const std::vector<int>& table, int level_number) {
    auto it = std::find(table.begin(), table.end(), level_number);
    return it == table.end() ? -1 : static_cast<int>(it - table.begin());
}

}  // namespace

void Players::Awake() { instance_slot::claim(Instance, *this); }

void Players::OnDestroy() {
    instance_slot::release(Instance, *this);
}

void Players::add_to_list_active_monster(Monster* mns) { list_active_monsters.emplace_back(mns); }
void Players::add_to_list_active_warrior(Warrior* war) { list_active_warriors.emplace_back(war); }
void Players::remove_from_list_monster(Monster* mns) { roster::remove_first(list_active_monsters, mns); }
void Players::remove_from_list_warrior(Warrior* war) { roster::remove_first(list_active_warriors, war); }
// The new creature takes over the old one's index; a null or unlisted predecessor changes nothing,
// and the new creature is then not added.
void Players::change_monster(Monster* mns_from, Monster* mns_to) { roster::replace_first(list_active_monsters, mns_from, mns_to); }
void Players::change_warrior(Warrior* war_from, Warrior* war_to) { roster::replace_first(list_active_warriors, war_from, war_to); }

void Players::choose_enemy_for_fight_start() {
    if (const Enemies* enemies = Enemies::Instance.get()) send_to_fight(*enemies);
}

void Players::check_if_all_players_died() {
    Enemies* enemies = Enemies::Instance.get();
    // Running enemy monsters ask this on their updates, so all that follows must wait until the
    // call reports that the battle has ended.
    if (!end_battle_against(enemies)) return;
    if (enemies) enemies->win_animation();
    // A challenge has no hard-level offer: its HUD shows the lose panel.
    if (Utility::CurGameMode == Utility::GameMode::Challenge) {
        if (ModeHud* hud = ModeHud::get()) hud->show_lose();
        return;
    }
    report_loss();
}

void Players::report_loss() {
    ModeHud* hud = ModeHud::get();
    GameManager* profile = GameManager::instance.get();
    // The tables are searched by GetLevel() + 1; with no profile the search is for level number 1.
    const int level_number = (profile ? profile->GetLevel() : 0) + 1;
    const int monster_position = position_in(Utility::list_hard_level_monster, level_number);
    const int warrior_position = position_in(Utility::list_hard_level_warrior, level_number);
    // A loss that fails this test leaves the counter as it is, so losses on ordinary levels in
    // between neither add to it nor clear it.
    if ((monster_position >= 0 || warrior_position >= 0) && dialog_offer_setting() == "yes") {
        // Every third loss on a hard level since the last win or offer brings the offer instead.
        if (++Utility::FailTimesCount > 2) {
            // The offer receives the position in the table, not the level number: in a table {4,
            // 9}, level 9 passes 1. A level listed in both tables gets the monster offer.
            if (hud) {
                if (monster_position >= 0)
                    hud->show_dialog_offer(monster_position, true);
                else
                    hud->show_dialog_offer(warrior_position, false);
            }
            Utility::FailTimesCount = 0;
            return;
        }
    }
    if (hud) hud->show_lose();
}

std::string Players::dialog_offer_setting() {
    // The caller compares the text exactly, so any value other than "yes" switches the offer off.
    const RemoteConfigController* config = RemoteConfigController::Instance.get();
    const std::string* value = config ? config->qor_dialog_offer.get_if() : nullptr;
    return value ? *value : "yes";
}
