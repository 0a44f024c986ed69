#include "game/hud/PanelGate.h"

#include "game/core/GameManager.h"

void PanelGate::open(const engine::Handle<engine::GameObject>& panel, bool notify) const { pass(panel, true, notify); }

void PanelGate::close(const engine::Handle<engine::GameObject>& panel, bool notify) const { pass(panel, false, notify); }

void PanelGate::pass(const engine::Handle<engine::GameObject>& panel, bool opening, bool notify) const {
    if (GameManager* profile = GameManager::instance.get()) profile->SetRunGameStatus(!opening);  // the mode's board
    if (notify && dialogState_.listener_count() > 0) dialogState_.invoke(opening);
    if (panel) panel->set_active(opening);
}
