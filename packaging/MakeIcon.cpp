// Draws the game's desktop icon from its own creature art: a monster and a warrior facing
// each other on the board's grass. Run at build time, once per icon size, so that every
// size is drawn sharp instead of scaled from one picture.
#include <algorithm>
#include <cstdio>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Pen.h"
#include "engine/sdl/SdlOffscreen.h"
#include "game/art/CreatureArt.h"

namespace {

constexpr int kMonsterLevel = 12;
constexpr int kWarriorLevel = 10;

// Feet at `feet` in the icon's 100-unit square, the tallest pose `height` units high.
void creature(const engine::Pen& pen, CharacterType family, int level, glm::vec2 feet, float height, float facing) {
    const engine::PaintRect reach = CreatureArt::bounds(family, level, "idle");
    const float scale = height / std::max(reach.size().y, 1.0f);
    CreatureArt::draw(pen.translated(feet).scaled(glm::vec2(facing * scale, scale)), family, level, CreaturePose{});
}

void draw_icon(engine::Painter& painter, int size) {
    const engine::Pen pen = engine::Pen(painter).scaled(size / 100.0f);
    pen.rect_gradient({0, 0}, {100, 100}, engine::rgb(0x8FD3F4), engine::rgb(0xCDEFFF));
    pen.ellipse({50, 96}, {78, 30}, engine::rgb(0x6DBE45));
    pen.ellipse({50, 98}, {64, 22}, engine::rgb(0x5AA83A));
    creature(pen, CharacterType::Warrior, kWarriorLevel, {30, 84}, 58.0f, 1.0f);
    creature(pen, CharacterType::Monster, kMonsterLevel, {66, 90}, 70.0f, -1.0f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mergefront_icon SIZE OUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "mergefront_icon: SIZE must be 16 to 1024 pixels, got '%s'\n", argv[1]);
        return 2;
    }
    const bool ok = engine::sdl::SdlOffscreen::paint_to_png(
        {size, size}, glm::vec4(1.0f), [size](engine::Painter& p) { draw_icon(p, size); }, argv[2]);
    return ok ? 0 : 1;
}
