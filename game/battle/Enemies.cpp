#include "game/battle/Enemies.h"

#include "game/battle/Players.h"
#include "game/core/GameManager.h"
#include "game/core/InstanceSlot.h"
#include "game/core/ModeHud.h"

void Enemies::Awake() { instance_slot::claim(Instance, *this); }

void Enemies::OnDestroy() {
    instance_slot::release(Instance, *this);
}

void Enemies::remove_from_active_monsters(Monster* mons) {
    roster::remove_first(list_active_monsters, mons);
    check_if_all_enemies_died();
}

void Enemies::remove_from_active_warriors(Warrior* war) {
    roster::remove_first(list_active_warriors, war);
    check_if_all_enemies_died();
}

void Enemies::choose_player_for_fight_start() {
    if (const Players* players = Players::Instance.get()) roster::send_to_fight(*this, *players);
}

void Enemies::stop_all_enemies() { roster::stop(*this); }

void Enemies::win_animation() { roster::win_animation(*this); }

void Enemies::check_if_all_enemies_died() {
    GameManager* profile = GameManager::instance.get();
    // The closed gate makes the end happen once, however many creatures check in a frame.
    if (battle_ended || !roster::all_died(*this) || !profile || !profile->CanRunGame()) return;
    Players* players = Players::Instance.get();
    battle_ended = true;
    if (players) players->battle_ended = true;
    profile->SetRunGameStatus(false);
    stop_all_enemies();
    if (players) players->stop_all_players();
    if (ModeHud* hud = ModeHud::get()) hud->show_win();
    if (players) players->win_animation();
}
