/*
 * Spins the prize wheel, reads the slot it stops on and hands that slot's amount to the run. Awake
 * picks the row of amounts before Start writes the labels. StartSpin sets a random speed, Update
 * runs Spin down to zero, and the following Update calls ShowReward, which offers a claim or
 * another spin. rewardIndex and isShowingEffect carry this state: -1 means no result, and the flag
 * keeps ShowReward from repeating each frame.
 */
#include "game/challenge/WheelSpin.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/ads/AdsManager.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/challenge/ChallengeUiManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameRandom.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"

namespace {

// Braking as Spin does, the slowest start turns the wheel about 1100 degrees and the fastest about
// 4070.
constexpr float kMinSpeed = 5.0f, kMaxSpeed = 12.0f;
constexpr float kDegreesPerSpeed = 100.0f;
constexpr float kPulseScale = 1.1f, kPulseSeconds = 0.4f;

void play(const std::string& sound) {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->Play(sound);
}

// Switches the button's whole object on or off; an unwired button is ignored.
void set_shown(const engine::Handle<engine::Button>& button, bool shown) {
    if (button) button->game_object().set_active(shown);
}

}  // namespace

const std::map<int, WheelSpin::Rewards>& WheelSpin::rewardByLevels() {
    static const std::map<int, Rewards> table{
        {6, {16000, 14000, 10000, 8000, 12000, 6000}},
        {13, {50000, 40000, 20000, 15000, 30000, 10000}},
        {20, {120000, 100000, 50000, 40000, 80000, 30000}},
        {30, {250000, 200000, 110000, 90000, 150000, 70000}},
        {44, {500000, 400000, 200000, 160000, 300000, 120000}},
        {55, {1000000, 850000, 500000, 400000, 700000, 300000}},
    };
    return table;
}

void WheelSpin::Awake() {
    GameManager* profile = GameManager::instance.get();
    // The stored level counts from zero: a stored 5 is looked up as challenge level 6.
    const int level = (profile ? profile->GetLevel() : 0) + 1;
    // The scene opens only on a challenge level; any other leaves the wheel at zero.
    if (auto row = rewardByLevels().find(level); row != rewardByLevels().end()) curRewards = row->second;
    set_shown(turnAdsBtn, false);
    set_shown(claimBtn, false);
    if (wheelBgSkeleton) wheelBgSkeleton->play("idle");
    AddListeners();
}

void WheelSpin::AddListeners() {
    const engine::Handle<WheelSpin> self = this;
    const auto bind = [&self](const engine::Handle<engine::Button>& button, void (WheelSpin::*action)()) {
        if (button)
            button->on_click.add_listener([self, action] {
                // Checked at the click, since a button can outlive the wheel.
                if (self) (self.get()->*action)();
            });
    };
    bind(turnBtn, &WheelSpin::OnClickTurnBtn);
    bind(turnAdsBtn, &WheelSpin::OnClickTurnAdsBtn);
    bind(claimBtn, &WheelSpin::OnClickClaimBtn);
}

void WheelSpin::Start() {
    for (int i = 0; i < RewardsCount; ++i)
        if (rewardObjs[i]) rewardObjs[i]->text = "+" + Utility::CoinAmountToString(curRewards[i]);
}

void WheelSpin::Update() {
    if (isSpinning) {
        Spin(engine::Engine::current().time().delta_time());
        // The result waits for the next frame, so Spin and ShowReward never run in the same
        // Update.
        return;
    }
    if (rewardIndex != -1 && !isShowingEffect) ShowReward();
}

void WheelSpin::Spin(float dt) {
    // Braking is strong down to speed 2, then gentle: from 12 it takes about 5 seconds to reach 2
    // and 5.7 more to stop, which gives the wheel its slow finish.
    spinSpeed -= dt * (spinSpeed > 2.0f ? 2.0f : 0.35f);
    rotation += dt * spinSpeed * kDegreesPerSpeed;
    if (wheelObj) wheelObj->transform.set_local_rotation(glm::angleAxis(glm::radians(-rotation), glm::vec3(0.0f, 0.0f, 1.0f)));
    if (spinSpeed > 0.0f) return;
    spinSpeed = 0.0f;
    isSpinning = false;
    float r = rotation - offsetRotation;
    // A negative angle would give an index past the last slot: -70 would read as 6, while 290
    // reads as slot 1.
    if (r <= 0.0f) r += 360.0f;
    rotation = r;  // the wheel's picture stays; the next spin goes on from here
    rewardIndex = SlotAt(r);
}

int WheelSpin::SlotAt(float r) {
    // Slots pass the pointer in falling order, 60 degrees each: at 130 degrees two whole sectors
    // have gone by, so the slot is 5 - 2 = 3, worth 8000 in the level 6 row. Needs r to be
    // non-negative.
    return RewardsCount - 1 - static_cast<int>(std::fmod(r, 360.0f) / 60.0f);
}

void WheelSpin::OnClickTurnBtn() {
    play("button");
    StartSpin();
}

void WheelSpin::StartSpin() {
    if (wheelBgSkeleton) wheelBgSkeleton->play("idle");
    set_shown(turnBtn, false);  // the free spin is used up for this run
    // Must come before rewardIndex is reset, because it finds the pulsing label through it.
    stop_pulse();
    isSpinning = true;
    isShowingEffect = false;
    rewardIndex = -1;
    spinSpeed = GameRandom::Range(kMinSpeed, kMaxSpeed);
}

void WheelSpin::stop_pulse() {
    if (rewardIndex < 0 || !rewardObjs[rewardIndex]) return;
    engine::GameObject& label = rewardObjs[rewardIndex]->game_object();
    engine::Engine::current().tweens().kill_target(&label);
    // The killed tween may leave the label at any size up to 1.1, so full size is restored by
    // hand.
    label.transform.set_local_scale(glm::vec3(1.0f));
}

void WheelSpin::ShowReward() {
    set_shown(turnAdsBtn, true);
    set_shown(claimBtn, true);
    isShowingEffect = true;
    if (wheelBgSkeleton) wheelBgSkeleton->play("open");
    // Loops without end; stop_pulse ends it when the next spin starts.
    if (rewardObjs[rewardIndex])
        engine::tween::scale(rewardObjs[rewardIndex]->game_object(), kPulseScale, kPulseSeconds)
            .set_loops(-1, engine::LoopType::Yoyo);
}

void WheelSpin::OnClickTurnAdsBtn() {
    play("button");
    const engine::Handle<WheelSpin> self = this;
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowReward({}, [self] {
            // The buttons are hidden only once the reward is granted, so without one the present
            // result can still be claimed.
            if (!self) return;
            set_shown(self->turnAdsBtn, false);
            set_shown(self->claimBtn, false);
            self->StartSpin();
        });
}

void WheelSpin::OnClickClaimBtn() {
    // Without a finished spin there is no slot to index.
    if (rewardIndex < 0 || isSpinning) return;
    play("button");
    const int amount = curRewards[rewardIndex];
    if (ChallengeUiManager* hud = ChallengeUiManager::Instance.get()) {
        const glm::vec2 from = coinEffectStartPosTransform ? ChallengeUiManager::canvas_point(*coinEffectStartPosTransform)
                                                           : glm::vec2(0.0f);
        hud->ReceiveCoinWithEffect(from, amount);
    }
    if (ChallengeModeManager* manager = ChallengeModeManager::Instance.get()) manager->SetRewardCoin(amount);
    game_object().set_active(false);  // the wheel is done for this run
}
