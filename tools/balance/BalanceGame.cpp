/*
 * Hosts the game without a window and moves it only when told to, one engine step at a time. The
 * constructor clears the static state, seeds the random choices and loads the first scene; after
 * that callers wait for a condition, look at the board or HUD, and act. Drags go in as pointer
 * events spread over frames, so they pass through the game's input handling.
 */
#include "tools/balance/BalanceGame.h"

#include <memory>

#include "engine/input/Input.h"
#include "engine/settings/MemorySettingsStore.h"
#include "game/board/GameController.h"
#include "game/core/GameRandom.h"
#include "game/core/ProcessState.h"
#include "game/core/Splash.h"
#include "game/hud/UiManager.h"
#include "game/scenes/GameScenes.h"
#include "game/telemetry/RemoteConfigController.h"

namespace {
constexpr int DragFrames = 12;  // frames a finger takes from one cell to another
}

BalanceGame::BalanceGame(std::uint64_t seed) : engine_(std::make_unique<engine::MemorySettingsStore>()) {
    // A new process: every run value from its start, the game's random choices from the seed.
    ProcessState::Reset();
    // Statics outlive a BalanceGame, so a second game in one process would otherwise start with
    // what the first left here.
    Splash::ShowOpenAds = nullptr;
    RemoteConfigController::SourceFile.reset();
    GameRandom::Seed(seed);
    engine_.clock().set_simulated(true);
    engine_.reachability().set_override(true);
    // The scenes must be registered before one can be loaded by index, and the resets above must
    // come before any scene code runs.
    register_game_scenes(engine_);
    engine_.load_scene_now(0);
}

BalanceGame::~BalanceGame() = default;

void BalanceGame::step() {
    engine_.step();
    ++frames_;
}

void BalanceGame::seconds(double s) {
    // Sixty steps make a second, rounded to the nearest: 1.6 s is 96 steps.
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) step();
}

bool BalanceGame::run_until(const std::function<bool()>& done, double max_seconds) {
    // `done` is asked before each step and once more after the last, so a condition that already
    // holds costs no frame.
    for (int i = 0, n = static_cast<int>(max_seconds * 60); i < n; ++i) {
        if (done()) return true;
        step();
    }
    return done();
}

GameController* BalanceGame::board() const { return GameController::Instance.get(); }
UiManager* BalanceGame::hud() const { return UiManager::instance.get(); }

bool BalanceGame::board_ready() const {
    const GameController* b = board();
    const UiManager* h = hud();
    return b && h && b->game_run && !h->isStartedFight();
}

void BalanceGame::drag(int from, int to) {
    GameController* b = board();
    if (!b || !b->cam) return;
    drag_to_point(from, b->list_cadres[to]->screen_point(*b->cam));
}

void BalanceGame::drag_to_point(int from, glm::vec2 end) {
    GameController* b = board();
    if (!b || !b->cam) return;
    const glm::vec2 start = b->list_cadres[from]->screen_point(*b->cam);
    auto& input = engine_.input();
    input.push({engine::InputEvent::Kind::PointerDown, start});
    step();
    for (int k = 1; k <= DragFrames; ++k) {
        // At k = 3 the finger is a quarter of the way, and at k = 12 it is at `end`. With the
        // press and the release a drag takes 14 frames.
        input.push({engine::InputEvent::Kind::PointerMove, start + (end - start) * (static_cast<float>(k) / DragFrames)});
        step();
    }
    input.push({engine::InputEvent::Kind::PointerUp, end});
    step();
}
