#pragma once
#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Pen.h"

#include "game/board/CreatureTypes.h"

// The pose a creature is drawn in: the Animator's state and how far into it.
struct CreaturePose {
    std::string_view state = "idle";  // "idle", "run", "hit", "die", "win"
    float progress = 0.0f;            // 0..1 through the state
    double time = 0.0;                // seconds; drives the idle bob, the run cycle and blinking
    bool still = false;               // idle without its bob: the whole drawing is moved instead
};

// One of a few fixed frames of a pose, so that a drawing can be kept and reused.
struct CreatureFrame {
    CreaturePose pose;       // the pose to draw
    std::uint32_t index = 0; // same state and index, same picture
    float lift = 0.0f;       // units to move the drawing up and down by (the idle bob)
};

// The two families drawn by code. Monsters are stout melee brutes that grow horns,
// spikes, armour and bigger weapons; warriors are archers whose hood turns into a
// helmet and then a crown, with a finer bow at each tier. Every level has its own
// colour and size; its number is on a badge drawn apart, above everything in the world.
class CreatureArt {
public:
    static int max_level(CharacterType family);
    // Draws the creature with its feet at the pen's origin, facing +x; 100 units is the
    // height of a level-1 creature, higher levels stand taller.
    static void draw(const engine::Pen& pen, CharacterType family, int level, const CreaturePose& pose,
                     const glm::vec4& tint = glm::vec4(1.0f));
    // The two halves of draw(): the shadow stays on the ground while the body bobs.
    static void draw_shadow(const engine::Pen& pen, CharacterType family, int level, const CreaturePose& pose,
                            const glm::vec4& tint = glm::vec4(1.0f));
    static void draw_body(const engine::Pen& pen, CharacterType family, int level, const CreaturePose& pose,
                          const glm::vec4& tint = glm::vec4(1.0f));
    // The level badge centred on the pen's origin, one unit a canvas pixel: a round disc for
    // the player's side, a pointed shield for the enemy's. Returns where it lies on the painter.
    static constexpr float kBadgeRadius = 23.0f;
    static engine::PaintRect draw_badge(const engine::Pen& pen, int level, bool enemy, float alpha = 1.0f);
    // What draw_badge covers, in its units around the centre.
    static engine::PaintRect badge_bounds(bool enemy);
    static CreatureFrame frame_for(CharacterType family, int level, const CreaturePose& pose);
    // Where the drawing of a state can reach, in the pen's units around the feet.
    static engine::PaintRect bounds(CharacterType family, int level, std::string_view state);
    static engine::PaintRect shadow_bounds(CharacterType family, int level);
    static float growth(CharacterType family, int level);
    static glm::vec4 main_color(CharacterType family, int level);
};
