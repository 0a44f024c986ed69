#include "game/scenes/hud/DailyTaskPanelBuilder.h"

#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"
#include "game/scenes/hud/PanelFrame.h"

void build_daily_task_panel(engine::GameObject& canvas, UiManager& hud) {
    const PanelFrame frame = panel_frame(canvas, "dailyTaskPanelObj", "DAILY TASKS", {900, 1400}, "btn_close_daily_task");
    frame.close.on_click.add_listener(hud_widgets::call(hud, &UiManager::close_daily_task_panel));
    hud.dailyTaskPanelObj = &frame.panel;
}
