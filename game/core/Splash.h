#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

// The start screen: fills its bar for seven seconds whatever else is loading, then
// loads the main scene (on a later launch through the ads facade's hand-over). Meanwhile
// the creatures of the saved board are drawn ahead, unseen, so that the main scene's first
// frame finds their pictures made.
class Splash : public engine::Behaviour {
public:
    static constexpr float TIME_TO_LOAD = 7.0f;
    // Replaces the ads facade's hand-over (AdsManager::ShowOpenAds) when set, as tests do:
    // it runs the completion now or on a later frame. Without either, it runs at once.
    static inline std::function<void(std::function<void()>)> ShowOpenAds;

    engine::Handle<engine::Image> imgProgress;

    void Awake() override;
    void Start() override;

    static bool IsFirstTime();
    static void IsFirstTime(bool value);
    void LoadGame();

private:
    engine::Routine fill_bar();
    engine::Routine prepare_board();
};
