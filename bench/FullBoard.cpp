/*
 * Prepares a running engine whose board is full before a benchmark takes its first frame. The
 * scene is loaded once, the slots are written through PrefManager, and a second load starts the
 * scene from those values.
 */
#include "bench/FullBoard.h"

#include <string>

#include "engine/settings/MemorySettingsStore.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "game/board/BoardLayout.h"
#include "game/content/GameContent.h"
#include "game/core/PrefManager.h"
#include "game/scenes/GameScenes.h"

namespace {

constexpr int kPastTheTutorials = 25;

std::unique_ptr<engine::SettingsStore> store(FullBoard::Save save, const ScratchSave& file) {
    if (save == FullBoard::Save::Memory) return std::make_unique<engine::MemorySettingsStore>();
    return engine::SqliteSettingsStore::open(file.file());
}

}  // namespace

// The folder member is declared before the engine, so it exists when the store opens and outlives
// the engine at destruction.
FullBoard::FullBoard(Save save) : engine_(store(save, save_)) {
    register_game_scenes(engine_);
    engine_.reachability().set_override(true);  // no iteration pays the twice-a-second ask of the machine
    GameContent::get();                         // the data files are read once per run
    engine_.load_scene_now(1);
    engine_.step();
    PrefManager::SetInt("level_general", kPastTheTutorials);
    for (int slot = 0; slot < BoardLayout::Slots; ++slot) {
        // Slots 0, 3, 6, 9 and 12 become warriors of levels 6, 9, 7, 10 and 8; the other type is
        // written as 0.
        const bool warrior = slot % 3 == 0;
        PrefManager::SetInt("monster_type" + std::to_string(slot), warrior ? 0 : 6 + slot % 5);
        PrefManager::SetInt("warrior_type" + std::to_string(slot), warrior ? 6 + slot % 5 : 0);
    }
    engine_.load_scene_now(1);
    for (int i = 0; i < 120; ++i) engine_.step();  // the level's entrance is over
}
