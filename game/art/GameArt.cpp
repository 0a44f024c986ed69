#include "game/art/GameArt.h"

#include <algorithm>

#include "engine/render/Pen.h"
#include "engine/render/Visual.h"
#include "game/art/BoardArt.h"
#include "game/art/CreatureArt.h"
#include "game/art/IconArt.h"

bool GameArt::is_flat(const engine::Visual& visual) const {
    return visual.kind == "ground" || visual.kind == "cell" || visual.kind == "enemy_zone";
}

bool GameArt::draw_visual(const engine::VisualSight& sight, engine::Painter& painter) {
    const std::string& kind = sight.visual.kind;
    if (kind == "monster" || kind == "warrior") {
        const CreatureFamily family = kind == "monster" ? CreatureFamily::Monster : CreatureFamily::Warrior;
        // The visual's height is a level-1 creature's; the drawing is 100 units tall.
        const float units = sight.world_size.y * sight.pixels_per_unit / 100.0f;
        const engine::Pen pen = engine::Pen(painter).translated(sight.anchor).scaled(glm::vec2(sight.facing, 1.0f) * units);
        if (sight.visual.highlighted)
            pen.ellipse({0.0f, 0.0f}, {48.0f, 14.0f}, engine::with_alpha(engine::rgb(0xFFE066), 0.75f));
        CreaturePose pose;
        pose.state = sight.pose;
        pose.progress = sight.pose_progress;
        pose.time = sight.time;
        CreatureArt::draw(pen, family, std::max(1, sight.visual.variant), pose, sight.visual.color);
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

bool GameArt::draw_icon(std::string_view name, const engine::PaintRect& box, const glm::vec4& tint,
                        engine::Painter& painter) {
    const glm::vec2 size = box.size();
    return IconArt::draw(engine::Pen(painter).translated(box.center()), name, std::min(size.x, size.y), tint);
}
