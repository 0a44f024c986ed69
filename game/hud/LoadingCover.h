#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Signal.h"

// Loads another scene (or this one again) behind the loading cover, in either mode.
class LoadingCover {
public:
    LoadingCover(engine::Handle<engine::GameObject>& cover, engine::Signal<bool>& dialog_state)
        : cover_(cover), dialog_state_(dialog_state) {}

    // By build index; the load is recorded for the loading-time telemetry.
    engine::Routine load(int index);
    engine::Routine load(std::string sceneName);

private:
    engine::Routine load_scene(int index, std::string sceneName);

    engine::Handle<engine::GameObject>& cover_;
    engine::Signal<bool>& dialog_state_;
};
