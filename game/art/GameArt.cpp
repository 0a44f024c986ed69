#include "game/art/GameArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/render/Pen.h"
#include "engine/render/Visual.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "game/battle/Monster.h"
#include "game/battle/Warrior.h"
#include "game/art/BoardArt.h"
#include "game/art/CreatureArt.h"
#include "game/art/IconArt.h"

namespace {

// FNV-1a over the values that make a picture look the way it does.
class PictureKey {
public:
    template <class T>
    PictureKey& add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
        return *this;
    }
    PictureKey& add(std::string_view text) {
        for (unsigned char c : text) hash_ = (hash_ ^ c) * 0x100000001b3ull;
        return add(text.size());
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Creatures are kept at about the size of the farthest ones on the field (canvas pixels to a
// unit of their drawing, at 1080 x 1920); wherever they stand the copy is scaled to their
// size there, nearer ones up to about one and a half times.
constexpr float kCreatureDetail = 1.0f;

constexpr float kScreenWidth = 1080.0f;  // canvas pixels
constexpr float kBarHalfHeight = 8.0f;  // canvas pixels, about, at the board's nearest row
constexpr float kBadgeGap = 5.0f;  // canvas pixels between a badge and its bar, and between badges

bool is_enemy(const engine::GameObject& creature) {
    if (const auto* m = creature.get_component<Monster>()) return m->is_enemy;
    if (const auto* w = creature.get_component<Warrior>()) return w->is_enemy;
    return false;
}

// The ring on the ground that says whose side a creature fights for without colour:
// a whole ring for the player's, four separate arcs for the enemy's.
void side_marker(const engine::Pen& feet, bool enemy, float alpha) {
    const engine::Pen flat = feet.scaled(glm::vec2(1.0f, 0.32f));
    if (!enemy) {
        flat.arc({0.0f, 0.0f}, 44.0f, 7.0f, 0.0f, 6.2832f, engine::with_alpha(engine::rgb(0xBDE9FF), alpha));
        return;
    }
    for (int i = 0; i < 4; ++i) {
        const float from = 0.25f + i * 1.5708f;
        flat.arc({0.0f, 0.0f}, 44.0f, 8.0f, from, from + 1.07f, engine::with_alpha(engine::rgb(0xFF7A45), alpha));
    }
}

engine::PaintRect placed(const engine::PaintRect& box, float facing) {
    if (facing >= 0.0f) return box;
    return {{-box.max.x, box.min.y}, {-box.min.x, box.max.y}};
}

// A creature's two kept pictures, its feet at `anchor`, `units` canvas pixels to a unit of its drawing.
void creature_pictures(engine::Painter& painter, CharacterType family, int level, const CreatureFrame& frame, float facing,
                       const glm::vec4& tint, glm::vec2 anchor, float units, glm::vec2 stretch) {
    PictureKey shadow_key;
    shadow_key.add(std::string_view("shadow")).add(family).add(level).add(frame.pose.state).add(frame.index).add(tint.a);
    painter.picture(shadow_key.value(), CreatureArt::shadow_bounds(family, level), kCreatureDetail, anchor, glm::vec2(units),
                    [&](engine::Painter& p, glm::vec2 origin, glm::vec2 scale) {
                        CreatureArt::draw_shadow(engine::Pen(p).translated(origin).scaled(scale), family, level, frame.pose, tint);
                    });
    // The squash of a blow stretches the copy: one picture serves every step of it.
    PictureKey body_key;
    body_key.add(family).add(level).add(frame.pose.state).add(frame.index).add(facing).add(tint);
    const glm::vec2 at = anchor + glm::vec2(0.0f, frame.lift * stretch.y * units);
    painter.picture(body_key.value(), placed(CreatureArt::bounds(family, level, frame.pose.state), facing),
                    kCreatureDetail, at, stretch * units, [&](engine::Painter& p, glm::vec2 origin, glm::vec2 scale) {
                        const engine::Pen pen = engine::Pen(p).translated(origin).scaled(glm::vec2(facing, 1.0f) * scale);
                        CreatureArt::draw_body(pen, family, level, frame.pose, tint);
                    });
}

// A creature's level badge, kept as a picture, centred on `at`: thirty-odd badges of a few
// levels each frame, the same every time. Returns the box it covers around `at`.
engine::PaintRect badge_picture(engine::Painter& painter, int level, bool enemy, float alpha, glm::vec2 at) {
    PictureKey key;
    key.add(std::string_view("badge")).add(level).add(enemy).add(alpha);
    const engine::PaintRect box = CreatureArt::badge_bounds(enemy);
    const glm::vec2 margin(2.0f);
    painter.picture(key.value(), {box.min - margin, box.max + margin}, 1.0f, at, glm::vec2(1.0f),
                    [&](engine::Painter& p, glm::vec2 origin, glm::vec2 scale) {
                        CreatureArt::draw_badge(engine::Pen(p).translated(origin).scaled(scale), level, enemy, alpha);
                    });
    return box;
}

}  // namespace

void GameArt::prepare_standing(engine::Painter& painter, CharacterType family, int level, bool enemy) {
    // Both frames of the idle pose (eyes open, blinking), found at moments of the pose as the board shows them.
    bool prepared[2] = {false, false};
    CreaturePose pose;
    for (pose.time = 0.0; pose.time < 8.0 && !(prepared[0] && prepared[1]); pose.time += 0.04) {
        const CreatureFrame frame = CreatureArt::frame_for(family, level, pose);
        if (frame.index > 1 || prepared[frame.index]) continue;
        prepared[frame.index] = true;
        // The player's side faces up the field, which is drawn facing right; the enemy's faces down it.
        const float facing = enemy ? -1.0f : 1.0f;
        creature_pictures(painter, family, level, frame, facing, glm::vec4(1.0f), {0.0f, 0.0f}, 1.0f, glm::vec2(1.0f));
    }
    badge_picture(painter, level, enemy, 1.0f, {0.0f, 0.0f});
}

void GameArt::draw_creature(const engine::VisualSight& sight, engine::Painter& painter, CharacterType family) {
    const int level = std::max(1, sight.visual.variant);
    // The visual's height is a level-1 creature's; the drawing is 100 units tall.
    const float units = std::max(sight.world_size.y * sight.pixels_per_unit / 100.0f, 1e-3f);
    // A creature just hit: lit up (a tint past white lightens every colour of the body) and
    // squashed.
    const glm::vec4 tint = sight.visual.flash > 0.0f
                               ? engine::mix_color(sight.visual.color, glm::vec4(1.8f, 1.8f, 1.8f, sight.visual.color.a),
                                                   sight.visual.flash)
                               : sight.visual.color;
    const glm::vec2 stretch = sight.visual.stretch;
    CreaturePose pose;
    pose.state = sight.pose;
    pose.progress = sight.pose_progress;
    pose.time = sight.time;
    const CreatureFrame frame = CreatureArt::frame_for(family, level, pose);
    const float facing = sight.facing;

    const bool enemy = is_enemy(sight.object);
    // Side and level marks go with the health bar: not while dying, nor in the close-up, which hides the bar.
    const engine::GameObject* bar = sight.object.find("HealthBar");
    const bool marked = frame.pose.state != "die" && (!bar || bar->active_in_hierarchy());
    if (sight.visual.highlighted)
        engine::Pen(painter).translated(sight.anchor).scaled(units).ellipse({0.0f, 0.0f}, {48.0f, 14.0f},
                                                                             engine::with_alpha(engine::rgb(0xFFE066), 0.75f));
    if (marked) side_marker(engine::Pen(painter).translated(sight.anchor).scaled(units), enemy, tint.a);
    creature_pictures(painter, family, level, frame, facing, tint, sight.anchor, units, stretch);
    if (!marked) return;
    // The badge goes beside the end of the health bar nearer the middle of the screen, where
    // the bar never reaches and the buttons at the screen's sides do not lie; in the middle,
    // where both neighbours' badges are, on top of the bar. A creature without a bar has it
    // over its head.
    const float beside = CreatureArt::kBadgeRadius + kBadgeGap;
    glm::vec2 badge_at = sight.anchor + glm::vec2(0.0f, CreatureArt::bounds(family, level, "idle").min.y * units);
    if (bar)
        if (const auto* canvas = bar->get_component<engine::Canvas>()) {
            const glm::vec3 a = sight.camera.world_to_screen(canvas->world_point({0.0f, canvas->size().y * 0.5f}));
            const glm::vec3 b = sight.camera.world_to_screen(canvas->world_point({canvas->size().x, canvas->size().y * 0.5f}));
            const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
            const float middle = (left + right) * 0.5f;
            badge_at = middle < kScreenWidth * 0.4f   ? glm::vec2(right + beside, a.y)
                       : middle > kScreenWidth * 0.6f ? glm::vec2(left - beside, a.y)
                                                      : glm::vec2(middle, a.y - beside - kBarHalfHeight);
        }
    badges_.push_back({badge_at, sight.depth, level, enemy, tint.a});
}

void GameArt::draw_world_overlay(engine::Painter& painter) {
    // Nearer creatures keep their badge's place; a badge that would lie on one already
    // placed moves up, then aside, until it is clear.
    std::stable_sort(badges_.begin(), badges_.end(), [](const Badge& a, const Badge& b) { return a.depth < b.depth; });
    const float step = CreatureArt::kBadgeRadius * 2.0f + kBadgeGap;
    const glm::vec2 half(CreatureArt::kBadgeRadius + kBadgeGap * 0.5f);
    std::vector<engine::PaintRect> taken;
    auto clear = [&](glm::vec2 c) {
        return std::none_of(taken.begin(), taken.end(), [&](const engine::PaintRect& r) {
            return c.x - half.x < r.max.x && c.x + half.x > r.min.x && c.y - half.y < r.max.y && c.y + half.y * 1.1f > r.min.y;
        });
    };
    for (Badge& badge : badges_) {
        // Kept on the screen: a creature at the board's edge has its bar's end near it.
        badge.at.x = std::clamp(badge.at.x, half.x, kScreenWidth - half.x);
        glm::vec2 at = badge.at;
        for (int ring = 1; !clear(at) && ring <= 12; ++ring) {
            const float d = step * static_cast<float>(ring);
            for (const glm::vec2 offset : {glm::vec2(0.0f, -d), glm::vec2(-d, 0.0f), glm::vec2(d, 0.0f), glm::vec2(-d, -d), glm::vec2(d, -d)})
                if (clear(badge.at + offset)) {
                    at = badge.at + offset;
                    break;
                }
            if (clear(at)) break;
        }
        taken.push_back({at - half, at + glm::vec2(half.x, half.y * 1.1f)});
        const engine::PaintRect box = badge_picture(painter, badge.level, badge.enemy, badge.alpha, at);
        painter.keep_clear({at + box.min, at + box.max});
    }
    badges_.clear();
    ground_.clear();
}

int GameArt::flat_layer(const engine::Visual& visual) const {
    if (visual.kind == "ground") return 0;
    if (visual.kind == "cell" || visual.kind == "enemy_zone") return 1;  // lying on the field
    return -1;
}

bool GameArt::covers(const engine::VisualSight& sight, const engine::PaintRect& area) const {
    return sight.visual.kind == "ground" && BoardArt::ground_covers(sight, area);
}

bool GameArt::draw_visual(const engine::VisualSight& sight, engine::Painter& painter) {
    const std::string& kind = sight.visual.kind;
    if (kind == "monster" || kind == "warrior") {
        draw_creature(sight, painter, kind == "monster" ? CharacterType::Monster : CharacterType::Warrior);
        return true;
    }
    // The ground is drawn first of all, so the enemy zone knows the stripes it lies on.
    if (kind == "ground") {
        ground_.clear();
        BoardArt::ground(sight, painter, ground_);
        return true;
    }
    if (kind == "enemy_zone") {
        BoardArt::enemy_zone(sight, painter, ground_);
        return true;
    }
    using Draw = void (*)(const engine::VisualSight&, engine::Painter&);
    Draw draw = kind == "cell"    ? BoardArt::cell
                : kind == "arrow" ? BoardArt::arrow
                                  : nullptr;
    if (!draw) return false;
    draw(sight, painter);
    return true;
}

// "monster_7", "warrior_3": a card's picture of that creature level, standing still.
bool GameArt::draw_portrait(std::string_view name, const engine::PaintRect& box, const glm::vec4& tint,
                            engine::Painter& painter) {
    CharacterType family;
    if (name.starts_with("monster_"))
        family = CharacterType::Monster;
    else if (name.starts_with("warrior_"))
        family = CharacterType::Warrior;
    else
        return false;
    name.remove_prefix(8);
    int level = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return false;
        level = level * 10 + (c - '0');
    }
    if (level < 1 || level > CreatureArt::max_level(family)) return false;
    CreaturePose pose;
    pose.still = true;
    const engine::PaintRect reach = CreatureArt::bounds(family, level, pose.state);
    const glm::vec2 need = reach.size(), room = box.size();
    const float scale = std::min(room.x / need.x, room.y / need.y);
    // The drawing's feet are its origin: place it so that its whole reach sits centred in the box.
    const glm::vec2 origin = box.center() - reach.center() * scale;
    PictureKey key;
    // Kept at the size the card shows it: portraits stand still in their panels.
    key.add(std::string_view("portrait")).add(family).add(level).add(scale).add(tint);
    painter.picture(key.value(), reach, scale, origin, glm::vec2(scale), [&](engine::Painter& p, glm::vec2 at, glm::vec2 size) {
        CreatureArt::draw(engine::Pen(p).translated(at).scaled(size), family, level, pose, tint);
    });
    return true;
}

bool GameArt::draw_icon(std::string_view name, const engine::PaintRect& box, const glm::vec4& tint,
                        engine::Painter& painter) {
    if (draw_portrait(name, box, tint, painter)) return true;
    const glm::vec2 size = box.size();
    // "monster_7", "warrior_12": a creature standing in the box, for the reveal panels.
    for (const auto& [prefix, family] : {std::pair{std::string_view("monster_"), CharacterType::Monster},
                                         std::pair{std::string_view("warrior_"), CharacterType::Warrior}}) {
        if (!name.starts_with(prefix)) continue;
        int level = 0;
        for (const char c : name.substr(prefix.size())) level = c >= '0' && c <= '9' ? level * 10 + (c - '0') : -1000;
        if (level < 1 || level > CreatureArt::max_level(family)) return false;
        // The highest level stands about twice as tall as level 1: fit that into the box.
        const float unit = std::min(size.x, size.y) / 230.0f;
        const engine::Pen feet = engine::Pen(painter).translated({box.center().x, box.max.y - size.y * 0.05f}).scaled(unit);
        CreatureArt::draw(feet, family, level, CreaturePose{}, tint);
        return true;
    }
    return IconArt::draw(engine::Pen(painter).translated(box.center()), name, std::min(size.x, size.y), tint);
}
