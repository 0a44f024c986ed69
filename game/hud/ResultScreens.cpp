/*
 * Handles the two steps after a battle. celebrate() stores the win count through PrefManager and
 * plays the effects but shows no screen; reveal() swaps the in-game layer for the result screen.
 */
#include "game/hud/ResultScreens.h"

#include "game/core/PrefManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"

void ResultScreens::celebrate() {
    const std::string win_key = Utility::WIN_BATTLE;
    PrefManager::SetInt(win_key, PrefManager::GetInt(win_key) + 1);
    if (confetti_) confetti_->play();
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->Play("win");
}

void ResultScreens::reveal(const engine::Handle<engine::GameObject>& screen) {
    if (screen) screen->set_active(true);
    if (ingame_) ingame_->set_active(false);
    dialog_state_.invoke(false);
}
