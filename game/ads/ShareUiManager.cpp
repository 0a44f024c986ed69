#include "game/ads/ShareUiManager.h"

#include "engine/core/Engine.h"

void ShareUiManager::Awake() {
    if (ShareUiManager* existing = Instance.get(); existing && existing != this) {
        game_object().destroy();
        return;
    }
    Instance = this;
    engine::Engine::current().dont_destroy_on_load(game_object());
}

void ShareUiManager::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}
