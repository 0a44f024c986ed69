/*
 * Builds a hidden notice once, a dark panel with one fixed caption, and leaves its address in the
 * hud so that it can be switched on later.
 */
#include "game/scenes/hud/UnavailableAdsNoticeBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;

void build_unavailable_ads_notice(engine::GameObject& canvas, UiManager& hud) {
    engine::GameObject& notice = ui_build::node(canvas, "unavailableAdsObj", {0.5f, 0.5f}, {0, -200}, {760, 140});
    ui_build::panel(notice, {0.1f, 0.1f, 0.14f, 0.92f}, 70.0f).raycast_target = false;
    hud_widgets::caption(notice, "Caption", {0.5f, 0.5f}, {0, 0}, {720, 140}, "No video available right now", 46.0f);
    // Hidden only after panel and caption are attached.
    notice.set_active(false);
    hud.unavailableAdsObj = &notice;
}
