/*
 * Builds the fight's top bar: a plate with the two creature counts, and a speed button. Two
 * behaviours sit on one full-size object, and the builder hands them the widgets they drive. Both
 * widgets start hidden, so neither shows until it is switched on.
 */
#include "game/scenes/hud/BattleBarBuilder.h"

#include "engine/ui/UiBuild.h"
#include "game/battle/BattleSpeed.h"
#include "game/battle/CreaturesLeft.h"
#include "game/hud/HudWidgets.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

void build_battle_bar(engine::GameObject& ingame, float top) {
    // Its own object that stays active: the two behaviours show and hide their widgets.
    engine::GameObject& bar = ui_build::fill(ingame, "battleBar");

    auto& left = bar.add_component<CreaturesLeft>();
    engine::GameObject& pill = ui_build::node(bar, "creaturesLeft", {0.5f, 0.0f}, {0, top}, {500, 90});
    ui_build::panel(pill, kPlate, 45.0f).raycast_target = false;
    left.players = &caption(pill, "players", {0.0f, 0.5f}, {120, 0}, {200, 80}, "", 40.0f);
    caption(pill, "vs", {0.5f, 0.5f}, {-10, 0}, {60, 80}, "vs", 30.0f, kMuted, false);
    // Offsets run from the anchored edge to the box's centre: in the 500 wide plate this box spans
    // 260 to 480, and the players' box 20 to 220.
    left.enemies = &caption(pill, "enemies", {1.0f, 0.5f}, {-130, 0}, {220, 80}, "", 40.0f, kOrange);
    left.panel = &pill;
    pill.set_active(false);

    auto& speed = bar.add_component<BattleSpeed>();
    engine::Button& toggle = button(bar, "battleSpeedBtn", {1.0f, 0.0f}, {-120, 90}, {150, 96}, kSlate,
                                    call(speed, &BattleSpeed::Toggle));
    speed.button = &toggle.game_object();
    speed.caption = &caption(toggle.game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, {150, 96}, "x1", 46.0f);
    toggle.game_object().set_active(false);
}
