/*
 * Lays out the splash screen and hands its progress fill to Splash, which runs on the canvas. The
 * canvas has sort order 0, beneath the toast, offline panel and house ad that the shared objects
 * bring.
 */
#include "game/scenes/SplashScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiBuild.h"
#include "game/core/Splash.h"
#include "game/scenes/SharedObjects.h"

namespace ui_build = engine::ui_build;

void build_splash_scene(engine::Scene& scene) {
    add_shared_objects(scene);
    engine::GameObject& canvas = ui_build::screen_canvas(scene, "SplashCanvas", 0);
    engine::GameObject& background = ui_build::fill(canvas, "Background");
    ui_build::panel(background, {0.16f, 0.20f, 0.38f, 1.0f}, 0.0f);

    engine::GameObject& title = ui_build::node(canvas, "Title", {0.5f, 0.36f}, {0, 0}, {1000, 200});
    ui_build::label(title, "MERGEFRONT", 130.0f, {1.0f, 0.86f, 0.3f, 1.0f}, true);
    // Shares the title's anchor: the title reaches 100 below it and the tagline starts at 110,
    // leaving a gap of 10.
    engine::GameObject& tagline = ui_build::node(canvas, "Tagline", {0.5f, 0.36f}, {0, 150}, {1000, 80});
    ui_build::label(tagline, "merge - build - conquer", 50.0f, {0.85f, 0.9f, 1.0f, 1.0f});

    engine::GameObject& bar = ui_build::node(canvas, "ProgressBar", {0.5f, 0.82f}, {0, 0}, {800, 56});
    ui_build::panel(bar, {0.05f, 0.07f, 0.15f, 1.0f}, 28.0f);
    engine::GameObject& fill = ui_build::fill(bar, "Fill");
    auto& fill_image = ui_build::panel(fill, {0.35f, 0.85f, 0.4f, 1.0f}, 28.0f);
    // Starts empty, so that no full bar shows before progress is first written to it.
    fill_image.fill_amount = 0.0f;
    engine::GameObject& caption = ui_build::node(canvas, "Loading", {0.5f, 0.82f}, {0, 80}, {800, 60});
    ui_build::label(caption, "Loading...", 40.0f, {0.85f, 0.9f, 1.0f, 1.0f});

    // Added last because it needs the fill image built above.
    auto& splash = canvas.add_component<Splash>();
    splash.imgProgress = &fill_image;
}
