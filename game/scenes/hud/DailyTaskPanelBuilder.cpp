/*
 * Builds the daily task screen and its HUD button, and creates the controller object that holds
 * the task tables. The panel component is made first, then the helpers build the day tabs, cup
 * bar, task rows and chest preview and store handles to them in it. Chests and rows carry
 * components of their own, which take the presses on their claim buttons. The layout uses fixed
 * offsets from the card's top, so moving one block means checking the blocks below it.
 */
#include "game/scenes/hud/DailyTaskPanelBuilder.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "game/content/DailyTaskContent.h"
#include "game/daily/CheckCompleteTask.h"
#include "game/daily/CheckTaskCompletedAllDays.h"
#include "game/daily/ChestManager.h"
#include "game/daily/DailyTaskController.h"
#include "game/daily/DailyTaskPanel.h"
#include "game/daily/TaskItem.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

namespace {

constexpr float kCardWidth = 1000.0f;
constexpr float kRowHeight = 170.0f;
// The step is 14 more than the row height, which is the gap between two rows.
constexpr float kRowStep = 184.0f;
constexpr float kStripHeight = 180.0f;
// The cup bar, in the card's frame (x from its centre): the chests stand along it.
constexpr float kBarLeft = -300.0f;
// From -300 the bar ends at x 420, which leaves room for half a chest (62) inside the card's half
// width of 500.
constexpr float kBarWidth = 720.0f;

// Builds one tab per day and gives the panel the looks for a selected and an unselected tab. The
// tabs start in the unselected look, so the selected one has to be marked later.
void day_tabs(engine::GameObject& card, DailyTaskPanel& panel) {
    panel.selected = {kGold, "", {128, 118}};
    panel.notSelected = {kRow, "", {116, 100}};
    for (int i = 0; i < DailyTaskController::DaysCount; ++i) {
        const int day = i + 1;
        const engine::Handle<DailyTaskPanel> target = &panel;
        // The 3 centres a row of seven: days 1, 4 and 7 land at x -408, 0 and 408. At 136 apart, a
        // selected tab of width 128 still leaves a gap to its neighbours.
        engine::Button& tab = captioned_button(card, fmt::format("btn_day{}", day), {0.5f, 0.0f}, {(i - 3) * 136.0f, 215},
                                               panel.notSelected.native_size, kRow, fmt::format("DAY {}", day), 30.0f,
                                               [target, day] {
                                                   if (target) target->OnClickDay(day);
                                               });
        // The checker lives on the tab and gets its own day number, so a badge belongs to one day.
        auto& check = tab.game_object().add_component<CheckCompleteTask>();
        check.day = day;
        check.badge = &badge(tab.game_object(), 40.0f);
        // Tabs are added in day order, so day d is at index d - 1.
        panel.listBtnDay.emplace_back(tab.game_object().get_component<engine::Image>());
    }
}

void cup_bar(engine::GameObject& card, DailyTaskPanel& panel) {
    icon(card, "CupIcon", {0.5f, 0.0f}, {-452, 335}, 72.0f, "ic_cup");
    // Between the cup and the bar, starting clear of the cup: totals run to three digits and more.
    panel.totalCup = &caption(card, "totalCup", {0.5f, 0.0f}, {-359, 335}, {106, 70}, "0", 40.0f, kGold);
    panel.totalCup->h_align = engine::Text::HAlign::Left;
    // Positions name the centre, so half the width is added to the left edge: -300 + 360 = 60.
    panel.sliderCup = &bar(card, "sliderCup", {0.5f, 0.0f}, {kBarLeft + kBarWidth * 0.5f, 335}, {kBarWidth, 44}, kGold);
}

// Builds a chest at the point of the cup bar that matches the cups it costs. The strip is as wide
// as the card and centred on it, so the bar's x values hold here unchanged.
ChestManager& chest(engine::GameObject& strip, const ChestContent& content) {
    // The cast keeps the division from dropping the fraction. A chest at half of FullCupBar gets
    // 0.5 and stands at x 60; one that costs more than the full bar is held at its right end, x
    // 420.
    const float share = std::min(1.0f, static_cast<float>(content.countCupToReward) / DailyTaskPanel::FullCupBar);
    // The button is fully transparent and starts without a callback, because the manager that
    // handles the press is added to this same object afterwards.
    engine::Button& b = button(strip, fmt::format("chest_{}", content.stt), {0.5f, 0.0f},
                               {kBarLeft + kBarWidth * share, 70}, {124, 124}, {0.0f, 0.0f, 0.0f, 0.0f}, {});
    engine::GameObject& o = b.game_object();
    auto& manager = o.add_component<ChestManager>();
    manager.stt = content.stt;
    manager.countCupToReward = content.countCupToReward;
    manager.valueReward = content.valueReward;
    manager.button = &b;
    b.on_click.add_listener(call(manager, &ChestManager::OnClickClaim));
    engine::GameObject& closed = ui_build::node(o, "Closed", {0.5f, 0.5f}, {0, 0}, {116, 116});
    ui_build::panel(closed, glm::vec4(1.0f), 0.0f).icon = "ic_chest";
    // The pictures lie over the button, so they must not take the press meant for it. The opened
    // one is treated the same way.
    closed.get_component<engine::Image>()->raycast_target = false;
    engine::GameObject& opened = ui_build::node(o, "Opened", {0.5f, 0.5f}, {0, 0}, {116, 116});
    ui_build::panel(opened, glm::vec4(1.0f), 0.0f).icon = "ic_chest_open";
    opened.get_component<engine::Image>()->raycast_target = false;
    // Both pictures share one spot, and a chest starts closed.
    opened.set_active(false);
    caption(o, "Cups", {0.5f, 1.0f}, {0, 30}, {140, 44}, std::to_string(content.countCupToReward), 32.0f, kMuted);
    manager.closedChest = &closed;
    manager.openedChest = &opened;
    return manager;
}

// Builds one task row. The texts stay empty and the handles go into the TaskItem, which needs them
// to show a task; task is the number it stores, row the place in the list.
TaskItem& task_row(engine::GameObject& list, int task, int row) {
    // Row 0 is centred at y 85 and row 1 at 269, so the first row touches the list's top edge.
    engine::GameObject& o = ui_build::node(list, fmt::format("Task{}", task), {0.5f, 0.0f},
                                           {0, kRowHeight * 0.5f + row * kRowStep}, {940, kRowHeight});
    ui_build::panel(o, kRow, 30.0f).raycast_target = false;
    auto& item = o.add_component<TaskItem>();
    item.sttTask = task;
    item.iconBefore7Day = &icon(o, "iconBefore7Day", {0.0f, 0.5f}, {70, 0}, 96.0f, "ic_cup").game_object();
    item.iconAfter7Day = &icon(o, "iconAfter7Day", {0.0f, 0.5f}, {70, 0}, 96.0f, "ic_coin").game_object();
    // The two icons share one spot, so one of them has to be hidden; the cup is the one shown at
    // first.
    item.iconAfter7Day->set_active(false);
    item.nameTask = &caption(o, "nameTask", {0.0f, 0.0f}, {350, 50}, {410, 60}, "", 36.0f);
    item.nameTask->h_align = engine::Text::HAlign::Left;
    item.progress = &bar(o, "progress", {0.0f, 0.0f}, {350, 118}, {410, 40}, kGreen);
    // The text lies exactly over the progress bar and is made after it, so that it is drawn on
    // top.
    item.textProgress = &caption(o, "textProgress", {0.0f, 0.0f}, {350, 118}, {410, 40}, "", 28.0f);

    icon(o, "CoinIcon", {1.0f, 0.0f}, {-350, 52}, 46.0f, "ic_coin");
    item.valueCoin = &caption(o, "valueCoin", {1.0f, 0.0f}, {-268, 52}, {110, 50}, "", 32.0f, kGold);
    item.valueCoin->h_align = engine::Text::HAlign::Left;
    icon(o, "CupIcon", {1.0f, 0.0f}, {-350, 118}, 46.0f, "ic_cup");
    item.valueCup = &caption(o, "valueCup", {1.0f, 0.0f}, {-268, 118}, {110, 50}, "", 32.0f, kGold);
    item.valueCup->h_align = engine::Text::HAlign::Left;

    item.btnClaim = &captioned_button(o, "btnClaim", {1.0f, 0.5f}, {-105, 0}, {180, 100}, kGreen, "CLAIM", 36.0f,
                                      call(item, &TaskItem::OnClickClaim));
    // The claim button and the claimed plate share one place at the row's right end. Both start
    // hidden, so a new row shows neither until its state is known.
    item.btnClaim->game_object().set_active(false);
    engine::GameObject& claimed = ui_build::node(o, "btnClaimed", {1.0f, 0.5f}, {-105, 0}, {180, 100});
    ui_build::panel(claimed, kGrey, 30.0f).raycast_target = false;
    caption(claimed, "Caption", {0.5f, 0.5f}, {0, 0}, {180, 100}, "CLAIMED", 30.0f, kMuted);
    claimed.set_active(false);
    item.btnClaimed = &claimed;
    return item;
}

// The chest preview: a bubble over the chest pressed, and a cover that closes it.
void preview(engine::GameObject& screen, DailyTaskPanel& panel) {
    engine::Button& cover = button(screen, "overlay", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0.0f, 0.0f, 0.0f, 0.35f},
                                   call(panel, &DailyTaskPanel::OnClickOverlay));
    // This replaces the zero size given above, so the cover spans the whole panel and catches
    // presses beside the bubble.
    cover.get_component<engine::RectTransform>()->fill_parent();
    // The bubble is a child of the cover, so hiding the cover hides both. Its anchor is the top
    // left corner, so its position reads as plain coordinates within the cover.
    engine::GameObject& bubble = ui_build::node(cover.game_object(), "popover", {0.0f, 0.0f}, {0, 0}, {250, 120});
    ui_build::panel(bubble, {0.96f, 0.95f, 0.9f, 1.0f}, 40.0f).raycast_target = false;
    icon(bubble, "Gem", {0.0f, 0.5f}, {62, 0}, 76.0f, "ic_gem");
    panel.popoverValue = &caption(bubble, "Value", {0.5f, 0.5f}, {40, 0}, {150, 100}, "", 56.0f, kInk);
    cover.game_object().set_active(false);
    panel.overlay = &cover.game_object();
    panel.popover = &bubble;
}

