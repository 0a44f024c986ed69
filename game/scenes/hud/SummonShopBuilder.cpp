/*
 * Builds the summon shop's fixed parts once and leaves the cards to be made on demand. ShopCard on
 * the panel root receives the prices, the picture names, the two tabs with their underlines, the
 * two scroll lists, and a factory for each family. When a factory is called it appends one
 * ItemShopCard to the given container, with its texts empty and its buy button already wired.
 * UiManager keeps only the panel and handles the close button.
 */
#include "game/scenes/hud/SummonShopBuilder.h"

#include <fmt/format.h>

#include "engine/ui/ScrollList.h"
#include "engine/ui/UiBuild.h"
#include "game/collection/ItemShopCard.h"
#include "game/collection/ShopCard.h"
#include "game/content/ShopContent.h"
#include "game/core/Utility.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

// Gives names such as "monster_3", the same scheme as the pictures of the reveal panels.
std::string picture(bool monster, int level) { return fmt::format("{}_{}", monster ? "monster" : "warrior", level); }

engine::Text& left(engine::Text& text) {
    text.h_align = engine::Text::HAlign::Left;
    return text;
}

// The card template: a wide row with the creature, its level, health and damage, and the
// buy button with the price.
ItemShopCard& shop_card(engine::GameObject& container, bool monster) {
    // The new card's number is one more than the children not being destroyed: with two live cards
    // and three on their way out it is 3. The number is also shown as the level, so cards must be
    // added in level order starting from 1.
    int position = 1;  // cards of the last opening may still be on their way out
    for (const auto& child : container.children()) position += !child->is_destroying();
    engine::GameObject& o = ui_build::node(container, fmt::format("summon_{}_{}", monster ? "monster" : "warrior", position),
                                           {0.5f, 0.0f}, {0, 0}, {900, 200});
    ui_build::panel(o, kRow, 30.0f).raycast_target = false;
    auto& item = o.add_component<ItemShopCard>();
    // Tells the card its family, which the factory knows but the card could not work out from its
    // container.
    item.isMonster = monster;
    item.imgItem = &icon(o, "imgItem", {0.0f, 0.5f}, {100, 0}, 180.0f, "");
    left(caption(o, "Level", {0.0f, 0.0f}, {330, 55}, {260, 60}, fmt::format("LEVEL {}", position), 44.0f,
                 monster ? kOrange : kBlue));
    caption(o, "HealthLabel", {0.0f, 0.0f}, {245, 140}, {90, 50}, "HP", 32.0f, kMuted);
    item.txtHealth = &left(caption(o, "txtHealth", {0.0f, 0.0f}, {370, 140}, {160, 56}, "", 38.0f));
    caption(o, "DamageLabel", {0.0f, 0.0f}, {470, 140}, {90, 50}, "DMG", 32.0f, kMuted);
    item.txtDamge = &left(caption(o, "txtDamge", {0.0f, 0.0f}, {615, 140}, {160, 56}, "", 38.0f));
    // The press goes to this card's own component, so no index has to be passed to tell which card
    // was bought.
    item.buyBtn = &button(o, "buyBtn", {1.0f, 0.5f}, {-140, 0}, {240, 120}, kGreen, call(item, &ItemShopCard::BuyItem));
    icon(item.buyBtn->game_object(), "Gem", {0.0f, 0.5f}, {50, 0}, 60.0f, "ic_gem");
    item.txtPrice = &caption(item.buyBtn->game_object(), "txtPrice", {0.5f, 0.5f}, {30, 0}, {150, 100}, "", 46.0f);
    return item;
}

}  // namespace

void build_summon_shop(engine::GameObject& canvas, UiManager& hud, const ShopContent& prices) {
    const Modal m = modal(canvas, "shop_card", {1000, 1700});
    title(m.card, "SUMMON");
    close_button(m.card, "btn_close_shop_card", call(hud, &UiManager::btn_close_shop_card));
    auto& shop = m.panel.add_component<ShopCard>();
    shop.listPrice = prices.listPrice;
    // The lists start at level 1, so a level's picture is at index level - 1: "monster_1" is at 0.
    for (int level = 1; level <= Utility::MonstersCount; ++level) shop.listImageMonster.push_back(picture(true, level));
    for (int level = 1; level <= Utility::WarriorsCount; ++level) shop.listImageWarrior.push_back(picture(false, level));
    shop.yellow = {kGold, "", {}};
    shop.blue = {kBlue, "", {}};
    // The tabs start in different colours, gold for monsters and blue for warriors, matching the
    // two looks given to ShopCard above.
    shop.btnMonster = captioned_button(m.card, "btn_summon_monsters", {0.5f, 0.0f}, {-230, 220}, {420, 100}, kGold,
                                       "MONSTERS", 44.0f, call(shop, &ShopCard::OnClickMonster))
                          .get_component<engine::Image>();
    shop.btnWarrior = captioned_button(m.card, "btn_summon_warriors", {0.5f, 0.0f}, {230, 220}, {420, 100}, kBlue,
                                       "WARRIORS", 44.0f, call(shop, &ShopCard::OnClickWarrior))
                          .get_component<engine::Image>();
    // The tabs end at 270 and the underlines cover 278 to 290, so each sits 8 below its tab. Both
    // are created visible.
    shop.lineMonster = &ui_build::node(m.card, "lineMonster", {0.5f, 0.0f}, {-230, 284}, {380, 12});
    ui_build::panel(*shop.lineMonster, glm::vec4(1.0f), 6.0f);
    shop.lineWarrior = &ui_build::node(m.card, "lineWarrior", {0.5f, 0.0f}, {230, 284}, {380, 12});
    ui_build::panel(*shop.lineWarrior, glm::vec4(1.0f), 6.0f);

    // scroll_list returns the content container and hands back the list itself through this
    // variable. The second call overwrites it, so the first value must be stored before that.
    engine::ScrollList* scroll = nullptr;
    shop.listMonsterContainer = &scroll_list(m.card, "scrollMonster", {0, 940}, {940, 1100}, 14.0f, scroll);
    shop.scrollMonster = scroll;
    // Both lists take the same area, 390 to 1490 on the card, so only one should be active at a
    // time.
    shop.listWarriorContainer = &scroll_list(m.card, "scrollWarrior", {0, 940}, {940, 1100}, 14.0f, scroll);
    shop.scrollWarrior = scroll;
    // The explicit return type matters, as without it the lambda would return a copy of the card
    // instead of the one in the scene. Nothing is captured, so the factories stay valid after this
    // function returns.
    shop.itemMonster = [](engine::GameObject& container) -> ItemShopCard& { return shop_card(container, true); };
    shop.itemWarrior = [](engine::GameObject& container) -> ItemShopCard& { return shop_card(container, false); };

    // The button covers 1530 to 1650 on the 1700 high card, 40 below the end of the lists.
    engine::Button& more = button(m.card, "btn_get_more_gems", {0.5f, 1.0f}, {0, -110}, {560, 120}, kPurple,
                                  call(shop, &ShopCard::OnClickGetMoreGems));
    icon(more.game_object(), "Gem", {0.0f, 0.5f}, {70, 0}, 70.0f, "ic_gem");
    caption(more.game_object(), "Caption", {0.5f, 0.5f}, {40, 0}, {440, 110}, "GET MORE GEMS", 44.0f);
    hud.shop_card = &m.panel;
}
