#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// What the board and the battle ask of the HUD of the mode being played. The main
// HUD (UiManager) and the challenge HUD implement it and register themselves in
// `instance` when they wake; while no HUD is registered, every call is skipped.
class ModeHud {
public:
    static inline engine::Handle<engine::Behaviour> instance;
    static ModeHud* get() { return dynamic_cast<ModeHud*>(instance.get()); }

    virtual ~ModeHud() = default;

    // Both modes.
    // The fight has started: the board takes no input.
    virtual bool isStartedFight() const = 0;
    // One heavy-impact haptic, when the vibration setting is on.
    virtual void _vibrate() = 0;
    virtual void show_win() = 0;
    virtual void show_lose() = 0;

    // Main mode only: the challenge HUD keeps these empty defaults.
    virtual void DoneMoveTutorial() {}
    virtual void DoneMergeTutorial() {}
    // A merge on the board: the level's merge count (mergeActionCount) goes up by one.
    virtual void count_merge_action() {}
    virtual void show_panel_new_character_monster() {}
    virtual void show_panel_new_character_warrior() {}
    // A paying hit: the level's coin totals (totalCoinInLevel, totalCoinInLevelWithoutReward) go up by nbr.
    virtual void calcul_total_coin_in_level(int /*nbr*/) {}
    // coins := coins + nbr, and the coin counter shows it.
    virtual void increase_money(int /*nbr*/) {}
    // Shows the hard-level offer (dialog_offer) and fills it: DialogOffer.ShowDialog(level, isMonster).
    virtual void show_dialog_offer(int /*level*/, bool /*isMonster*/) {}
};
