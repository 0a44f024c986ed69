#include "game/scenes/Arena.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Visual.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/ParticleEffect.h"
#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/board/BoardLayout.h"
#include "game/board/CreatureFactory.h"
#include "game/content/ContentError.h"
#include "game/core/Utility.h"

namespace {

constexpr float kCellTop = 0.5f;  // a cell's collider reaches this high, so a tap on a creature's feet picks its cell

// The camera stands 12 up and looks at a ground point 11.4 further along z, so it tilts down by
// about 46 degrees.
engine::Camera& add_camera(engine::Scene& scene) {
    engine::GameObject& o = scene.create("Main Camera");
    o.transform.set_position({0.0f, 12.0f, -7.0f});
    o.transform.look_at({0.0f, 0.0f, 4.4f});
    auto& camera = o.add_component<engine::Camera>();
    camera.field_of_view = 50.0f;
    return camera;
}

// The ground is 60 deep around z 19, so it runs from z -11, behind the camera at z -7, to z 49.
// Its layer is what ground raycasts are masked to.
void add_ground(engine::Scene& scene) {
    engine::GameObject& ground = scene.create("Ground");
    ground.layer = BoardLayout::GroundLayer;
    // From behind the player's row to past the top of the screen: no strip of sky shows.
    ground.transform.set_position({0.0f, 0.0f, 19.0f});
    auto& visual = ground.add_component<engine::Visual>();
    visual.kind = "ground";
    visual.size = {18.0f, 0.1f, 60.0f};
    auto& box = ground.add_component<engine::BoxCollider>();
    box.center = {0.0f, -0.05f, 0.0f};  // its top is the ground plane
    box.size = visual.size;

    engine::GameObject& zone = scene.create("EnemyZone");
    // These two positions are opposite corners of the enemy formation; their midpoint centres the
    // zone.
    const glm::vec3 front = BoardLayout::enemy_position(0, 0), back = BoardLayout::enemy_position(3, 4);
    zone.transform.set_position((front + back) * 0.5f);
    auto& zone_visual = zone.add_component<engine::Visual>();
    zone_visual.kind = "enemy_zone";
    // One extra CellSpacing in each direction leaves half a cell of margin outside the corner
    // positions.
    zone_visual.size = {back.x - front.x + BoardLayout::CellSpacing, 0.05f, back.z - front.z + BoardLayout::CellSpacing};
}

engine::ParticleEffect& add_effect(engine::GameObject& cell, const char* name, glm::vec4 color, int count) {
    engine::GameObject& o = cell.add_child(name);
    o.transform.set_local_position({0.0f, 0.4f, 0.0f});
    auto& effect = o.add_component<engine::ParticleEffect>();
    effect.color = color;
    effect.count = count;
    effect.duration = 0.8f;
    return effect;
}

Cadre& add_cell(engine::Scene& scene, int slot, const CreatureFactory& factory, engine::GameObject& grid) {
    engine::GameObject& o = scene.create(fmt::format("Cadre_{}", slot));
    o.layer = BoardLayout::CadreLayer;
    o.transform.set_position(BoardLayout::slot_position(slot));
    // The tile is drawn apart from the cell, so the grid can go while its creatures fight on.
    engine::GameObject& tile_object = grid.add_child(fmt::format("Tile_{}", slot));
    tile_object.transform.set_position(BoardLayout::slot_position(slot));
    auto& tile = tile_object.add_component<engine::Visual>();
    tile.kind = "cell";
    tile.size = {1.15f, 0.1f, 1.15f};
    auto& box = o.add_component<engine::BoxCollider>();
    box.size = {BoardLayout::CellSpacing, kCellTop, BoardLayout::CellSpacing};  // cells meet: a drag never falls between them
    box.center = {0.0f, kCellTop * 0.5f, 0.0f};

    auto& cadre = o.add_component<Cadre>();
    cadre.highlight = &tile;
    cadre.pos = &o.add_child("pos");
    engine::GameObject& monsters = o.add_child("dinosaur_parent");
    engine::GameObject& warriors = o.add_child("warriors_parent");
    cadre.dinosaur_parent = &monsters;
    cadre.warriors_parent = &warriors;
    // A creature is made when the cell first shows its level: the board's load makes only what it holds.
    cadre.factory.emplace(factory);
    cadre.creature_orders = engine::Engine::current().reserve_creation_orders(
        Cadre::CreatureOrders * (Utility::MonstersCount + Utility::WarriorsCount));
    cadre.list_dinosaurs.resize(Utility::MonstersCount);
    cadre.list_warriors.resize(Utility::WarriorsCount);
    cadre.effect_one = &add_effect(o, "effect_one", {1.0f, 0.85f, 0.3f, 1.0f}, 18);
    cadre.effect_two = &add_effect(o, "effect_two", {0.75f, 0.45f, 1.0f, 1.0f}, 30);
    return cadre;
}

}  // namespace

// Only ContentError is handled here; another exception passes through to the caller. The engine is
// asked to quit but this function still returns, so callers must test for null before building.
const GameContent* playable_content() {
    try {
        return &GameContent::get();
    } catch (const ContentError& e) {
        // Bad data cannot be played: say which file and entry, and stop cleanly.
        spdlog::critical("cannot start the game: {}", e.what());
        engine::Engine::current().quit();
        return nullptr;
    }
}

Arena build_arena(engine::Scene& scene, const GameContent& content) {
    engine::Camera& camera = add_camera(scene);
    add_ground(scene);
    scene.create("Players").add_component<Players>();
    scene.create("Enemies").add_component<Enemies>();
    const CreatureFactory factory(content, camera.transform().rotation());
    // Created before the loop because add_cell hangs each tile on it.
    engine::GameObject& grid = scene.create("cadre_mesh");
    Arena arena{camera, {}, &grid};
    for (int slot = 0; slot < BoardLayout::Slots; ++slot) arena.cells.emplace_back(&add_cell(scene, slot, factory, grid));
    return arena;
}
