#include "game/challenge/ChallengeWinPanel.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/challenge/ChallengeUiManager.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"

namespace {

constexpr double kStepSeconds = 0.5;  // from a button to the advertisement, and from the reward to the load

void play(const std::string& sound) {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->Play(sound);
}

}  // namespace

int ChallengeWinPanel::MultiplierAt(float x) {
    if (x < -200.0f || x > 200.0f) return 0;
    if (x < -120.0f) return 2;
    if (x < -40.0f) return 3;
    if (x < 40.0f) return 5;
    if (x < 120.0f) return 4;
    return 2;
}

void ChallengeWinPanel::OnEnable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->RequestNative();
}

void ChallengeWinPanel::Start() {
    const ChallengeModeManager* manager = ChallengeModeManager::Instance.get();
    totalEarningCoin = manager ? manager->RewardCoin : 0;
    if (coinTxt) coinTxt->text = "+" + Utility::CoinAmountToString(totalEarningCoin);
    direction = {1.0f, 0.0f};
    start_routine(show_no_thanks());
}

engine::Routine ChallengeWinPanel::show_no_thanks() {
    co_await engine::wait_seconds(NoThanksDelay);
    if (noThanksBtn) noThanksBtn->set_active(true);
}

void ChallengeWinPanel::Update() {
    if (active) Sweep(engine::Engine::current().time().delta_time());
}

void ChallengeWinPanel::Sweep(float dt) {
    if (!arrowRectTransform) return;
    glm::vec2& at = arrowRectTransform->anchored_position;
    const float step = speedArrow * dt;
    const float x = direction.x > 0.0f ? at.x + step : at.x - step;
    if (x >= arrowMaxPosX)
        direction = {-1.0f, 0.0f};
    else if (x <= arrowMinPosX)
        direction = {1.0f, 0.0f};
    at.x = std::clamp(x, arrowMinPosX, arrowMaxPosX);
    if (const int m = MultiplierAt(at.x); m > 0) {
        multi = m;
        if (coinMultiTxt) coinMultiTxt->text = Utility::CoinAmountToString(totalEarningCoin * m);
    }
}

void ChallengeWinPanel::OnClickClaimBtn() {
    if (leaving_) return;
    active = false;  // the multiplier under the arrow is the offer
    play("button");
    start_routine(claim());
}

engine::Routine ChallengeWinPanel::claim() {
    co_await engine::wait_seconds(kStepSeconds);
    AdsManager* ads = AdsManager::Instance();
    if (!ads || leaving_) co_return;
    const engine::Handle<ChallengeWinPanel> self = this;
    // Without an advertisement the facade says so; the panel stays, ready for another try or a no-thanks.
    ads->ShowReward({}, [self] {
        if (!self || self->leaving_) return;
        self->leaving_ = true;
        Utility::CurGameMode = Utility::GameMode::Main;
        if (GameManager* profile = GameManager::instance.get()) {
            profile->RewardCoinInChallengeMode = self->multi * self->totalEarningCoin;
            // The base prize is in the balance since the win: only the rest is added.
            profile->setcoin(profile->getcoin() + self->totalEarningCoin * (self->multi - 1));
        }
        self->start_routine(self->leave_after(kStepSeconds));
    });
}

void ChallengeWinPanel::OnClickNoThanksBtn() {
    if (leaving_) return;
    leaving_ = true;
    active = false;
    play("button");
    Utility::CurGameMode = Utility::GameMode::Main;
    if (GameManager* profile = GameManager::instance.get()) profile->RewardCoinInChallengeMode = totalEarningCoin;
    start_routine(leave_after(kStepSeconds));
}

engine::Routine ChallengeWinPanel::leave_after(double seconds) {
    co_await engine::wait_seconds(seconds);
    if (ChallengeUiManager* hud = ChallengeUiManager::Instance.get()) hud->LoadSceneRoutine(Utility::MainSceneName);
}