void hud_button(engine::GameObject& ingame, UiManager& hud) {
    engine::Button& b = button(ingame, "btn_daily_task", {0.0f, 0.0f}, {110, 340}, {170, 150},
                               {0.93f, 0.62f, 0.2f, 1.0f}, call(hud, &UiManager::OnClickDailyTaskBtn));
    icon(b.game_object(), "Icon", {0.5f, 0.5f}, {0, -18}, 84.0f, "ic_cup");
    caption(b.game_object(), "Caption", {0.5f, 1.0f}, {0, -26}, {170, 44}, "TASKS", 32.0f);
    // The check sits on the HUD button and not in the panel, so the badge does not depend on the
    // panel being open.
    auto& badge_check = b.game_object().add_component<CheckTaskCompletedAllDays>();
    badge_check.taskNotificationImg = &badge(b.game_object(), 48.0f);
    hud.dailyTaskBtnObj = &b.game_object();
}

}  // namespace

void build_daily_tasks(engine::Scene& scene, engine::GameObject& ingame, engine::GameObject& canvas, UiManager& hud,
                       const DailyTaskContent& content) {
    scene.create("DailyTaskController").add_component<DailyTaskController>().tables = content;
    hud_button(ingame, hud);

    const Modal m = modal(canvas, "DailyTaskPanel", {kCardWidth, 1700});
    auto& panel = m.panel.add_component<DailyTaskPanel>();
    title(m.card, "DAILY TASKS");
    close_button(m.card, "btn_close_daily_task", call(panel, &DailyTaskPanel::OnClickClose));
    day_tabs(m.card, panel);
    cup_bar(m.card, panel);

    // The strip's top edge is at y 380, clear of the cup bar, which ends at 357.
    engine::GameObject& strip = ui_build::node(m.card, "rewardBonusContainerObj", {0.5f, 0.0f}, {0, 380 + kStripHeight * 0.5f},
                                               {kCardWidth, kStripHeight});
    for (const ChestContent& c : content.chests) chest(strip, c);
    panel.rewardBonusContainerObj = &strip;

    const float list_height = kRowStep * DailyTaskController::TasksCount;
    // The list's top edge is at y 570, which is 10 below the strip. The height is counted in
    // steps, so it includes the 14 gap after the last row.
    engine::GameObject& list = ui_build::node(m.card, "taskContainerObj", {0.5f, 0.0f},
                                              {0, 380 + kStripHeight + 10 + list_height * 0.5f}, {940, list_height});
    for (int task = 1; task <= DailyTaskController::TasksCount; ++task)
        panel.listTask.emplace_back(&task_row(list, task, task - 1));
    // Needs at least one row, since front() on an empty list is undefined. The first row is task
    // 1.
    panel.listTask.front()->nameTask->text = content.titleTask1;  // the visit's title never changes
    panel.taskContainerObj = &list;
    // The preview is built after the card and under the same panel, so it covers the tabs, chests
    // and rows.
    preview(m.panel, panel);
    hud.dailyTaskPanelObj = &m.panel;
}
