/*
 * Creates the two counters and the level plate and gives UiManager their texts and containers,
 * with the level text left empty. It must run before build_gem_shop, which hangs its button on the
 * gem counter.
 */
#include "game/scenes/hud/TopBarBuilder.h"

#include "engine/ui/UiBuild.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

void build_top_bar(engine::GameObject& ingame, UiManager& hud) {
    hud.txt_mmoney = &counter(ingame, "coinContainerObj", {0.0f, 0.0f}, {205, 90}, "ic_coin");
    engine::Text& gems = counter(ingame, "gemContainerObj", {1.0f, 0.0f}, {-205, 90}, "ic_gem");
    hud.txt_gem = &gems;
    // counter returns the text, so the container is its parent.
    hud.gemContainerObj = gems.game_object().parent();

    engine::GameObject& level = ui_build::node(ingame, "levelContainerObj", {0.5f, 0.0f}, {0, 215}, {460, 90});
    ui_build::panel(level, kPlate, 45.0f).raycast_target = false;
    hud.level_nbr_txt = &caption(level, "Caption", {0.5f, 0.5f}, {0, 0}, {460, 90}, "", 50.0f);
    hud.levelContainerObj = &level;
}
