#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/MultiplierBar.h"

// The offer on both result screens: an arrow sweeps over the multiplier zones and the
// caption shows the base reward times the zone under it. Claiming pays that after a
// rewarded ad and reloads the level; no thanks reloads without it. Both send the
// level-end analytics. One per result screen; it starts when its screen first shows.
class SpinPrize : public engine::Behaviour {
public:
    static constexpr double NoThanksDelaySeconds = 1.5;
    static constexpr double AdDelaySeconds = 0.5;
    static constexpr double ReloadDelaySeconds = 1.5;

    // Wired by the scene.
    engine::Handle<engine::RectTransform> arrow;  // only its x moves
    engine::Handle<engine::GameObject> no_thanks_btn;
    engine::Handle<engine::RectTransform> btn_claim;  // the coins fly from here
    float speed_arrow = 600.0f;
    float min_dist_arrow = -250.0f;
    float max_dist_arrow = 250.0f;
    engine::Handle<engine::Text> coin_text;

    bool active = true;
    int total_earning = 0;
    int multi = 0;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void button_Claim();
    void button_NoThanks();

    bool moving_right() const { return !bar_ || bar_->moving_right(); }

private:
    engine::Routine WaitRewardAds();
    engine::Routine LoadNewLevel();
    void arrow_spin();
    void multi_number_spin();
    void claim_reward();
    static std::string screen();
    // The number of the level just played: the stored index has already moved on after a win.
    static int played_level();

    std::optional<MultiplierBar> bar_;
    bool asking_ = false;   // between a claim press and its ad request
    bool leaving_ = false;  // paid or declined: the reload is on its way
};
