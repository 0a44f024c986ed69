#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/MultiplierBar.h"

// The won challenge's panel: the prize (already in the main coins), an arrow sweeping
// over multiplier zones, a claim of the multiplied prize for a rewarded advertisement,
// and a no-thanks offered after a moment. Either way leads back to the main scene.
class ChallengeWinPanel : public engine::Behaviour {
public:
    // Wired by the scene.
    engine::Handle<engine::RectTransform> arrowRectTransform;
    float speedArrow = 400.0f;  // UI units per second
    float arrowMinPosX = -230.0f, arrowMaxPosX = 230.0f;  // beyond the zones the multiplier keeps its last value
    engine::Handle<engine::GameObject> noThanksBtn, claimBtn;
    engine::Handle<engine::Text> coinTxt, coinMultiTxt;

    glm::vec2 direction{1.0f, 0.0f};
    bool active = true;
    int multi = 1;
    int totalEarningCoin = 0;

    static constexpr double NoThanksDelay = 1.5;

    // The challenge's zones over -200 ... 200, whatever the arrow's turning points.
    static std::vector<MultiplierBar::Zone> ChallengeZones();
    // The multiplier over arrow position x; 0 outside every zone (the last one stays).
    static int MultiplierAt(float x);

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void OnClickClaimBtn();
    void OnClickNoThanksBtn();
    // One frame of the sweep, `dt` seconds long.
    void Sweep(float dt);

private:
    engine::Routine claim();
    engine::Routine leave_after(double seconds);
    std::optional<MultiplierBar> bar_;  // made from the scene's settings when the panel starts
    bool asking_ = false;   // between a claim press and its advertisement
    bool leaving_ = false;  // paid or declined: the main scene is on its way
};
