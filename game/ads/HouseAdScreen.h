#pragma once
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/FullScreenAd.h"

// The full-screen ad that an ad network's SDK asks the game to draw: the creative, a
// countdown to the reward, and a close button that ends the ad at any time (before the
// countdown runs out, without the reward). The simulated viewer of the SDK's settings
// watches to the end, closes early, or leaves it to the player. Lives for the whole run.
class HouseAdScreen : public engine::Behaviour {
public:
    static inline engine::Handle<HouseAdScreen> instance;
    // The close button's object name, for automation (`tap HouseAdClose`).
    static inline const std::string CloseButtonName = "HouseAdClose";
    // How long a viewer who watched to the end looks at the reward before closing.
    static constexpr double LingerSeconds = 0.5;

    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::Text> headline;
    engine::Handle<engine::Text> advertiser;
    engine::Handle<engine::Text> callToAction;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> picture;
    engine::Handle<engine::Image> pictureIcon;
    engine::Handle<engine::Text> countdown;
    engine::Handle<engine::Image> progress;
    engine::Handle<engine::Text> hint;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Text> closeCaption;

    void Awake() override;
    void OnDestroy() override;

    // Shows `ad` and reports to `session`; false while another ad is showing.
    bool Present(const services::FullScreenAd& ad, services::FullScreenSession session);
    bool IsShowing() const { return showing_; }
    // What an ad network's SDK is given to show its ads: this run's screen, when it has one.
    static services::FullScreenPresenter Presenter();
    // The close button: ends the ad; before the countdown ran out there is no reward.
    void Close();

private:
    engine::Routine play(services::FullScreenAd ad);
    void show_remaining(double remaining, double total);
    void show_rewarded();

    services::FullScreenSession session_;
    engine::RoutineId playing_ = 0;
    bool showing_ = false;
    std::optional<float> paused_time_scale_;
};
