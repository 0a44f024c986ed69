#pragma once
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "game/board/GameController.h"
#include "game/core/GameManager.h"
#include "game/core/PrefManager.h"
#include "game/hud/UiManager.h"
#include "tests/game/ads/AdsGame.h"

// The real main scene with its HUD, online, over a profile a test sets up.
struct HudGame : AdsGame {
    struct Creature {
        int slot;
        char family;  // 'm' or 'w'
        int level;
    };

    // Steps until `done` holds; the frame it first held on, or 0 when it never did within `max_seconds`.
    std::uint64_t frame_when(const std::function<bool()>& done, double max_seconds) {
        return run_until(done, max_seconds) ? frame() : 0;
    }
    // A profile past its first start with these coins, this level index, exactly this
    // board and these further integers (tutorial flags, ...), then the main scene loaded
    // fresh over it.
    void play(int coins, int level_index = 0, const std::vector<Creature>& board = {},
              const std::vector<std::pair<std::string, int>>& prefs = {}) {
        start(1);
        step();
        PrefManager::SetInt("coin", coins);
        PrefManager::SetInt("level_general", level_index);
        for (int slot = 0; slot < 15; ++slot) {
            PrefManager::SetInt("monster_type" + std::to_string(slot), 0);
            PrefManager::SetInt("warrior_type" + std::to_string(slot), 0);
        }
        for (const Creature& c : board)
            PrefManager::SetInt((c.family == 'm' ? "monster_type" : "warrior_type") + std::to_string(c.slot), c.level);
        for (const auto& [key, value] : prefs) PrefManager::SetInt(key, value);
        logged.clear();
        start(1);
        // A hot reward comes at random; tests of other things keep it out of their way.
        if (!allow_hot_rewards) hud().HasHotRewardShown = true;
        frames(2);
    }
    bool allow_hot_rewards = false;
    // Every cell taken by a level-1 monster.
    static std::vector<Creature> full_board() {
        std::vector<Creature> out;
        for (int slot = 0; slot < 15; ++slot) out.push_back({slot, 'm', 1});
        return out;
    }

    // Drags one cell onto another through the input path, as a finger does.
    void drag(int from, int to) {
        const auto point = [&](int slot) { return board().list_cadres.at(slot)->screen_point(*board().cam); };
        t.engine.input().push({engine::InputEvent::Kind::PointerDown, point(from)});
        step();
        for (int k = 1; k <= 6; ++k) {
            t.engine.input().push({engine::InputEvent::Kind::PointerMove, point(from) + (point(to) - point(from)) * (k / 6.0f)});
            step();
        }
        t.engine.input().push({engine::InputEvent::Kind::PointerUp, point(to)});
        step();
    }
    UiManager& hud() { return *UiManager::instance; }
    GameController& board() { return *GameController::Instance; }
    GameManager& profile() { return *GameManager::instance; }
    int creatures(char family) {
        int n = 0;
        for (auto& c : board().list_cadres) n += family == 'm' ? c->has_din : c->has_warrior;
        return n;
    }
    int stored(char family) {
        int n = 0;
        for (int slot = 0; slot < 15; ++slot)
            n += PrefManager::GetInt((family == 'm' ? "monster_type" : "warrior_type") + std::to_string(slot)) != 0;
        return n;
    }
    static std::int64_t integer(const Logged& l, std::size_t index) { return std::get<std::int64_t>(l.event.params.at(index).value); }
};
