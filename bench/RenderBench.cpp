#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Visual.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/settings/MemorySettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "game/art/GameArt.h"

namespace {

engine::GameObject& visual(engine::Scene& scene, const char* kind, glm::vec3 at, glm::vec3 size, int variant = 0,
                           glm::vec4 color = glm::vec4(1.0f)) {
    auto& o = scene.create(kind);
    o.transform.set_position(at);
    auto& v = o.add_component<engine::Visual>();
    v.kind = kind;
    v.size = size;
    v.variant = variant;
    v.color = color;
    return o;
}

// A world-space health bar over a creature: a dark back and a green fill.
void health_bar(engine::GameObject& creature, float fill) {
    auto& bar = creature.add_child("HealthBar");
    bar.transform.set_local_position({0.0f, 1.55f, 0.0f});
    bar.transform.set_local_scale(glm::vec3(0.01f));
    auto& canvas = bar.add_component<engine::Canvas>();
    canvas.render_mode = engine::Canvas::RenderMode::World;
    canvas.reference_resolution = {100.0f, 14.0f};
    bar.add_component<engine::RectTransform>();
    bar.add_component<engine::Image>().color = {0.1f, 0.1f, 0.12f, 0.85f};
    auto& green = bar.add_child("Fill");
    auto& rect = green.add_component<engine::RectTransform>();
    rect.fill_parent();
    rect.size_delta = {-4.0f, -4.0f};
    auto& image = green.add_component<engine::Image>();
    image.color = {0.35f, 0.85f, 0.3f, 1.0f};
    image.fill_amount = fill;
    image.corner_radius = 4.0f;
}

// One frame of a full battle drawn by the software renderer at 1080 x 1920: 15 cells
// each with a creature, 20 enemies, a health bar over each of them, 10 arrows in flight.
void BM_RenderBattleFrame(benchmark::State& state) {
    engine::sdl::SdlOffscreen picture({1080, 1920});
    engine::Engine e(std::make_unique<engine::MemorySettingsStore>());
    engine::sdl::SdlRenderer renderer(picture.renderer(), std::make_unique<GameArt>(), false);
    auto& scene = e.active_scene();
    auto& camera = scene.create("Main Camera");
    camera.transform.set_position({0.0f, 9.5f, -8.0f});
    camera.transform.look_at({0.0f, 0.0f, 3.2f});
    camera.add_component<engine::Camera>().field_of_view = 50.0f;
    visual(scene, "ground", {0.0f, 0.0f, 6.0f}, {16.0f, 0.1f, 30.0f});
    for (int i = 0; i < 15; ++i) {
        const glm::vec3 at{(i % 5 - 2) * 1.3f, 0.0f, (i / 5) * 1.3f};
        visual(scene, "cell", at, {1.15f, 0.1f, 1.15f});
        auto& creature = i % 2 == 0 ? visual(scene, "monster", at, {1.0f, 1.2f, 1.0f}, 1 + i)
                                    : visual(scene, "warrior", at, {1.0f, 1.2f, 1.0f}, 1 + i);
        health_bar(creature, 0.4f + 0.04f * i);
    }
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 at{(i % 5 - 2) * 1.4f, 0.0f, 6.0f + (i / 5) * 1.2f};
        auto& enemy = visual(scene, i % 3 == 0 ? "warrior" : "monster", at, {1.0f, 1.2f, 1.0f}, 1 + i % 12,
                             {0.9f, 0.3f, 0.3f, 1.0f});
        enemy.transform.look_at(at + glm::vec3(0.0f, 0.0f, -1.0f));
        health_bar(enemy, 0.9f - 0.03f * i);
    }
    for (int i = 0; i < 10; ++i) {
        auto& arrow = visual(scene, "arrow", {(i - 5) * 0.6f, 1.0f, 3.0f + i * 0.3f}, {0.08f, 0.08f, 0.7f});
        arrow.transform.look_at(arrow.transform.position() + glm::vec3(0.1f, 0.05f, 1.0f));
    }
    e.step();
    for (auto _ : state) renderer.render(e);
    state.counters["world_items"] = renderer.world_items_drawn();
}
BENCHMARK(BM_RenderBattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
