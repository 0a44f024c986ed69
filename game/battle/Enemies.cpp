/*
 * Registers the enemy side as the shared Instance, sends it at the players, and turns its defeat
 * into their win.
 */
#include "game/battle/Enemies.h"

#include "game/battle/Players.h"
#include "game/core/InstanceSlot.h"
#include "game/core/ModeHud.h"

void Enemies::Awake() { instance_slot::claim(Instance, *this); }

void Enemies::OnDestroy() {
    instance_slot::release(Instance, *this);
}

void Enemies::choose_player_for_fight_start() {
    if (const Players* players = Players::Instance.get()) send_to_fight(*players);
}

void Enemies::check_if_all_enemies_died() {
    Players* players = Players::Instance.get();
    // True only for the call that ends the battle, so the win shows once.
    if (!end_battle_against(players)) return;
    if (ModeHud* hud = ModeHud::get()) hud->show_win();
    if (players) players->win_animation();
}
