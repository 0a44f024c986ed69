#pragma once

class UiManager;
namespace engine {
class GameObject;
}

// The daily tasks' frame, opened by the tasks button; the days and tasks go into
// "dailyTaskPanelObj/Card/Body".
void build_daily_task_panel(engine::GameObject& canvas, UiManager& hud);
