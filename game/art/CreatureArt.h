#pragma once
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Pen.h"

enum class CreatureFamily { Monster, Warrior };

// The pose a creature is drawn in: the Animator's state and how far into it.
struct CreaturePose {
    std::string_view state = "idle";  // "idle", "run", "hit", "die", "win"
    float progress = 0.0f;            // 0..1 through the state
    double time = 0.0;                // seconds; drives the idle bob, the run cycle and blinking
};

// The two families drawn by code. Monsters are stout melee brutes that grow horns,
// spikes, armour and bigger weapons; warriors are archers whose hood turns into a
// helmet and then a crown, with a finer bow at each tier. Every level has its own
// colour and size, and a badge with its number.
class CreatureArt {
public:
    static int max_level(CreatureFamily family);
    // Draws the creature with its feet at the pen's origin, facing +x; 100 units is the
    // height of a level-1 creature, higher levels stand taller.
    static void draw(const engine::Pen& pen, CreatureFamily family, int level, const CreaturePose& pose,
                     const glm::vec4& tint = glm::vec4(1.0f), bool show_badge = true);
    static float growth(CreatureFamily family, int level);
    static glm::vec4 main_color(CreatureFamily family, int level);
};
