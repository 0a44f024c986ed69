#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Engine.h"
#include "game/board/CreatureTypes.h"

class Cadre;
class GameController;
class UiManager;

// The real game, headless and undrawn, from a fresh profile held in memory: the same
// scenes, behaviours and frame loop a player's game runs, stepped as fast as the
// machine allows. The balance player drives it through the game's own operations and
// the pointer path a finger takes.
class BalanceGame {
public:
    explicit BalanceGame(std::uint64_t seed);
    ~BalanceGame();
    BalanceGame(const BalanceGame&) = delete;
    BalanceGame& operator=(const BalanceGame&) = delete;

    engine::Engine& engine() { return engine_; }
    void step();
    void seconds(double s);
    // Steps until `done` holds, at most `max_seconds` of game time; false when it never did.
    bool run_until(const std::function<bool()>& done, double max_seconds);
    std::uint64_t frames() const { return frames_; }

    // The running main scene's board and HUD, or null between loads and in other scenes.
    GameController* board() const;
    UiManager* hud() const;
    // The main scene is up, its board takes input and nothing covers it.
    bool board_ready() const;

    // Presses on cell `from`, slides to cell `to` and lets go, as a finger does.
    void drag(int from, int to);
    // The finger from cell `from` to a screen point (the bin beside the board).
    void drag_to_point(int from, glm::vec2 screen_point);

private:
    engine::Engine engine_;
    std::uint64_t frames_ = 0;
};
