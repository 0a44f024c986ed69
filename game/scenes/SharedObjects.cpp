#include "game/scenes/SharedObjects.h"

#include "engine/core/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Toast.h"
#include "game/scenes/UiBuild.h"
#include "game/telemetry/GamePerformance.h"

namespace {

void add_sounds(engine::Scene& scene) {
    auto& sounds = scene.create("SoundManager").add_component<SoundManager>();
    for (const char* name : {"button", "deploy", "coin", "upgrade", "arrow", "win", "lose"})
        sounds.sounds.push_back(SoundManager::Sounds{name, name, {}});
}

void add_toast(engine::Scene& scene) {
    engine::GameObject& canvas = ui_build::screen_canvas(scene, "ToastCanvas", 100);
    engine::GameObject& toast_root = ui_build::fill(canvas, "Toast");
    auto& toast = toast_root.add_component<Toast>();
    engine::GameObject& background = ui_build::node(toast_root, "Background", {0.5f, 0.8f}, {0, 0}, {400, 110});
    ui_build::panel(background, {0.08f, 0.08f, 0.12f, 0.85f}, 40.0f).raycast_target = false;
    engine::GameObject& message = ui_build::fill(background, "Message");
    ui_build::label(message, "", 44.0f, glm::vec4(1.0f));
    toast.backgroundTransform = background.get_component<engine::RectTransform>();
    toast.messageTransform = message.get_component<engine::RectTransform>();
}

}  // namespace

void add_shared_objects(engine::Scene& scene) {
    scene.create("GameManager").add_component<GameManager>();
    add_sounds(scene);
    scene.create("GamePerformance").add_component<GamePerformance>();
    add_toast(scene);
}
