#pragma once

struct DailyTaskContent;
class UiManager;
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The daily tasks: the programme's controller, the HUD's daily-task button with its
// badge, and the panel with its day tabs, task rows, cup bar, chest strip and preview.
void build_daily_tasks(engine::Scene& scene, engine::GameObject& ingame, engine::GameObject& canvas, UiManager& hud,
                       const DailyTaskContent& content);
