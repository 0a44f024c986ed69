#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"

// The treasure box on the HUD: a large coin amount for a rewarded ad, flown in like
// every reward. The remote configuration's "qor_reward_ad_button" chooses its mode:
// 1 a fixed amount, 2 the same with the box shaking after 10 s, any other value five
// times the larger creature price, never below the fixed amount.
class BoxRewardCoin : public engine::Behaviour {
public:
    static constexpr int PriceMultiple = 5;
    static constexpr float ShakeAfterSeconds = 10.0f;

    // Wired by the scene.
    engine::Handle<engine::Text> txtRewardCoin;
    engine::Handle<engine::Animator> animator;  // its "box_reward" state shakes the box

    int countCoinReward = 0;
    std::string txtCoinReward;
    float time = 0.0f;

    void Update() override { SetCoinReward(PriceMultiple); }

    void SetCoinReward(int index);
    void Move();
    void OnClickBox();

    // 14000 -> "14K", 2500000 -> "2M": thousands below a million, millions from there, cut.
    static std::string Caption(int amount);

private:
    void claim_reward();
};
