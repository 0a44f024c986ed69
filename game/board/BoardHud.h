#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// What the board and the battle ask of the main-mode HUD. The HUD (UiManager)
// implements this and registers itself in `instance` when it wakes; while no HUD is
// registered, every call the board or the battle would make is skipped.
class BoardHud {
public:
    static inline engine::Handle<engine::Behaviour> instance;
    static BoardHud* get() { return dynamic_cast<BoardHud*>(instance.get()); }

    virtual ~BoardHud() = default;
    // The fight has started: the board takes no input.
    virtual bool isStartedFight() const = 0;
    // One heavy-impact haptic, when the vibration setting is on.
    virtual void _vibrate() = 0;
    virtual void DoneMoveTutorial() = 0;
    virtual void DoneMergeTutorial() = 0;
    // A merge on the board: the level's merge count (mergeActionCount) goes up by one.
    virtual void count_merge_action() = 0;
    virtual void show_panel_new_character_monster() = 0;
    virtual void show_panel_new_character_warrior() = 0;

    // The battle's calls. A HUD that only serves the board keeps these empty defaults.
    // A paying hit: the level's coin totals (totalCoinInLevel, totalCoinInLevelWithoutReward) go up by nbr.
    virtual void calcul_total_coin_in_level(int /*nbr*/) {}
    // coins := coins + nbr, and the coin counter shows it.
    virtual void increase_money(int /*nbr*/) {}
    virtual void show_win() {}
    virtual void show_lose() {}
    // Shows the hard-level offer (dialog_offer) and fills it: DialogOffer.ShowDialog(level, isMonster).
    virtual void show_dialog_offer(int /*level*/, bool /*isMonster*/) {}
};
