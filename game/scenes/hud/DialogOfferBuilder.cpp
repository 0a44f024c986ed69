/*
 * Builds the offer dialog with the creature pictures, two stat rows, the gem balance and the buy
 * button. An offer position is the shared key: the pictures and the damage and health lists follow
 * the same order, and offered_level turns a position into the creature's level. The number of
 * positions comes from the hard-level tables in Utility, while the stats and prices come from the
 * game content. The DialogOffer component receives all of it, and the HUD keeps handles to the
 * panel and to the component.
 */
#include "game/scenes/hud/DialogOfferBuilder.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "game/content/GameContent.h"
#include "game/core/Utility.h"
#include "game/hud/DialogOffer.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"
#include "game/scenes/hud/PanelFrame.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

// The creature level each offer position of a family's table gives: monsters p + 4, warriors p + 5.
int offered_level(bool monster, std::size_t position) { return static_cast<int>(position) + (monster ? 4 : 5); }

// One family's page: the container of its pictures, one per offer position (hidden but the shown one).
engine::GameObject& page(engine::GameObject& body, bool monster, std::size_t offers) {
    // Both families' pages get the same place in the body, so they overlap and are meant to be
    // shown one at a time.
    engine::GameObject& family = ui_build::node(body, monster ? "MonsterPage" : "WarriorPage", {0.5f, 0.0f}, {0, 230},
                                                {420, 380});
    ui_build::panel(family, monster ? glm::vec4(0.3f, 0.2f, 0.16f, 1.0f) : glm::vec4(0.15f, 0.22f, 0.36f, 1.0f), 40.0f)
        .raycast_target = false;
    // The list holds nothing but the offer pictures, so a child's index equals its offer position.
    // The coloured plate is on the parent for that reason.
    engine::GameObject& list = ui_build::fill(family, monster ? "list_monster" : "list_warrior");
    for (std::size_t p = 0; p < offers; ++p) {
        // Position 0 gives level 4 for monsters, with the picture "monster_4", and level 5 for
        // warriors, with "warrior_5".
        const int level = offered_level(monster, p);
        engine::GameObject& picture = ui_build::fill(list, fmt::format("offer_{}", p));
        icon(picture, "Picture", {0.5f, 0.5f}, {0, -20}, 300.0f, fmt::format("{}_{}", monster ? "monster" : "warrior", level));
        caption(picture, "Level", {0.5f, 1.0f}, {0, -40}, {400, 60}, fmt::format("LV {}", level), 46.0f,
                monster ? kOrange : kBlue);
    }
    return list;
}

// A stat's row: its name and the number the dialog fills in.
engine::Text& stat(engine::GameObject& body, const char* name, const char* label, float y) {
    // The name spans x -280 to -20 and the number 0 to 260, so the two do not touch.
    caption(body, std::string(name) + "Label", {0.5f, 0.0f}, {-150, y}, {260, 64}, label, 44.0f, kMuted);
    return caption(body, name, {0.5f, 0.0f}, {130, y}, {260, 64}, "0", 52.0f);
}

// Each offered creature's stats from the creature data the battle plays with.
template <class Stats>
void fill_stats(const std::vector<Stats>& family, bool monster, std::size_t offers, std::vector<int>& damage,
                std::vector<int>& health) {
    for (std::size_t p = 0; p < offers; ++p) {
        // Levels count from 1 and the vector from 0: monster position 0 is level 4 and reads index
        // 3. at() throws when the content has too few levels for the offers, so a mismatch shows
        // up while the dialog is being built.
        const Stats& stats = family.at(static_cast<std::size_t>(offered_level(monster, p) - 1));
        // Values are appended, so the lists must start empty for index p to mean offer p; filling
        // the same offer twice would double them.
        damage.push_back(stats.damage);
        health.push_back(stats.health);
    }
}

}  // namespace

void build_dialog_offer(engine::GameObject& canvas, UiManager& hud, const GameContent& content) {
    const PanelFrame frame = panel_frame(canvas, "dialog_offer", "OFFER", {860, 1160}, "btn_close_dialog_offer");
    // The frame's close button is wired here rather than in panel_frame, as what closing does
    // belongs to this dialog.
    frame.close.on_click.add_listener(call(hud, &UiManager::close_dialog_offer));
    auto& offer = frame.panel.add_component<DialogOffer>();
    // The same count goes to page and fill_stats, which keeps the pictures and the stats equally
    // long.
    const std::size_t monsters = Utility::list_hard_level_monster.size();
    const std::size_t warriors = Utility::list_hard_level_warrior.size();
    offer.list_monster = &page(frame.body, true, monsters);
    offer.list_warrior = &page(frame.body, false, warriors);
    fill_stats(content.monsters, true, monsters, offer.list_damge_monster, offer.list_health_monster);
    fill_stats(content.warriors, false, warriors, offer.list_damge_warrior, offer.list_health_warrior);
    offer.list_price = content.offers.list_price;

    caption(frame.body, "Hint", {0.5f, 0.0f}, {0, 470}, {760, 60}, "A strong ally for this hard level!", 40.0f, kMuted);
    offer.damge = &stat(frame.body, "damge", "DAMAGE", 550);
    offer.health = &stat(frame.body, "health", "HEALTH", 625);
    // The balance above the price: the player sees at once whether the gems are enough.
    offer.gemBalance = &caption(frame.body, "gemBalance", {0.5f, 0.0f}, {0, 710}, {600, 64}, "", 44.0f);
    engine::Button& buy = button(frame.body, "btn_buy_offer", {0.5f, 0.0f}, {0, 830}, {420, 130}, kGreen,
                                 call(offer, &DialogOffer::Buy));
    icon(buy.game_object(), "Gem", {0.5f, 0.5f}, {-80, 0}, 70.0f, "ic_gem");
    offer.price = &caption(buy.game_object(), "price", {0.5f, 0.5f}, {40, 0}, {200, 90}, "0", 56.0f);
    offer.buyBtn = &buy;
    // The HUD gets the panel object as well as the component on it: one to switch the dialog, the
    // other to reach its data.
    hud.dialog_offer = &frame.panel;
    hud.dialogOffer = &offer;
}
