#include "game/board/CreatureFactory.h"

#include <fmt/format.h>

#include "engine/render/Visual.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "game/art/CreatureArt.h"
#include "game/battle/CameraRotateCanvas.h"
#include "game/battle/Weapon.h"

namespace ui_build = engine::ui_build;

namespace {

constexpr float kLevelOneHeight = 1.2f;  // world units; the drawing grows with the level
constexpr glm::vec2 kBarPixels{90.0f, 16.0f};
constexpr float kBarScale = 0.01f;       // canvas pixels to world units
constexpr float kBarGap = 0.2f;          // between the top of the drawing and the bar
constexpr float kBarTowardsCamera = -0.2f;  // the bar is drawn in front of its creature's head
constexpr float kCoinTextGap = 0.95f;    // a coin text starts clear above the health bar and its badge

float drawn_height(CharacterType family, int level) { return CreatureFactory::drawn_size(family, level).y; }

// The poses every creature has; "hit" lasts one strike (monsters) or one shot (warriors).
void add_poses(engine::Animator& anim, float hit_length, std::vector<engine::AnimationEvent> hit_events) {
    anim.add_state("idle", 1.2f, true);
    anim.add_state("run", 0.6f, true);
    anim.add_state("hit", hit_length, true, std::move(hit_events));
    anim.add_state("die", 0.8f, false);
    anim.add_state("win", 1.0f, true);
}

}  // namespace

engine::GameObject& CreatureFactory::body(engine::GameObject& parent, const char* kind, int level, bool is_enemy) const {
    engine::GameObject& o = parent.add_child(fmt::format("{}_{}", kind, level));
    if (is_enemy) o.transform.set_local_rotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    auto& visual = o.add_component<engine::Visual>();
    visual.kind = kind;
    visual.variant = level;
    visual.size = {1.0f, kLevelOneHeight, 1.0f};
    return o;
}

void CreatureFactory::health_bar(engine::GameObject& creature, float height, bool is_enemy,
                                 engine::Handle<engine::GameObject>& canvas_parrent,
                                 engine::Handle<engine::Image>& bar_field) const {
    engine::GameObject& canvas_object = creature.add_child("HealthBar");
    canvas_object.transform.set_local_position({0.0f, height, 0.0f});
    canvas_object.transform.set_local_scale(glm::vec3(kBarScale));
    canvas_object.transform.set_rotation(bar_facing_);
    // The bar keeps facing the camera while its creature runs and turns.
    canvas_object.add_component<CameraRotateCanvas>().OffsetToCamera = kBarTowardsCamera;
    canvas_object.add_component<engine::RectTransform>();
    auto& canvas = canvas_object.add_component<engine::Canvas>();
    canvas.render_mode = engine::Canvas::RenderMode::World;
    canvas.reference_resolution = kBarPixels;
    engine::GameObject& back = ui_build::fill(canvas_object, "Back");
    ui_build::panel(back, {0.1f, 0.08f, 0.12f, 0.85f}, 6.0f).raycast_target = false;
    const glm::vec4 colour = is_enemy ? glm::vec4(0.9f, 0.25f, 0.2f, 1.0f) : glm::vec4(0.35f, 0.85f, 0.3f, 1.0f);
    // The fill sits inside a dark rim, so the bar reads against the grass.
    engine::GameObject& inside = ui_build::node(back, "Fill", {0.5f, 0.5f}, {0.0f, 0.0f}, kBarPixels - glm::vec2(6.0f));
    auto& fill = ui_build::panel(inside, colour, 4.0f);
    fill.raycast_target = false;
    canvas_parrent = &canvas_object;
    bar_field = &fill;
}

// The art is 100 units to a level-1 height and stands on its origin.
glm::vec2 CreatureFactory::drawn_size(CharacterType family, int level) {
    const engine::PaintRect box = CreatureArt::bounds(family, level, "idle");
    return glm::vec2(box.max.x - box.min.x, -box.min.y) * kLevelOneHeight / 100.0f;
}

Monster& CreatureFactory::monster(engine::GameObject& parent, int level, bool is_enemy) const {
    const MonsterStats& stats = content_.monsters.at(level - 1);
    engine::GameObject& o = body(parent, "monster", level, is_enemy);
    auto& anim = o.add_component<engine::Animator>();
    add_poses(anim, stats.time_between_hit, {});
    auto& agent = o.add_component<engine::NavMeshAgent>();
    agent.speed = stats.move_speed;
    agent.set_enabled(false);  // a creature on the board stands still until a battle sends it
    auto& m = o.add_component<Monster>();
    m.damage = stats.damage;
    m.health = stats.health;
    m.time_between_hit = stats.time_between_hit;
    m.hit_coin = stats.hit_coin;
    m.is_enemy = is_enemy;
    m.agent = &agent;
    m.anim = &anim;
    const float height = drawn_height(CharacterType::Monster, level);
    health_bar(o, height + kBarGap, is_enemy, m.canvas_parrent, m.bar_field);
    m.text_pref.height = height + kCoinTextGap;
    return m;
}

Warrior& CreatureFactory::warrior(engine::GameObject& parent, int level, bool is_enemy) const {
    const WarriorStats& stats = content_.warriors.at(level - 1);
    engine::GameObject& o = body(parent, "warrior", level, is_enemy);
    auto& anim = o.add_component<engine::Animator>();
    // The bow is drawn a third into the shot and loosed at two thirds.
    add_poses(anim, stats.shot_interval,
              {{stats.shot_interval * 0.33f, "active_arrow"}, {stats.shot_interval * 0.67f, "fight_arrow"}});
    auto& w = o.add_component<Warrior>();
    w.damage = stats.damage;
    w.health = stats.health;
    w.hit_coin = stats.hit_coin;
    w.is_enemy = is_enemy;
    w.anim = &anim;
    const float height = drawn_height(CharacterType::Warrior, level);
    health_bar(o, height + kBarGap, is_enemy, w.canvas_parrent, w.bar_field);
    w.text_pref.height = height + kCoinTextGap;

    const auto arrow = [&](const std::string& name) -> engine::GameObject& {
        engine::GameObject& a = o.add_child(name);
        a.set_active(false);
        a.transform.set_local_position({0.25f, height * 0.4f, 0.2f});
        auto& visual = a.add_component<engine::Visual>();
        visual.kind = "arrow";
        visual.size = {0.08f, 0.08f, 0.7f};
        return a;
    };
    w.arrow_animation = &arrow("ArrowAnimation");
    for (int i = 0; i < stats.projectile_pool_size; ++i) {
        engine::GameObject& shot = arrow(fmt::format("Arrow_{}", i));
        shot.add_component<Weapon>();
        w.arrows.emplace_back(&shot);
    }
    return w;
}
