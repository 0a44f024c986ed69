/*
 * Adds the card collection, the summon shop, the gem shop and the buttons that open them to an
 * existing HUD canvas. build_collection first copies the creatures' stats into UiManager, because
 * the collection cards are made from those lists. The collection's cards are created once, here,
 * while the summon shop receives two functions that make its cards on demand. Panel roots and tab
 * markers are stored in UiManager or in the shop components, which show and hide them later.
 */
#include "game/scenes/CollectionBuilder.h"

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/VerticalLayout.h"
#include "game/collection/CardMonster.h"
#include "game/collection/CardWarrior.h"
#include "game/collection/ItemShopCard.h"
#include "game/collection/ShopCard.h"
#include "game/collection/ShopGem.h"
#include "game/content/GameContent.h"
#include "game/core/Utility.h"
#include "game/hud/UiManager.h"
#include "game/scenes/PanelWidgets.h"
#include "game/scenes/UiBuild.h"

using namespace panel_widgets;

namespace {

const glm::vec4 kMonsterColor{0.93f, 0.5f, 0.2f, 1.0f};
const glm::vec4 kWarriorColor{0.24f, 0.52f, 0.92f, 1.0f};
const glm::vec4 kPurple{0.55f, 0.35f, 0.85f, 1.0f};
// Tied to the card layout: columns 0, 1 and 2 sit at -300, 0 and 300, and with cards 280 wide the
// three take 880 of the row's 920. A fourth column would need new widths and a new centre.
constexpr int kCardsPerRow = 3;

// Gives the icon name of a creature, so a level 4 warrior is "warrior_4". The collection and the
// summon shop both use it, so an icon needs to be registered under that form.
std::string picture(bool monster, int level) { return fmt::format("{}_{}", monster ? "monster" : "warrior", level); }

// A scrolling list filling `parent` below its tabs; the returned object holds the rows.
engine::GameObject& scroll_list(engine::GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                                engine::ScrollList*& scroll, float spacing) {
    // Two objects come out of this: the viewport, which has the ScrollList and is what callers
    // hide, and the content inside it, which is returned to take the rows.
    engine::GameObject& viewport = ui_build::node(parent, std::move(name), {0.5f, 0.0f}, position, size);
    ui_build::panel(viewport, kTrack, 30.0f);  // catches the drags between rows
    // Starts with no height because it has no rows yet; the VerticalLayout on it arranges those
    // added later.
    engine::GameObject& content = ui_build::node(viewport, "Content", {0.5f, 0.0f}, {0, 0}, {size.x, 0});
    auto& layout = content.add_component<engine::VerticalLayout>();
    layout.spacing = spacing;
    layout.padding_top = layout.padding_bottom = 20.0f;
    // The scroll parameter is a reference to the caller's pointer and is overwritten on each call,
    // so callers must use its value before building their next list.
    scroll = &viewport.add_component<engine::ScrollList>();
    scroll->content = content.get_component<engine::RectTransform>();
    return content;
}

// ---------------------------------------------------------------- the card collection

// A card of one creature level: its picture (child 0) and the lock cover (child 1).
engine::GameObject& collection_card(engine::GameObject& row, bool monster, int level, int column, int health, int damage) {
    // Column 1 is the middle one, so subtracting 1 centres the three cards on the row.
    engine::GameObject& card = ui_build::node(row, fmt::format("card_{}", level), {0.5f, 0.5f},
                                              {(column - 1) * 300.0f, 0}, {280, 360});
    // Card, picture and lock cover all refuse raycasts, so a drag that starts on a card still
    // reaches the viewport behind it and scrolls the list.
    ui_build::panel(card, monster ? glm::vec4(0.3f, 0.2f, 0.16f, 1.0f) : glm::vec4(0.15f, 0.22f, 0.36f, 1.0f), 30.0f)
        .raycast_target = false;
    // Must stay the first node added to the card, with Lock second, because they are told apart by
    // child index. New children belong after these two.
    engine::GameObject& art = ui_build::node(card, "Picture", {0.5f, 0.0f}, {0, 130}, {240, 230});
    ui_build::panel(art, glm::vec4(1.0f), 0.0f).icon = picture(monster, level);
    art.get_component<engine::Image>()->raycast_target = false;
    engine::GameObject& lock = ui_build::node(card, "Lock", {0.5f, 0.0f}, {0, 130}, {240, 230});
    ui_build::panel(lock, {0.06f, 0.07f, 0.12f, 0.92f}, 24.0f).raycast_target = false;
    icon(lock, "Icon", {0.5f, 0.5f}, {0, 0}, 110.0f, "ic_lock");
    caption(card, "Level", {0.5f, 1.0f}, {0, -82}, {260, 50}, fmt::format("LV {}", level), 38.0f,
            monster ? kMonsterColor : kWarriorColor);
    caption(card, "Stats", {0.5f, 1.0f}, {0, -34}, {270, 44}, fmt::format("HP {}  DMG {}", health, damage), 26.0f, kMuted);
    // Level 1 is everyone's from the start.
    art.set_active(level == 1);
    // Exactly one of the pair shows: level 1 starts with its picture, level 2 and up with the
    // cover.
    lock.set_active(level != 1);
    return card;
}

std::vector<engine::Handle<engine::GameObject>> collection_cards(engine::GameObject& list, bool monster,
                                                                 const std::vector<int>& health, const std::vector<int>& damage) {
    // The count comes from the health list alone, and damage is read at the same indices, so it
    // must be at least as long. build_collection guarantees this by pushing both values together.
    const int count = static_cast<int>(health.size());
    std::vector<engine::Handle<engine::GameObject>> cards;
    engine::GameObject* row = nullptr;
    for (int i = 0; i < count; ++i) {
        // A new row starts at every third card, and the first pass always makes one, so row is set
        // before it is used. For i = 7 this gives Row3, column 1, level 8.
        if (i % kCardsPerRow == 0) row = &ui_build::node(list, fmt::format("Row{}", i / kCardsPerRow + 1), {0.5f, 0.0f},
                                                         {0, 0}, {920, 370});
        // Cards are stored in level order, so the card of level n is at index n - 1.
        cards.emplace_back(&collection_card(*row, monster, i + 1, i % kCardsPerRow, health[i], damage[i]));
    }
    return cards;
}

// Both tabs' lists occupy the same area of the panel, and the choice of tab is a matter of which
// list and underline are active. The panel starts on monsters, with the warriors' pair hidden.
void card_panel(engine::GameObject& canvas, UiManager& hud) {
    const Modal m = modal(canvas, "card_panel", {1000, 1700}, "MY CARDS", "btn_close_card_panel");
    m.close->on_click.add_listener(call(hud, &UiManager::btn_close_card_panel));
    button(*m.card, "btn_show_monsters", {0.5f, 0.0f}, {-230, 220}, {420, 100}, kMonsterColor, "MONSTERS", 44.0f,
           call(hud, &UiManager::btn_show_monsters));
    button(*m.card, "btn_show_warriors", {0.5f, 0.0f}, {230, 220}, {420, 100}, kWarriorColor, "WARRIORS", 44.0f,
           call(hud, &UiManager::btn_show_warriors));
    hud.line_monster = &ui_build::node(*m.card, "line_monster", {0.5f, 0.0f}, {-230, 284}, {380, 12});
    ui_build::panel(*hud.line_monster, kGold, 6.0f);
    hud.line_warrior = &ui_build::node(*m.card, "line_warrior", {0.5f, 0.0f}, {230, 284}, {380, 12});
    ui_build::panel(*hud.line_warrior, kGold, 6.0f);
    hud.line_warrior->set_active(false);

    engine::ScrollList* scroll = nullptr;
    engine::GameObject& monsters = scroll_list(*m.card, "scroll_monster", {0, 1000}, {940, 1340}, scroll, 10.0f);
    // CardMonster sits on the content object next to the rows. The stat lists must be filled by
    // now: if they were empty, the tab would be built with no cards.
    monsters.add_component<CardMonster>().list_monster_cards = collection_cards(monsters, true, hud.listHealthMonster, hud.listDamgeMonster);
    // Keeps the viewport, not the content, so hiding it takes the background and the drag area
    // away too. It is read before the next scroll_list call replaces scroll.
    hud.scroll_monster = &scroll->game_object();
    engine::GameObject& warriors = scroll_list(*m.card, "scroll_warrior", {0, 1000}, {940, 1340}, scroll, 10.0f);
    warriors.add_component<CardWarrior>().list_warrior_cards = collection_cards(warriors, false, hud.listHealthWarrior, hud.listDamgeWarrior);
    hud.scroll_warrior = &scroll->game_object();
    hud.scroll_warrior->set_active(false);
    hud.card_panel = m.screen;
}

// ---------------------------------------------------------------- the summon shop

ItemShopCard& shop_card(engine::GameObject& container, bool monster) {
    // The new card's level is worked out from the container: 1 plus the children not being
    // destroyed. With five old cards on their way out and two new ones in place, the next is level
    // 3. Cards must therefore be added one at a time in level order, and nothing else may be a
    // child of the container.
    int position = 1;  // cards of the last opening may still be on their way out
    for (const auto& child : container.children()) position += !child->is_destroying();
    engine::GameObject& card = ui_build::node(container, fmt::format("summon_{}_{}", monster ? "monster" : "warrior", position),
                                              {0.5f, 0.0f}, {0, 0}, {900, 200});
    ui_build::panel(card, kRow, 30.0f).raycast_target = false;
    // The component gets pointers to the picture, the stat texts and the price, which are left
    // blank here; the level caption is the one value written at creation.
    auto& item = card.add_component<ItemShopCard>();
    item.isMonster = monster;
    engine::GameObject& art = ui_build::node(card, "imgItem", {0.0f, 0.5f}, {100, 0}, {170, 180});
    item.imgItem = &ui_build::panel(art, glm::vec4(1.0f), 0.0f);
    item.imgItem->raycast_target = false;
    caption(card, "Level", {0.0f, 0.0f}, {330, 55}, {260, 60}, fmt::format("LEVEL {}", position), 44.0f,
            monster ? kMonsterColor : kWarriorColor)
        .h_align = engine::Text::HAlign::Left;
    caption(card, "HealthLabel", {0.0f, 0.0f}, {245, 140}, {90, 50}, "HP", 32.0f, kMuted);
    item.txtHealth = &caption(card, "txtHealth", {0.0f, 0.0f}, {370, 140}, {160, 56}, "", 38.0f);
    item.txtHealth->h_align = engine::Text::HAlign::Left;
    caption(card, "DamageLabel", {0.0f, 0.0f}, {480, 140}, {90, 50}, "DMG", 32.0f, kMuted);
    item.txtDamge = &caption(card, "txtDamge", {0.0f, 0.0f}, {605, 140}, {160, 56}, "", 38.0f);
    item.txtDamge->h_align = engine::Text::HAlign::Left;
    // The click is bound to this card's own component, so a purchase needs no lookup of which row
    // was pressed.
    item.buyBtn = &button(card, "buyBtn", {1.0f, 0.5f}, {-140, 0}, {240, 120}, kGreen, "", 0.0f,
                          call(item, &ItemShopCard::BuyItem));
    icon(item.buyBtn->game_object(), "Gem", {0.0f, 0.5f}, {50, 0}, 60.0f, "ic_gem");
    item.txtPrice = &caption(item.buyBtn->game_object(), "txtPrice", {0.5f, 0.5f}, {30, 0}, {150, 100}, "", 46.0f);
    return item;
}

// Builds the shop's frame, tabs and two empty lists. ShopCard on the panel root holds what is
// needed to fill them: prices, picture names, and a function per creature kind that creates a
// card.
void summon_shop(engine::GameObject& canvas, UiManager& hud, const ShopContent& prices) {
    const Modal m = modal(canvas, "shop_card", {1000, 1700}, "SUMMON", "btn_close_shop_card");
    m.close->on_click.add_listener(call(hud, &UiManager::btn_close_shop_card));
    auto& shop = m.screen->add_component<ShopCard>();
    shop.listPrice = prices.listPrice;
    // Names are pushed from level 1 up, so the picture of level n is at index n - 1 in both lists.
    for (int level = 1; level <= Utility::MonstersCount; ++level) shop.listImageMonster.push_back(picture(true, level));
    for (int level = 1; level <= Utility::WarriorsCount; ++level) shop.listImageWarrior.push_back(picture(false, level));
    shop.yellow = {kGold, "", {}};
    shop.blue = {kBlue, "", {}};
    // The tab's Image is kept rather than its Button, since the yellow and blue looks apply to the
    // image. The starting colours show the monsters tab as yellow and the warriors tab as blue.
    shop.btnMonster = button(*m.card, "btn_summon_monsters", {0.5f, 0.0f}, {-230, 220}, {420, 100}, kGold, "MONSTERS", 44.0f,
                             call(shop, &ShopCard::OnClickMonster))
                          .get_component<engine::Image>();
    shop.btnWarrior = button(*m.card, "btn_summon_warriors", {0.5f, 0.0f}, {230, 220}, {420, 100}, kBlue, "WARRIORS", 44.0f,
                             call(shop, &ShopCard::OnClickWarrior))
                          .get_component<engine::Image>();
    shop.lineMonster = &ui_build::node(*m.card, "lineMonster", {0.5f, 0.0f}, {-230, 284}, {380, 12});
    ui_build::panel(*shop.lineMonster, glm::vec4(1.0f), 6.0f);
    shop.lineWarrior = &ui_build::node(*m.card, "lineWarrior", {0.5f, 0.0f}, {230, 284}, {380, 12});
    ui_build::panel(*shop.lineWarrior, glm::vec4(1.0f), 6.0f);

    engine::ScrollList* scroll = nullptr;
    // Returns the content object that will hold the cards, while scroll receives the list itself.
    // Both are stored before the warriors' call reuses the variable.
    shop.listMonsterContainer = &scroll_list(*m.card, "scrollMonster", {0, 940}, {940, 1100}, scroll, 14.0f);
    shop.scrollMonster = scroll;
    shop.listWarriorContainer = &scroll_list(*m.card, "scrollWarrior", {0, 940}, {940, 1100}, scroll, 14.0f);
    shop.scrollWarrior = scroll;
    // These functions capture nothing and work on the container passed to them, so they can be
    // called long after this builder has returned.
    shop.itemMonster = [](engine::GameObject& container) -> ItemShopCard& { return shop_card(container, true); };
    shop.itemWarrior = [](engine::GameObject& container) -> ItemShopCard& { return shop_card(container, false); };

    button(*m.card, "btn_get_more_gems", {0.5f, 1.0f}, {0, -110}, {560, 120}, kPurple, "", 0.0f,
           call(shop, &ShopCard::OnClickGetMoreGems));
    // Finds the button just created by its name and uses the result without a check, so this
    // string has to match the one passed to button above.
    engine::GameObject& more = *m.card->find("btn_get_more_gems");
    icon(more, "Gem", {0.0f, 0.5f}, {70, 0}, 70.0f, "ic_gem");
    caption(more, "Caption", {0.5f, 0.5f}, {40, 0}, {440, 110}, "GET MORE GEMS", 44.0f);
    hud.shop_card = m.screen;
}

// ---------------------------------------------------------------- the gem shop

void gem_shop(engine::GameObject& canvas, UiManager& hud) {
    const Modal m = modal(canvas, "shop_gem", {900, 1000}, "GEM SHOP", "btn_close_shop_gem");
    m.close->on_click.add_listener(call(hud, &UiManager::close_shop_gems));
    // ShopGem handles the claim and keeps the button's image, its two looks and the remaining
    // count, while closing the panel goes through UiManager.
    auto& shop = m.screen->add_component<ShopGem>();
    icon(*m.card, "BigGem", {0.5f, 0.0f}, {0, 330}, 260.0f, "ic_gem");
    caption(*m.card, "Offer", {0.5f, 0.0f}, {0, 530}, {800, 80}, fmt::format("Watch an ad for {} free gems", ShopGem::GemsPerClaim),
            44.0f, kMuted, false);
    shop.blue = {kBlue, "", {}};
    shop.grey = {kGrey, "", {}};
    engine::Button& claim = button(*m.card, "btnReward", {0.5f, 0.0f}, {0, 680}, {520, 150}, kBlue, "", 0.0f,
                                   call(shop, &ShopGem::OnClickReward));
    // The amount comes from the same constant as the offer text above, so the two stay equal when
    // it changes. The sprite tag draws the gem inside the text.
    caption(claim.game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, {500, 140},
            fmt::format("+{} <sprite=\"ic_gem\" index=0>", ShopGem::GemsPerClaim), 64.0f);
    shop.btnReward = claim.get_component<engine::Image>();
    caption(*m.card, "RemainingLabel", {0.5f, 0.0f}, {-60, 850}, {520, 70}, "Free claims left today:", 40.0f, kMuted, false);
    // Blank until ShopGem writes the number of claims left; the label beside it is fixed text.
    shop.textRemaining = &caption(*m.card, "textRemaining", {0.5f, 0.0f}, {250, 850}, {100, 70}, "", 52.0f, kGold);
    hud.shop_gem = m.screen;
}

// ---------------------------------------------------------------- the HUD's buttons

void hud_buttons(engine::GameObject& canvas, UiManager& hud) {
    // The buttons go under the in-game group when there is one, so they are hidden with it;
    // otherwise they are placed straight on the canvas.
    engine::GameObject& ingame = hud.ingame ? *hud.ingame : canvas;
    engine::Button& cards = button(ingame, "btn_card", {0.0f, 0.0f}, {110, 510}, {170, 150}, kPurple, "", 0.0f,
                                   call(hud, &UiManager::btn_open_card_panel));
    icon(cards.game_object(), "Icon", {0.5f, 0.5f}, {0, -18}, 84.0f, "monster_1");
    caption(cards.game_object(), "Caption", {0.5f, 1.0f}, {0, -26}, {170, 44}, "CARDS", 32.0f);
    // Despite its name, this field holds the button that opens the card panel, not a board cell.
    hud.btn_cadre = &cards.game_object();
    // The plus button hangs on the gem counter, so a HUD without one simply gets no such button.
    // At -50 with a width of 80 it ends 10 short of the counter's left edge.
    if (engine::GameObject* counter = hud.gemContainerObj.get())
        button(*counter, "btn_add_gem", {0.0f, 0.5f}, {-50, 0}, {80, 80}, kGreen, "+", 56.0f,
               call(hud, &UiManager::on_click_add_gem));
}

}  // namespace

// Call it once per UiManager: the stats are appended to its lists, so a second call would repeat
// the levels and give the collection twice as many cards. Index 0 holds level 1, following the
// order of the content.
void build_collection(engine::GameObject& canvas, UiManager& hud, const GameContent& content) {
    for (const MonsterStats& m : content.monsters) {
        hud.listHealthMonster.push_back(m.health);
        hud.listDamgeMonster.push_back(m.damage);
    }
    for (const WarriorStats& w : content.warriors) {
        hud.listHealthWarrior.push_back(w.health);
        hud.listDamgeWarrior.push_back(w.damage);
    }
    // The buttons are created before the panels, so an open panel covers those placed directly on
    // the canvas.
    hud_buttons(canvas, hud);
    card_panel(canvas, hud);
    summon_shop(canvas, hud, content.shop);
    gem_shop(canvas, hud);
}
