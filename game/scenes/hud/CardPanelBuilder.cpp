/*
 * Builds the card collection and the button that opens it. The stat lists held by the HUD decide
 * how many cards a family gets: cards() walks them, starts a row when the last one is full and has
 * card() build one level. The finished card handles go to the CardMonster and CardWarrior
 * components on the two lists, while the tabs, underlines and scroll areas go to the HUD, whose
 * methods the buttons call. The stat lists must therefore be filled before the panel is built.
 */
#include "game/scenes/hud/CardPanelBuilder.h"

#include <fmt/format.h>

#include "engine/ui/ScrollList.h"
#include "engine/ui/UiBuild.h"
#include "game/collection/CardMonster.h"
#include "game/collection/CardWarrior.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

constexpr int kCardsPerRow = 3;

// A card of one creature level: its picture (child 0), the lock cover (child 1), its level and stats.
engine::GameObject& card(engine::GameObject& row, bool monster, int level, int column, int health, int damage) {
    // Columns 0, 1 and 2 land at x -300, 0 and 300, so the 280 wide cards stand 20 apart.
    engine::GameObject& o = ui_build::node(row, fmt::format("card_{}", level), {0.5f, 0.5f}, {(column - 1) * 300.0f, 0},
                                           {280, 360});
    ui_build::panel(o, monster ? glm::vec4(0.3f, 0.2f, 0.16f, 1.0f) : glm::vec4(0.15f, 0.22f, 0.36f, 1.0f), 30.0f)
        .raycast_target = false;
    // The picture must be the first child made and the lock the second, as their child positions
    // identify them; a new child belongs after these two.
    engine::GameObject& art = icon(o, "Picture", {0.5f, 0.0f}, {0, 112}, 196.0f, fmt::format("{}_{}", monster ? "monster" : "warrior", level))
                                  .game_object();
    engine::GameObject& lock = ui_build::node(o, "Lock", {0.5f, 0.0f}, {0, 112}, {240, 196});
    ui_build::panel(lock, {0.06f, 0.07f, 0.12f, 0.92f}, 24.0f).raycast_target = false;
    icon(lock, "Icon", {0.5f, 0.5f}, {0, 0}, 100.0f, "ic_lock");
    caption(o, "Level", {0.5f, 1.0f}, {0, -112}, {260, 46}, fmt::format("LV {}", level), 36.0f, monster ? kOrange : kBlue);
    // One line each: the top levels' numbers run to six digits and would not fit side by side.
    caption(o, "Health", {0.5f, 1.0f}, {0, -68}, {260, 38}, fmt::format("HP {}", health), 28.0f, kMuted);
    caption(o, "Damage", {0.5f, 1.0f}, {0, -30}, {260, 38}, fmt::format("DMG {}", damage), 28.0f, kMuted);
    // Level 1 is everyone's from the start.
    art.set_active(level == 1);
    // The lock and the picture are opposites: a card starts with one of them active.
    lock.set_active(level != 1);
    return o;
}

// The length of health sets the number of cards, and damage is read at the same index, so it must
// be at least as long. An empty health list gives no rows and an empty result.
std::vector<engine::Handle<engine::GameObject>> cards(engine::GameObject& list, bool monster, const std::vector<int>& health,
                                                      const std::vector<int>& damage) {
    std::vector<engine::Handle<engine::GameObject>> out;
    engine::GameObject* row = nullptr;
    for (int i = 0; i < static_cast<int>(health.size()); ++i) {
        // Index 3 is the first card of the second row: 3 % 3 is 0, so "Row2" is made and level 4
        // goes into column 0. Index 0 also passes this test, so row is set before its first use.
        if (i % kCardsPerRow == 0)
            row = &ui_build::node(list, fmt::format("Row{}", i / kCardsPerRow + 1), {0.5f, 0.0f}, {0, 0}, {920, 370});
        // Handles are stored in level order: the card of level n is at index n - 1.
        out.emplace_back(&card(*row, monster, i + 1, i % kCardsPerRow, health[i], damage[i]));
    }
    return out;
}

}  // namespace

void build_card_panel(engine::GameObject& ingame, engine::GameObject& canvas, UiManager& hud) {
    engine::Button& open = button(ingame, "btn_card", {0.0f, 0.0f}, {110, 510}, {170, 150}, kPurple,
                                  call(hud, &UiManager::btn_open_card_panel));
    icon(open.game_object(), "Icon", {0.5f, 0.5f}, {0, -18}, 84.0f, "monster_1");
    caption(open.game_object(), "Caption", {0.5f, 1.0f}, {0, -26}, {170, 44}, "CARDS", 32.0f);
    hud.btn_cadre = &open.game_object();

    const Modal m = modal(canvas, "card_panel", {1000, 1700});
    title(m.card, "MY CARDS");
    close_button(m.card, "btn_close_card_panel", call(hud, &UiManager::btn_close_card_panel));
    captioned_button(m.card, "btn_show_monsters", {0.5f, 0.0f}, {-230, 220}, {420, 100}, kOrange, "MONSTERS", 44.0f,
                     call(hud, &UiManager::btn_show_monsters));
    captioned_button(m.card, "btn_show_warriors", {0.5f, 0.0f}, {230, 220}, {420, 100}, kBlue, "WARRIORS", 44.0f,
                     call(hud, &UiManager::btn_show_warriors));
    // The underline spans y 278 to 290, just below the tab button, which ends at 270.
    hud.line_monster = &ui_build::node(m.card, "line_monster", {0.5f, 0.0f}, {-230, 284}, {380, 12});
    ui_build::panel(*hud.line_monster, kGold, 6.0f);
    hud.line_warrior = &ui_build::node(m.card, "line_warrior", {0.5f, 0.0f}, {230, 284}, {380, 12});
    ui_build::panel(*hud.line_warrior, kGold, 6.0f);
    // The panel starts on the monsters tab, so the warriors' underline is hidden here and their
    // scroll area further down; the two must agree.
    hud.line_warrior->set_active(false);

    // Both scroll_list calls write their result here, so the monsters' scroll area has to be
    // stored in the HUD before the second call replaces it.
    engine::ScrollList* scroll = nullptr;
    engine::GameObject& monsters = scroll_list(m.card, "scroll_monster", {0, 1000}, {940, 1340}, 10.0f, scroll);
    monsters.add_component<CardMonster>().list_monster_cards = cards(monsters, true, hud.listHealthMonster, hud.listDamgeMonster);
    hud.scroll_monster = &scroll->game_object();
    engine::GameObject& warriors = scroll_list(m.card, "scroll_warrior", {0, 1000}, {940, 1340}, 10.0f, scroll);
    warriors.add_component<CardWarrior>().list_warrior_cards = cards(warriors, false, hud.listHealthWarrior, hud.listDamgeWarrior);
    hud.scroll_warrior = &scroll->game_object();
    hud.scroll_warrior->set_active(false);
    hud.card_panel = &m.panel;
}
