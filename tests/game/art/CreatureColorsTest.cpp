#include <gtest/gtest.h>

#include "engine/render/ColorVision.h"
#include "game/art/CreatureArt.h"

// Neighbouring levels of one family must stay apart for players with red-green colour
// blindness too: their colours differ by lightness as well as by hue.
TEST(CreatureColors, NeighbouringLevelsDifferForEveryColourVision) {
    constexpr float kLeast = 0.2f;  // distance between two sRGB colours, 0..1 per channel
    for (const CharacterType family : {CharacterType::Monster, CharacterType::Warrior})
        for (const engine::Vision vision : {engine::Vision::Normal, engine::Vision::Deuteranopia, engine::Vision::Protanopia})
            for (int level = 1; level < CreatureArt::max_level(family); ++level) {
                const glm::vec3 a = engine::seen_with(vision, glm::vec3(CreatureArt::main_color(family, level)));
                const glm::vec3 b = engine::seen_with(vision, glm::vec3(CreatureArt::main_color(family, level + 1)));
                EXPECT_GE(glm::length(a - b), kLeast) << (family == CharacterType::Monster ? "monster " : "warrior ") << level
                                                      << " and " << level + 1 << ", vision " << static_cast<int>(vision);
            }
}
