#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// What the board asks of the main-mode HUD. The HUD (UiManager) implements this and
// registers itself in `instance` when it wakes; while no HUD is registered, every
// call the board would make is skipped.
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
};
