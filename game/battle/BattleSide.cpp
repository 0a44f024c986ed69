/*
 * Holds what both sides of a battle share: choosing a target, dropping the dead, starting the
 * fight and stopping it. Removing a creature leads into the side's own defeat check, which can
 * call end_battle_against; that marks both sides as ended, closes the run gate and halts the
 * monsters of both.
 */
#include "game/battle/BattleSide.h"

#include "game/core/GameManager.h"

engine::GameObject* BattleSide::random_target() const {
    if (Monster* m = get_active_monster()) return &m->game_object();
    if (Warrior* w = get_active_warrior()) return &w->game_object();
    return nullptr;
}

void BattleSide::remove_from_active_monsters(Monster* mons) {
    // The entry must go before the check, since all_died reads the lists: checked first, the last
    // creature would still count as alive.
    roster::remove_first(list_active_monsters, mons);
    check_defeat();
}

void BattleSide::remove_from_active_warriors(Warrior* war) {
    roster::remove_first(list_active_warriors, war);
    check_defeat();
}

void BattleSide::win_animation() {
    for (auto& mons : list_active_monsters)
        if (mons) mons->animate_monster("win");
    for (auto& war : list_active_warriors)
        if (war) war->animate_warrior("win");
}

void BattleSide::send_to_fight(const BattleSide& opponents) {
    Monster* m = opponents.get_active_monster();
    Warrior* w = opponents.get_active_warrior();
    // Chosen before the loop so that all monsters share one destination; null when the opponents
    // have nobody, and then the agents are enabled without one.
    engine::GameObject* first = m ? &m->game_object() : w ? &w->game_object() : nullptr;
    for (auto& mons : list_active_monsters) {
        if (!mons) continue;
        if (mons->agent) mons->agent->set_enabled(true);
        if (first) mons->set_destination(first);
    }
    for (auto& war : list_active_warriors)
        if (war) war->animate_warrior("hit");
}

void BattleSide::stop_monsters() {
    for (auto& mons : list_active_monsters)
        if (mons && mons->agent) mons->agent->set_enabled(false);
}

bool BattleSide::end_battle_against(BattleSide* opponents) {
    GameManager* profile = GameManager::instance.get();
    // The closed gate makes the end happen once, however many creatures check in a frame.
    if (battle_ended || !all_died() || !profile || !profile->CanRunGame()) return false;
    battle_ended = true;
    if (opponents) opponents->battle_ended = true;
    profile->SetRunGameStatus(false);
    stop_monsters();
    if (opponents) opponents->stop_monsters();
    return true;
}
