/*
 * Gives panels one shared sequence: set the run status, notify listeners, then show or hide the
 * panel. Listeners therefore run before the panel itself changes.
 */
#include "game/hud/PanelGate.h"

#include "game/battle/Players.h"
#include "game/core/GameManager.h"

void PanelGate::restart_board() {
    // Only an existing Players object whose battle has ended keeps the gate shut; without one, the
    // board restarts.
    const Players* players = Players::Instance.get();
    if (players && players->battle_ended) return;
    if (GameManager* profile = GameManager::instance.get()) profile->SetRunGameStatus(true);
}

void PanelGate::open(const engine::Handle<engine::GameObject>& panel, bool notify) const { pass(panel, true, notify); }

void PanelGate::close(const engine::Handle<engine::GameObject>& panel, bool notify) const { pass(panel, false, notify); }

void PanelGate::pass(const engine::Handle<engine::GameObject>& panel, bool opening, bool notify) const {
    if (!opening)
        restart_board();
    else if (GameManager* profile = GameManager::instance.get())
        profile->SetRunGameStatus(false);  // the mode's board
    if (notify && dialogState_.listener_count() > 0) dialogState_.invoke(opening);
    if (panel) panel->set_active(opening);
}
