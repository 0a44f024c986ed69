#pragma once
#include <vector>

#include "engine/render/ArtLibrary.h"
#include "game/art/BoardArt.h"
#include "game/art/CreatureArt.h"

// The game's drawings as the renderer looks them up: visual kinds "monster" and
// "warrior" (variant = level), "cell", "ground", "enemy_zone", "arrow", the icons, and
// the cards' creature pictures "monster_N" and "warrior_N".
class GameArt final : public engine::ArtLibrary {
public:
    int flat_layer(const engine::Visual& visual) const override;
    bool draw_visual(const engine::VisualSight& sight, engine::Painter& painter) override;
    bool covers(const engine::VisualSight& sight, const engine::PaintRect& area) const override;
    // The level badges of the creatures drawn this frame, over everything in the world and
    // never over one another.
    void draw_world_overlay(engine::Painter& painter) override;
    bool draw_icon(std::string_view name, const engine::PaintRect& box, const glm::vec4& tint,
                   engine::Painter& painter) override;
    // Draws the pictures a creature standing still is shown from (both frames of its idle pose
    // and its level badge), on the board or, `enemy`, in the enemy zone, so that they are made
    // before it is shown.
    static void prepare_standing(engine::Painter& painter, CharacterType family, int level, bool enemy);

private:
    static bool draw_portrait(std::string_view name, const engine::PaintRect& box, const glm::vec4& tint,
                              engine::Painter& painter);
    // A creature is two kept pictures: its shadow on the ground and its body in one
    // frame of its pose, so a battle of forty creatures costs forty-odd copies a frame.
    void draw_creature(const engine::VisualSight& sight, engine::Painter& painter, CharacterType family);

    struct Badge {
        glm::vec2 at;   // canvas pixels: beside the left end of the creature's health bar
        float depth;
        int level;
        bool enemy;
        float alpha;
    };
    std::vector<Badge> badges_;
    std::vector<BoardArt::Stripe> ground_;  // the ground's stripes drawn this frame, under the enemy zone
};
