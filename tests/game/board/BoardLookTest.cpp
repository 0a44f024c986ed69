/*
 * Checks the board as seen through the camera, first as projected coordinates and then as rendered
 * pixels. The projection test needs only a loaded scene. The pixel test takes a frame of an empty
 * board, fills cells by hand, takes a second frame and counts the differing pixels near chosen
 * cells, so nothing but the creatures and one recoloured cell may change between the two frames.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/board/BoardLayout.h"
#include "tests/game/board/DrawnBoardScene.h"

namespace {

struct BoardLook : DrawnBoardScene {
    std::vector<std::uint32_t> frame() {
        engine.step();
        return picture.pixels();
    }
    // Pixels that differ between two frames inside a box around a screen point.
    static std::size_t changed_near(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                                    glm::vec2 at, glm::vec2 below_above) {
        std::size_t n = 0;
        // The box reaches below_above.y up but only 20 pixels down, and it is clamped so that the
        // index stays inside the 1080 by 1920 picture. Around (540, 1000) with {60, 120} it spans
        // x 480 to 599 and y 880 to 1019, which is 16800 pixels; a threshold of 2000 then asks for
        // about one in eight.
        for (int y = std::max(0, int(at.y - below_above.y)); y < std::min(1920, int(at.y + 20)); ++y)
            for (int x = std::max(0, int(at.x - below_above.x)); x < std::min(1080, int(at.x + below_above.x)); ++x)
                n += a[y * 1080 + x] != b[y * 1080 + x];
        return n;
    }
};

}  // namespace

TEST_F(BoardLook, CameraSeesTheWholeBoardAndTheEnemyZone) {
    load();
    const engine::Camera& camera = *board().cam;
    for (int slot = 0; slot < BoardLayout::Slots; ++slot)
        for (float dx : {-0.65f, 0.65f}) {
            // Testing 0.65 to either side catches a cell whose middle is visible but whose side is
            // cut off.
            const glm::vec3 p = camera.world_to_screen(BoardLayout::slot_position(slot) + glm::vec3(dx, 0.0f, 0.0f));
            EXPECT_GT(p.x, 0.0f) << slot;
            EXPECT_LT(p.x, 1080.0f) << slot;
            EXPECT_GT(p.y, 700.0f) << "the board sits in the lower part of the screen, slot " << slot;
            EXPECT_LT(p.y, 1700.0f) << "and leaves room for the buttons below, slot " << slot;
        }
    const glm::vec3 far = camera.world_to_screen(BoardLayout::enemy_position(3, 0) + glm::vec3(0.0f, 1.5f, 0.0f));
    EXPECT_GT(far.x, 0.0f);
    EXPECT_GT(far.y, 250.0f) << "the last enemy row stays clear of the top counters";
    // Slot 0 is the front left cell; slot 12 the middle of the row nearest the player.
    EXPECT_LT(camera.world_to_screen(BoardLayout::slot_position(0)).x, 540.0f);
    EXPECT_NEAR(camera.world_to_screen(BoardLayout::slot_position(12)).x, 540.0f, 1.0f);
    // Screen y grows downward, so the larger y puts slot 12 below slot 2 of the same column.
    EXPECT_GT(camera.world_to_screen(BoardLayout::slot_position(12)).y,
              camera.world_to_screen(BoardLayout::slot_position(2)).y);
}

TEST_F(BoardLook, ScreenshotShowsCreaturesOfBothFamiliesOnTheirCells) {
    ASSERT_TRUE(picture.ok());
    load_with({});
    profile().SetLevel(13);
    // The level is read when the scene loads, so the profile change needs this second load.
    load();
    frames(3);
    const auto empty = frame();
    // Column 1 stays empty, so its nearest cell has nothing in front of it or above it.
    const std::vector<Placed> creatures = {{0, 'm', 20}, {2, 'w', 18}, {4, 'm', 12}, {5, 'm', 3}, {7, 'w', 9},
                                           {8, 'm', 7},  {10, 'w', 5}, {12, 'm', 1}, {13, 'w', 2}, {14, 'w', 14}};
    for (const Placed& p : creatures) {
        (p.family == 'm' ? cell(p.slot).monster_type = static_cast<monster_type_enum>(p.level),
         cell(p.slot).has_din = true, cell(p.slot).active_by_type_monster(p.level)
                         : (cell(p.slot).warrior_type = static_cast<warrior_type_enum>(p.level),
                            cell(p.slot).has_warrior = true, cell(p.slot).active_by_type_warrior(p.level)));
    }
    cell(6).color_cadre();
    frames(2);
    const auto shown = frame();

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mergefront-board";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer->save_screenshot((folder / "board.png").string()));
    for (const Placed& p : creatures)
        EXPECT_GT(changed_near(empty, shown, point(p.slot), {60.0f, 120.0f}), 2000u) << "slot " << p.slot;
    // The box is kept low because cell 6, one row behind in the same column, was recoloured and
    // must stay outside it.
    EXPECT_EQ(changed_near(empty, shown, point(11), {40.0f, 20.0f}), 0u) << "an empty cell stays as it was";
}
