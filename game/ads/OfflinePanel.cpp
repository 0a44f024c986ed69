#include "game/ads/OfflinePanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

void OfflinePanel::OnEnable() {
    if (GameManager* gm = GameManager::instance.get()) gm->SetRunGameStatus(false);
}

void OfflinePanel::Update() {
    if (!engine::Engine::current().reachability().is_reachable()) return;
    if (GameManager* gm = GameManager::instance.get()) gm->SetRunGameStatus(true);
    game_object().set_active(false);
}
