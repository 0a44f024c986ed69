#include "bench/FullBattle.h"

#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/battle/Weapon.h"
#include "game/board/BoardLayout.h"
#include "game/board/CreatureFactory.h"
#include "game/board/GameController.h"
#include "game/board/ManageLevel.h"
#include "game/content/GameContent.h"
#include "game/hud/UiManager.h"

namespace {

constexpr int kLongLife = 1'000'000'000;  // nobody falls in an endless fight

}  // namespace

FullBattle::FullBattle(Fight fight, FullBoard::Save save) : board(save) {
    const GameContent& content = GameContent::get();
    // The level's own line-up makes way for a full enemy zone.
    if (ManageLevel* level = engine.find_object_of_type<ManageLevel>()) level->game_object().destroy();
    Enemies& enemies = *Enemies::Instance;
    enemies.list_active_monsters.clear();
    enemies.list_active_warriors.clear();
    const CreatureFactory factory(content, GameController::Instance->cam->transform().rotation());
    engine::GameObject& zone = engine.active_scene().create("BenchLevel");
    for (int row = 0; row < GameContent::EnemyRows; ++row)
        for (int col = 0; col < GameContent::EnemyColumns; ++col) {
            engine::GameObject& spot = zone.add_child("Enemy");
            spot.transform.set_local_position(BoardLayout::enemy_position(row, col));
            if ((row + col) % 2 == 0)
                enemies.list_active_monsters.emplace_back(&factory.monster(spot, 5 + col, true));
            else
                enemies.list_active_warriors.emplace_back(&factory.warrior(spot, 5 + col, true));
        }
    engine.step();
    if (fight == Fight::Endless) {
        Players& players = *Players::Instance;
        for (auto& m : players.list_active_monsters) m->health = kLongLife;
        for (auto& w : players.list_active_warriors) w->health = kLongLife;
        for (auto& m : enemies.list_active_monsters) m->health = kLongLife;
        for (auto& w : enemies.list_active_warriors) w->health = kLongLife;
    }
    // Through the fight button, as a player starts it: the board's controls and the HUD's
    // buttons go away, and both sides go for their first targets.
    UiManager::instance->btn_fight();
    if (fight == Fight::Endless)
        for (int i = 0; i < 180; ++i) engine.step();  // the rush is over, the melee and the volleys are on
}

// A warrior's list can also hold arrows that are not flying, so is_active decides which ones
// count.
int FullBattle::arrows_in_flight() const {
    int n = 0;
    for (const auto* side : {&Players::Instance->list_active_warriors, &Enemies::Instance->list_active_warriors})
        for (auto& w : *side)
            for (auto& a : w->arrows) n += a->get_component<Weapon>()->is_active ? 1 : 0;
    return n;
}

// A side is beaten when both its lists are empty; with its monsters gone but a warrior left, the
// battle goes on. This relies on the fallen being taken out of the lists.
bool FullBattle::over() const {
    const Players& players = *Players::Instance;
    const Enemies& enemies = *Enemies::Instance;
    return (players.list_active_monsters.empty() && players.list_active_warriors.empty()) ||
           (enemies.list_active_monsters.empty() && enemies.list_active_warriors.empty());
}
