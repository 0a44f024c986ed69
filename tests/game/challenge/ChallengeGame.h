#pragma once
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/challenge/ChallengeModeController.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/challenge/ChallengeUiManager.h"
#include "game/challenge/ChallengeWinPanel.h"
#include "game/challenge/WheelSpin.h"
#include "game/core/GameManager.h"
#include "game/core/PrefManager.h"
#include "tests/game/ads/AdsGame.h"

// The real challenge scene, online, entered as the challenge button enters it, over a
// profile past its first start standing on a level a test chooses.
struct ChallengeGame : AdsGame {
    // The main scene first (the profile object and its first start), then the challenge.
    void enter(int level_number, int coins = 0) {
        start(1);
        step();
        PrefManager::SetInt("coin", coins);
        profile().SetLevel(level_number - 1);
        Utility::CurGameMode = Utility::GameMode::Challenge;
        start(2);
        frames(2);  // the board's first frame brings the line-up, the line-up's first frame its enemies
    }
    // The run holds this many challenge coins, as if the wheel had paid them: it is closed.
    void give_coins(int coins) {
        wheel().game_object().set_active(false);
        manager().CurCoin = coins;
        hud().UpdateUiInfluencedByCoin();
        step();
    }

    GameManager& profile() { return *GameManager::instance; }
    ChallengeModeManager& manager() { return *ChallengeModeManager::Instance; }
    ChallengeModeController& board() { return *ChallengeModeController::Instance; }
    ChallengeUiManager& hud() { return *ChallengeUiManager::Instance; }
    WheelSpin& wheel() { return *t.engine.find_object_of_type<WheelSpin>(true); }
    ChallengeWinPanel& win_panel() { return *t.engine.find_object_of_type<ChallengeWinPanel>(true); }
    std::string scene() { return t.engine.active_scene().name(); }
    // Back in the main scene a few frames after a way out was pressed, the challenge still to play.
    void expect_left_open_challenge() {
        frames(3);
        EXPECT_EQ(scene(), "levels");
        EXPECT_EQ(Utility::CurGameMode, Utility::GameMode::Main);
        EXPECT_EQ(ChallengeModeManager::GetMinLevelWithoutCompletedChallenge(), 6) << "the challenge is still open";
    }

    // "m3", "w1" or "-" for every cell, in board order.
    std::vector<std::string> cells() {
        std::vector<std::string> out;
        for (auto& c : board().ListCarde)
            out.push_back(c->has_din       ? "m" + std::to_string(static_cast<int>(c->monster_type))
                          : c->has_warrior ? "w" + std::to_string(static_cast<int>(c->warrior_type))
                                           : "-");
        return out;
    }
    std::vector<int> empty_cells() {
        std::vector<int> out;
        for (auto& e : board().listEmptyCarde)
            for (std::size_t i = 0; i < board().ListCarde.size(); ++i)
                if (board().ListCarde[i] == e) out.push_back(static_cast<int>(i));
        return out;
    }
    // A finger pressing on cell `from`, sliding to cell `to` over a few frames and letting go.
    void drag(int from, int to) {
        const auto at = [&](int slot) { return board().ListCarde.at(slot)->screen_point(*board().cam); };
        auto& input = t.engine.input();
        input.push({engine::InputEvent::Kind::PointerDown, at(from)});
        step();
        for (int k = 1; k <= 6; ++k) {
            input.push({engine::InputEvent::Kind::PointerMove, at(from) + (at(to) - at(from)) * (k / 6.0f)});
            step();
        }
        input.push({engine::InputEvent::Kind::PointerUp, at(to)});
        step();
    }
    // Every stored board slot, as "key=value" lines.
    std::vector<std::string> stored_board() {
        std::vector<std::string> out;
        for (int slot = 0; slot < 15; ++slot)
            for (const char* key : {"monster_type", "warrior_type"}) {
                const std::string k = key + std::to_string(slot);
                out.push_back(k + "=" + (PrefManager::HasKey(k) ? std::to_string(PrefManager::GetInt(k)) : "none"));
            }
        return out;
    }

    // Every enemy (or every creature of the player) dies; the sides see their roster empty
    // as in a battle.
    void kill_enemies() { kill_all(*Enemies::Instance); }
    void kill_players() { kill_all(*Players::Instance); }
    static void kill_all(BattleSide& side) {
        for (auto m : std::vector(side.list_active_monsters))
            if (m) side.remove_from_active_monsters(m.get());
        for (auto w : std::vector(side.list_active_warriors))
            if (w) side.remove_from_active_warriors(w.get());
    }
};
