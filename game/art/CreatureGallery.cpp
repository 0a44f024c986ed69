/*
 * Lays out one tall sheet from top to bottom with a running y: a titled grid of levels for each
 * family, two rows of poses, then a strip of icons. Each section starts where the one before
 * ended, so draw() must go in this order. size() works out the same layout by arithmetic without
 * drawing, so a change to one must be matched in the other.
 */
#include "game/art/CreatureGallery.h"

#include <array>
#include <string>

#include "engine/render/Pen.h"
#include "game/art/CreatureArt.h"
#include "game/art/IconArt.h"

using engine::Pen;
using engine::rgb;
using glm::vec2;

namespace {

constexpr float kCell = 200.0f;      // one creature's square
constexpr float kTitle = 70.0f;      // height of a section's title
constexpr int kColumns = 7;
constexpr float kCreatureHeight = 120.0f;  // pixels of a level-1 creature

// Rounds up so a part-filled last row still gets its space: 20 creatures give 26 / 7 = 3 rows, 0
// give none.
int rows_for(int count) { return (count + kColumns - 1) / kColumns; }

void title(Pen& pen, float y, const std::string& text) {
    engine::TextStyle style;
    style.size = 40.0f;
    style.bold = true;
    style.color = rgb(0x263238);
    pen.text(text, {24.0f, y + 14.0f}, style, engine::TextAlign::Left);
}

void cell_back(const Pen& pen, vec2 min, bool alternate) {
    pen.rounded_rect(min + vec2(6.0f), min + vec2(kCell - 6.0f), 18.0f, alternate ? rgb(0xDDEFD0) : rgb(0xD2E8C4));
    pen.ellipse(min + vec2(kCell * 0.5f, kCell - 34.0f), vec2(60.0f, 14.0f), rgb(0xBCD9A8));
}

// Returns the y just below the last row, where the next section's title goes.
float family_rows(CharacterType family, const Pen& pen, float y, double time) {
    const int count = CreatureArt::max_level(family);
    for (int level = 1; level <= count; ++level) {
        const int i = level - 1;
        // Integer division picks the row: level 9 has i = 8, so column 1, row 1, at (200, y +
        // 200).
        const vec2 min{(i % kColumns) * kCell, y + (i / kColumns) * kCell};
        cell_back(pen, min, (i % kColumns + i / kColumns) % 2 == 0);
        CreaturePose pose;
        pose.time = time;
        // Moved before scaling, so the offset stays in canvas pixels and the feet land on the
        // centre of the ellipse from cell_back().
        CreatureArt::draw(pen.translated(min + vec2(kCell * 0.5f, kCell - 34.0f)).scaled(kCreatureHeight / 100.0f),
                          family, level, pose);
        CreatureArt::draw_badge(pen.translated(min + vec2(36.0f, 36.0f)), level, false);
    }
    return y + rows_for(count) * kCell;
}

}  // namespace

glm::ivec2 CreatureGallery::size() {
    // 20 and 18 must give the same row counts as max_level() does in draw(). Now 210 + 8 * 200 +
    // 140 = 1950 pixels.
    const float height = 3 * kTitle + (rows_for(20) + rows_for(18) + 2) * kCell + kCell * 0.7f;
    return {static_cast<int>(kColumns * kCell), static_cast<int>(height)};
}

void CreatureGallery::draw(engine::Painter& painter, double time) {
    Pen pen(painter);
    float y = 0.0f;
    title(pen, y, "Monsters 1-20");
    y = family_rows(CharacterType::Monster, pen, y + kTitle, time);
    title(pen, y, "Warriors 1-18");
    y = family_rows(CharacterType::Warrior, pen, y + kTitle, time);

    title(pen, y, "Poses: idle, run, hit, hit, die, win, enemy");
    y += kTitle;
    // One pose for each column; the time offsets show run and win at a later moment of their
    // motion than the sheet's own time.
    const std::array<CreaturePose, 7> poses = {{{"idle", 0.0f, time},
                                                {"run", 0.0f, time + 0.1},
                                                {"hit", 0.3f, time},
                                                {"hit", 0.5f, time},
                                                {"die", 0.45f, time},
                                                {"win", 0.0f, time + 0.15},
                                                {"idle", 0.0f, time}}};
    for (int row = 0; row < 2; ++row) {
        const CharacterType family = row == 0 ? CharacterType::Monster : CharacterType::Warrior;
        for (int i = 0; i < 7; ++i) {
            const vec2 min{i * kCell, y + row * kCell};
            cell_back(pen, min, (i + row) % 2 == 0);
            const glm::vec4 tint = i == 6 ? rgb(0xE04848) : glm::vec4(1.0f);
            const float facing = i == 6 ? -1.0f : 1.0f;
            // A facing of -1 mirrors the last column about its feet, so the tinted enemy stays
            // centred in its cell.
            CreatureArt::draw(pen.translated(min + vec2(kCell * 0.5f, kCell - 34.0f)).scaled(vec2(facing, 1.0f) * (kCreatureHeight / 100.0f)),
                              family, 10, poses[static_cast<std::size_t>(i)], tint);
            CreatureArt::draw_badge(pen.translated(min + vec2(36.0f, 36.0f)), 10, i == 6);
        }
    }
    y += 2 * kCell;

    const std::array<const char*, 11> icons = {"ic_coin", "ic_gem", "ic_cup", "ic_chest", "ic_chest_open", "ic_settings",
                                               "ic_sound", "ic_vibration", "ic_lock", "ic_sound_off", "ic_vibration_off"};
    // Spreads the icons over the full width whatever their number: 1400 / 11 is about 127 pixels
    // each.
    const float step = kColumns * kCell / icons.size();
    for (std::size_t i = 0; i < icons.size(); ++i)
        IconArt::draw(pen.translated({step * (i + 0.5f), y + kCell * 0.35f}), icons[i], 100.0f);
}
