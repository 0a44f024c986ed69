#include "game/ads/OfflinePanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

void OfflinePanel::OnEnable() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    reopen_gate_ = gm->CanRunGame();
    gm->SetRunGameStatus(false);
}

// Opens only what it closed: a battle that ended under the notice stays ended.
void OfflinePanel::Update() {
    if (!engine::Engine::current().reachability().is_reachable()) return;
    if (GameManager* gm = GameManager::instance.get(); gm && reopen_gate_) gm->SetRunGameStatus(true);
    reopen_gate_ = false;
    game_object().set_active(false);
}
