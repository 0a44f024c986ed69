#pragma once
#include "engine/render/ArtLibrary.h"

// The game's drawings as the renderer looks them up: visual kinds "monster" and
// "warrior" (variant = level), "cell", "ground", "enemy_zone", "arrow", and the icons.
class GameArt final : public engine::ArtLibrary {
public:
    bool is_flat(const engine::Visual& visual) const override;
    bool draw_visual(const engine::VisualSight& sight, engine::Painter& painter) override;
    bool draw_icon(std::string_view name, const engine::PaintRect& box, const glm::vec4& tint,
                   engine::Painter& painter) override;
};
