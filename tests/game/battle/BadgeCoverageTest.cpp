#include <gtest/gtest.h>

#include <sstream>

#include "game/battle/Enemies.h"
#include "game/hud/UiManager.h"
#include "tests/game/board/DrawnBoardScene.h"

namespace {

// The levels scene asked which level badges were drawn and what, if anything, was drawn
// over them afterwards.
struct BadgeCoverage : DrawnBoardScene {
    // A level-30 board whose fifteen cells hold the given levels, monsters in even slots.
    void full_board_at_level_30(std::initializer_list<int> levels, bool monsters_only) {
        std::vector<Placed> board;
        int slot = 0;
        for (int level : levels) {
            board.push_back({slot, monsters_only || slot % 2 == 0 ? 'm' : 'w', level});
            ++slot;
        }
        load_with(board);
        profile().SetLevel(29);
        load();
        frames(3);
    }
    int living_creatures() {
        int n = 0;
        for (auto& cell_handle : board().list_cadres) n += cell_handle && cell_handle->HasCreature();
        const Enemies& enemies = *Enemies::Instance;
        for (const auto& m : enemies.list_active_monsters) n += m && m->health > 0;
        for (const auto& w : enemies.list_active_warriors) n += w && w->health > 0;
        return n;
    }
    static std::string covers(const engine::CoverageReport& report) {
        std::ostringstream out;
        for (const auto& c : report.covers) {
            const auto& m = report.marks[c.mark];
            out << "badge at (" << m.min.x << ", " << m.min.y << ") covered by " << c.what << " at (" << c.by.min.x << ", "
                << c.by.min.y << ")-(" << c.by.max.x << ", " << c.by.max.y << ")\n";
        }
        return out.str();
    }
};

}  // namespace

TEST_F(BadgeCoverage, NoBadgeOfAFullBoardOfMixedLevelsIsCovered) {
    ASSERT_TRUE(picture.ok());
    full_board_at_level_30({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20}, false);
    const engine::CoverageReport report = renderer->check_coverage(engine);
    EXPECT_EQ(static_cast<int>(report.marks.size()), living_creatures()) << "every creature shows its level";
    EXPECT_EQ(report.cover_count, 0u) << covers(report);
    // Badges are the same size for every creature, near or far.
    for (const auto& mark : report.marks) EXPECT_NEAR(mark.size().x, report.marks.front().size().x, 0.5f);
}

TEST_F(BadgeCoverage, NoBadgeIsCoveredInAMeleeAtLevel30) {
    ASSERT_TRUE(picture.ok());
    full_board_at_level_30({12, 12, 13, 13, 14, 11, 12, 10, 11, 12, 13, 10, 11, 12, 13}, true);
    ASSERT_TRUE(UiManager::instance);
    UiManager::instance->btn_fight();
    std::size_t most_badges = 0;
    // Through the clash: the armies meet after about a second and fight in one clump.
    for (int check = 0; check < 8; ++check) {
        seconds(0.5);
        const engine::CoverageReport report = renderer->check_coverage(engine);
        most_badges = std::max(most_badges, report.marks.size());
        EXPECT_EQ(report.cover_count, 0u) << "at " << 0.5 * (check + 1) << " s:\n" << covers(report);
    }
    EXPECT_GE(most_badges, 15u) << "the check saw the fight's badges";
}
