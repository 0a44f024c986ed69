#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One row of the daily-task panel: a task's title, its progress for the day shown,
// its rewards, and the claim button or the claimed badge.
class TaskItem : public engine::Behaviour {
public:
    int sttTask = 1;  // 1 to 6
    engine::Handle<engine::GameObject> iconBefore7Day, iconAfter7Day;
    engine::Handle<engine::Text> nameTask, textProgress, valueCoin, valueCup;
    engine::Handle<engine::Image> progress;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::GameObject> btnClaimed;
    int _valueCoin = 0;
    int _valueCup = 0;

    // Shows the task as it stands for the panel's current day.
    void Reset();
    void OnClickClaim();
};
