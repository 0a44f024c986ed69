/*
 * One template builds both reveal panels, so the monster and warrior versions differ only in
 * component type, texts, picture prefix, level count and an optional decoration step. It puts the
 * component on the panel root, creates the level pictures hidden, and hands the component pointers
 * to what it needs at run time. The claim button goes to that component, whereas the close button
 * goes to UiManager, which also keeps both panel roots.
 */
#include "game/scenes/hud/NewCharacterPanelsBuilder.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "game/core/Utility.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/NewCharacterMonster.h"
#include "game/hud/NewCharacterWarrior.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

// A stat's plate: its name over its value.
engine::Text& stat(engine::GameObject& card, const char* name, const char* label, float x, glm::vec4 color) {
    // The plate is 330 wide and the callers pass x as -180 and 180, so the two plates run from 15
    // to 345 on either side of the middle with a gap of 30 between them.
    engine::GameObject& plate = ui_build::node(card, name, {0.5f, 0.0f}, {x, 880}, {330, 150});
    ui_build::panel(plate, {0.09f, 0.1f, 0.17f, 1.0f}, 36.0f).raycast_target = false;
    caption(plate, "Label", {0.5f, 0.0f}, {0, 36}, {300, 50}, label, 34.0f, kMuted);
    return caption(plate, "Value", {0.5f, 1.0f}, {0, -46}, {300, 70}, "", 60.0f, color);
}

// The panel of one family; `decorate` adds the warrior's frame and light behind the creature.
template <class Panel>
Panel& reveal_panel(engine::GameObject& canvas, const char* name, const char* family, int top, const char* prefix,
                    std::function<void()> on_close, std::function<void(engine::GameObject& card, Panel&)> decorate = {}) {
    const Modal reveal = modal(canvas, name, {880, 1400});
    auto& panel = reveal.panel.add_component<Panel>();
    caption(reveal.card, "Title", {0.5f, 0.0f}, {0, 100}, {820, 110}, "NEW " + std::string(family) + "!", 84.0f, kGold);
    engine::GameObject& stage = ui_build::node(reveal.card, "Stage", {0.5f, 0.0f}, {0, 500}, {600, 600});
    // A radius of half the side turns the square into a disc.
    ui_build::panel(stage, {0.1f, 0.12f, 0.2f, 1.0f}, 300.0f).raycast_target = false;
    // This has to run after the stage and before the pictures, as the decoration must lie in front
    // of the disc but behind the creature.
    if (decorate) decorate(reveal.card, panel);
    // Level 1 has no picture because it is never a new level to reveal, so the index in showcase
    // is the level minus 2: level 5 is at index 3. Filling the list in level order keeps that
    // true.
    for (int level = 2; level <= top; ++level) {
        engine::GameObject& showcase = ui_build::node(reveal.card, fmt::format("{}{}", prefix, level), {0.5f, 0.0f},
                                                      {0, 500}, {560, 560});
        engine::Image& art = ui_build::panel(showcase, glm::vec4(1.0f), 0.0f);
        art.icon = fmt::format("{}{}", prefix, level);
        art.raycast_target = false;
        caption(showcase, "Level", {0.5f, 1.0f}, {0, 10}, {300, 60}, fmt::format("LEVEL {}", level), 44.0f);
        // All the pictures stand on the same spot, so each starts hidden; otherwise they would
        // cover one another.
        showcase.set_active(false);
        panel.showcase.emplace_back(&showcase);
    }
    panel.textDamge = &stat(reveal.card, "textDamge", "DAMAGE", -180, {1.0f, 0.5f, 0.4f, 1.0f});
    panel.textHealth = &stat(reveal.card, "textHealth", "HEALTH", 180, {0.5f, 0.95f, 0.5f, 1.0f});

    // OnClickClaim belongs to the base class both families share, so the panel is passed as that
    // base to match the member pointer.
    engine::Button& claim = button(reveal.card, "btnClaim", {0.5f, 1.0f}, {0, -190}, {520, 150}, kGreen,
                                   call(static_cast<NewCharacterPanel&>(panel), &NewCharacterPanel::OnClickClaim));
    caption(claim.game_object(), "Caption", {0.5f, 0.5f}, {-70, 0}, {260, 150}, "CLAIM", 60.0f);
    // Caption, gem and amount share the button's 520 units: they span -200 to 60, 50 to 130 and
    // 130 to 240 from its centre. A longer caption or amount needs these offsets changed together.
    engine::GameObject& icon = ui_build::node(claim.game_object(), "Icon", {0.5f, 0.5f}, {90, 0}, {80, 80});
    engine::Image& gem = ui_build::panel(icon, glm::vec4(1.0f), 0.0f);
    gem.icon = "ic_gem";
    gem.raycast_target = false;
    panel.textGemClaim = &caption(claim.game_object(), "textGemClaim", {0.5f, 0.5f}, {185, 0}, {110, 150}, "", 56.0f, kGold);
    panel.btnClaim = claim.get_component<engine::RectTransform>();

    // The background has zero alpha, so only the muted caption is seen.
    engine::Button& close = button(reveal.card, "btn_close", {0.5f, 1.0f}, {0, -60}, {300, 80}, {0, 0, 0, 0},
                                   std::move(on_close));
    caption(close.game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, {300, 80}, "Later", 40.0f, kMuted, false);
    return panel;
}

}  // namespace

void build_new_character_panels(engine::GameObject& canvas, UiManager& hud) {
    auto& monsters = reveal_panel<NewCharacterMonster>(canvas, "new_character_monster_panel", "MONSTER",
                                                       Utility::MonstersCount, "monster_",
                                                       call(hud, &UiManager::btn_close_new_character_monster_panel));
    hud.new_character_monster_panel = &monsters.game_object();

    auto& warriors = reveal_panel<NewCharacterWarrior>(
        canvas, "new_character_warrior_panel", "WARRIOR", Utility::WarriorsCount, "warrior_",
        call(hud, &UiManager::btn_close_new_character_warrior_panel), [](engine::GameObject& card, NewCharacterWarrior& panel) {
            engine::GameObject& frame = ui_build::node(card, "frame", {0.5f, 0.0f}, {0, 500}, {600, 600});
            ui_build::panel(frame, {0.25f, 0.3f, 0.5f, 1.0f}, 60.0f).raycast_target = false;
            // The light is made after the frame and so lies over it, 20 units wider on each side,
            // which leaves a glowing rim around the 600 unit frame.
            engine::GameObject& light = ui_build::node(card, "lightObj", {0.5f, 0.0f}, {0, 500}, {640, 640});
            ui_build::panel(light, {1.0f, 0.84f, 0.3f, 0.45f}, 320.0f).raycast_target = false;
            panel.frame = &frame;
            panel.lightObj = &light;
        });
    hud.new_character_warrior_panel = &warriors.game_object();
}
