#include "game/hud/LoadingCover.h"

#include "engine/core/Engine.h"
#include "game/core/Utility.h"

engine::Routine LoadingCover::load(int index) { return load_scene(index, {}); }

engine::Routine LoadingCover::load(std::string sceneName) { return load_scene(-1, std::move(sceneName)); }

engine::Routine LoadingCover::load_scene(int index, std::string sceneName) {
    if (cover_) cover_->set_active(true);
    engine::Engine& engine = engine::Engine::current();
    const auto loading = index >= 0 ? engine.load_scene_async(index) : engine.load_scene_async(sceneName);
    dialog_state_.invoke(true);
    while (!loading->is_done) co_await engine::next_frame();
    // Normally the old scene, the HUD that runs this with it, is gone by now and the routine never gets here.
    if (cover_) cover_->set_active(false);
    dialog_state_.invoke(false);
    if (index >= 0) {
        Utility::StartRecordingLoadingScreen(index);
        Utility::CleanupLoadingScreen();
    }
}
