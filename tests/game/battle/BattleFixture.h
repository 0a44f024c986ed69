#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/world/Camera.h"
#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/battle/Weapon.h"
#include "game/core/ModeHud.h"
#include "game/board/CreatureFactory.h"
#include "game/board/ManageLevel.h"
#include "game/content/GameContent.h"
#include "game/core/ProcessState.h"
#include "game/core/GameManager.h"
#include "game/core/RunGate.h"
#include "services/analytics/AnalyticsRecorder.h"
#include "tests/game/board/BoardFixture.h"

// A stand-in HUD that records what the battle asks of it.
class BattleHud final : public engine::Behaviour, public ModeHud {
public:
    int level_coins = 0, money = 0, wins = 0, losses = 0;
    std::vector<std::pair<int, bool>> offers;  // (position, isMonster) of each offer dialog shown
    std::vector<std::string> results;          // "win", "lose" or "offer", in order

    void Awake() override { ModeHud::instance = this; }
    bool isStartedFight() const override { return true; }  // the board takes no input during a battle
    void _vibrate() override {}
    void calcul_total_coin_in_level(int nbr) override { level_coins += nbr; }
    void increase_money(int nbr) override { money += nbr; }
    void show_win() override {
        ++wins;
        results.push_back("win");
    }
    void show_lose() override {
        ++losses;
        results.push_back("lose");
    }
    void show_dialog_offer(int level, bool isMonster) override {
        offers.emplace_back(level, isMonster);
        results.push_back("offer");
    }
};

// The challenge scene's run gate, for battles fought in challenge mode.
class ChallengeGate final : public engine::Behaviour, public RunGate {
public:
    bool running = true;
    bool IsGameRunning() const override { return running; }
    void SetGameRunning(bool r) override { running = r; }
};

// The real levels scene with the player creatures a test asks for and, in place of the
// level's line-up, the enemies it builds itself where it wants them.
struct BattleScene : BoardScene {
    BattleHud* hud = nullptr;
    services::AnalyticsRecorder events;

    ~BattleScene() override { ProcessState::Reset(); }

    void arena_with(const std::vector<Placed>& creatures) {
        load_with(creatures);
        if (ManageLevel* level = engine.find_object_of_type<ManageLevel>()) level->game_object().destroy();
        enemies().list_active_monsters.clear();
        enemies().list_active_warriors.clear();
        hud = &engine.active_scene().create("Hud").add_component<BattleHud>();
        frames(1);
        events.take();
    }

    Enemies& enemies() { return *Enemies::Instance; }
    Monster& monster_at(int slot) { return *cell(slot).active_monster; }
    Warrior& warrior_at(int slot) { return *cell(slot).active_warrior; }

    // An enemy creature standing at a point of the arena, on the enemy side's roster.
    Monster& enemy_monster(int level, glm::vec3 at) {
        Monster& m = factory().monster(spot(at), level, true);
        enemies().list_active_monsters.emplace_back(&m);
        return m;
    }
    Warrior& enemy_warrior(int level, glm::vec3 at) {
        Warrior& w = factory().warrior(spot(at), level, true);
        enemies().list_active_warriors.emplace_back(&w);
        return w;
    }

    // The fight button's two calls.
    void start_fight() {
        players().choose_enemy_for_fight_start();
        enemies().choose_player_for_fight_start();
    }
    // Runs frames until the run gate closes; false if it is still open after `seconds`.
    bool run_until_end(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (!profile().CanRunGame()) return true;
            frames(1);
        }
        return !profile().CanRunGame();
    }
    // The "qor_using_currency" events logged since the last call.
    std::vector<services::AnalyticsEvent> currency_events() {
        std::vector<services::AnalyticsEvent> out;
        for (auto& e : events.take())
            if (e.name == "qor_using_currency") out.push_back(e);
        return out;
    }
    static int coin_texts(const engine::GameObject& creature) {
        int n = 0;
        for (auto& child : creature.children())
            if (child->name == "TextCoin" && !child->is_destroying()) ++n;
        return n;
    }

private:
    engine::GameObject& spot(glm::vec3 at) {
        engine::GameObject& o = engine.active_scene().create("EnemySpot");
        o.transform.set_position(at);
        return o;
    }
    CreatureFactory factory() { return CreatureFactory(GameContent::get(), board().cam->transform().rotation()); }
};
