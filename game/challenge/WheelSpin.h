#pragma once
#include <array>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"

// The coin wheel that opens every challenge run: six amounts from the challenge's
// row, one free spin, re-spins for a rewarded advertisement, and the claim that
// makes the result both the run's challenge coins and its prize.
class WheelSpin : public engine::Behaviour {
public:
    static constexpr int RewardsCount = 6;
    using Rewards = std::array<int, RewardsCount>;
    // Challenge level -> the six amounts, in the order of the wheel's labels.
    static const std::map<int, Rewards>& rewardByLevels();

    // Wired by the scene.
    engine::Handle<engine::Animator> wheelBgSkeleton;  // plays "idle" and "open"
    engine::Handle<engine::GameObject> wheelObj;       // turns about the screen axis
    engine::Handle<engine::Button> turnBtn, turnAdsBtn, claimBtn;
    float offsetRotation = 0.0f;  // degrees taken off the wheel's angle before the result is read
    engine::Handle<engine::GameObject> coinEffectStartPosTransform;
    std::array<engine::Handle<engine::Text>, RewardsCount> rewardObjs;  // the labels, in slot order

    int rewardIndex = -1;  // slot of the last finished spin; -1 while none
    Rewards curRewards{};
    bool isSpinning = false;
    bool isShowingEffect = false;
    float spinSpeed = 0.0f;  // the wheel turns 100 degrees per second per unit
    float rotation = 0.0f;   // degrees, accumulated

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnClickTurnBtn();
    void OnClickTurnAdsBtn();
    void OnClickClaimBtn();
    void StartSpin();
    void ShowReward();

    // The slot under the pointer for a wheel stopped at `r` degrees (offset already taken off).
    static int SlotAt(float r);
    // One frame of the turning wheel, `dt` seconds long.
    void Spin(float dt);

private:
    void AddListeners();
    void stop_pulse();
};
