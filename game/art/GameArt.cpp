#include "game/art/GameArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/render/Pen.h"
#include "engine/render/Visual.h"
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

engine::PaintRect placed(const engine::PaintRect& box, float facing, glm::vec2 scale) {
    const glm::vec2 lo = box.min * scale, hi = box.max * scale;
    if (facing >= 0.0f) return {lo, hi};
    return {{-hi.x, lo.y}, {-lo.x, hi.y}};
}

}  // namespace

void GameArt::draw_creature(const engine::VisualSight& sight, engine::Painter& painter, CharacterType family) {
    const int level = std::max(1, sight.visual.variant);
    // The visual's height is a level-1 creature's; the drawing is 100 units tall. Sizes are
    // snapped to steps of 2% so creatures in one row share their pictures.
    const float exact = std::max(sight.world_size.y * sight.pixels_per_unit / 100.0f, 1e-3f);
    const float units = std::exp2(std::round(std::log2(exact) * 36.0f) / 36.0f);
    // A creature just hit: lit up (a tint past white lightens every colour of the body) and
    // squashed, in steps of 4% so the few pictures of a blow are shared.
    const glm::vec4 tint = sight.visual.flash > 0.0f
                               ? engine::mix_color(sight.visual.color, glm::vec4(1.8f, 1.8f, 1.8f, sight.visual.color.a),
                                                   sight.visual.flash)
                               : sight.visual.color;
    const glm::vec2 stretch = glm::round(sight.visual.stretch * 25.0f) / 25.0f;
    const glm::vec2 body_units = stretch * units;
    CreaturePose pose;
    pose.state = sight.pose;
    pose.progress = sight.pose_progress;
    pose.time = sight.time;
    const CreatureFrame frame = CreatureArt::frame_for(family, level, pose);
    const float facing = sight.facing;

    if (sight.visual.highlighted)
        engine::Pen(painter).translated(sight.anchor).scaled(units).ellipse({0.0f, 0.0f}, {48.0f, 14.0f},
                                                                             engine::with_alpha(engine::rgb(0xFFE066), 0.75f));
    PictureKey shadow_key;
    shadow_key.add(std::string_view("shadow")).add(family).add(level).add(frame.pose.state).add(frame.index).add(units).add(tint.a);
    painter.picture(shadow_key.value(), sight.anchor, placed(CreatureArt::shadow_bounds(family, level), 1.0f, glm::vec2(units)),
                    [&](engine::Painter& p, glm::vec2 origin) {
                        CreatureArt::draw_shadow(engine::Pen(p).translated(origin).scaled(units), family, level, frame.pose, tint);
                    });
    PictureKey body_key;
    body_key.add(family).add(level).add(frame.pose.state).add(frame.index).add(units).add(facing).add(tint).add(stretch.x).add(stretch.y);
    const glm::vec2 at = sight.anchor + glm::vec2(0.0f, frame.lift * body_units.y);
    painter.picture(body_key.value(), at, placed(CreatureArt::bounds(family, level, frame.pose.state), facing, body_units),
                    [&](engine::Painter& p, glm::vec2 origin) {
                        const engine::Pen pen = engine::Pen(p).translated(origin).scaled(glm::vec2(facing, 1.0f) * body_units);
                        CreatureArt::draw_body(pen, family, level, frame.pose, tint);
                    });
}

int GameArt::flat_layer(const engine::Visual& visual) const {
    if (visual.kind == "ground") return 0;
    if (visual.kind == "cell" || visual.kind == "enemy_zone") return 1;  // lying on the field
    return -1;
}

bool GameArt::draw_visual(const engine::VisualSight& sight, engine::Painter& painter) {
    const std::string& kind = sight.visual.kind;
    if (kind == "monster" || kind == "warrior") {
        draw_creature(sight, painter, kind == "monster" ? CharacterType::Monster : CharacterType::Warrior);
        return true;
    }
    using Draw = void (*)(const engine::VisualSight&, engine::Painter&);
    Draw draw = kind == "ground"       ? BoardArt::ground
                : kind == "cell"       ? BoardArt::cell
                : kind == "enemy_zone" ? BoardArt::enemy_zone
                : kind == "arrow"      ? BoardArt::arrow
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
    key.add(std::string_view("portrait")).add(family).add(level).add(scale).add(tint);
    painter.picture(key.value(), origin, {reach.min * scale, reach.max * scale}, [&](engine::Painter& p, glm::vec2 at) {
        CreatureArt::draw(engine::Pen(p).translated(at).scaled(scale), family, level, pose, tint, false);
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
        CreatureArt::draw(feet, family, level, CreaturePose{}, tint, false);
        return true;
    }
    return IconArt::draw(engine::Pen(painter).translated(box.center()), name, std::min(size.x, size.y), tint);
}
