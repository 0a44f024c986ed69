#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/daily/TaskItem.h"

// The daily-task panel: seven day tabs, the six task rows of the day shown, the cup
// total with its bar, and the strip of cup chests with their preview bubble.
class DailyTaskPanel : public engine::Behaviour {
public:
    static constexpr int FullCupBar = 500;  // cups that fill the bar

    static inline engine::Handle<DailyTaskPanel> instance;

    std::vector<engine::Handle<TaskItem>> listTask;
    int currentDay = 1;    // the day shown
    int lastLoginDay = 1;  // the programme day when the panel opened
    std::vector<engine::Handle<engine::Image>> listBtnDay;  // tab i for day i + 1, each with its button
    engine::Sprite selected, notSelected;
    engine::Handle<engine::Text> totalCup;
    engine::Handle<engine::Image> sliderCup;
    engine::Handle<engine::GameObject> taskContainerObj, rewardBonusContainerObj;
    engine::Handle<engine::GameObject> popover, overlay;
    engine::Handle<engine::Text> popoverValue;  // the bubble's gem amount

    void Awake() override;
    // Opens on the programme's day.
    void OnEnable() override;
    void OnDestroy() override;

    // A day tab, by its day number 1 to 7.
    void OnClickDay(int index);
    void OnClickClose();
    void OnClickOverlay();
    void UpdateTotalCup();

private:
    void refresh_tasks();
    void refresh_tabs();
    bool opened_before_ = false;
};
