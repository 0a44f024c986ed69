/*
 * Runs the win panel from the sweeping arrow to the return to the main scene. Start reads the
 * prize and builds the bar, then each frame's Sweep moves the arrow and stores the multiplier
 * under it. Claiming freezes that multiplier and pays the extra coins only from the
 * advertisement's reward callback, while declining adds no coins. Both paths set leaving_ before
 * starting leave_after, so the panel is left once.
 */
#include "game/challenge/ChallengeWinPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/routine/ShowAfter.h"
#include "game/ads/AdsManager.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/challenge/ChallengeUiManager.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"

namespace {

// In seconds.
constexpr double kStepSeconds = 0.5;  // from a button to the advertisement, and from the reward to the load

void play(const std::string& sound) {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->Play(sound);
}

}  // namespace

std::vector<MultiplierBar::Zone> ChallengeWinPanel::ChallengeZones() {
    return {{-200, -120, 2}, {-120, -40, 3}, {-40, 40, 5}, {40, 120, 4}, {120, 200, 2, true}};
}

int ChallengeWinPanel::MultiplierAt(float x) {
    // The bar here serves lookups only and is never swept, so its speed is zero.
    static const MultiplierBar bar(ChallengeZones(), -200.0f, 200.0f, 0.0f);
    return bar.multiplier_at(x).value_or(0);
}

void ChallengeWinPanel::OnEnable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->RequestNative();
}

void ChallengeWinPanel::Start() {
    const ChallengeModeManager* manager = ChallengeModeManager::Instance.get();
    totalEarningCoin = manager ? manager->RewardCoin : 0;
    if (coinTxt) coinTxt->text = "+" + Utility::CoinAmountToString(totalEarningCoin);
    direction = {1.0f, 0.0f};
    // Built here rather than in the constructor because the scene may set the turning points and
    // speed.
    bar_.emplace(ChallengeZones(), arrowMinPosX, arrowMaxPosX, speedArrow);
    bar_->start_right();
    Sweep(0.0f);  // the multiplied prize shows from the panel's first frame, not only after the first sweep
    start_routine(engine::show_after(noThanksBtn, NoThanksDelay));
}

void ChallengeWinPanel::Update() {
    if (active) Sweep(engine::Engine::current().time().delta_time());
}

void ChallengeWinPanel::Sweep(float dt) {
    if (!arrowRectTransform || !bar_) return;
    glm::vec2& at = arrowRectTransform->anchored_position;
    at.x = bar_->sweep(at.x, dt);
    direction = {bar_->moving_right() ? 1.0f : -1.0f, 0.0f};
    // Between the zones' end and the turning point, say at x = 215, there is no value, so multi
    // and its text stay as they were.
    if (const std::optional<int> m = bar_->multiplier_at(at.x)) {
        multi = *m;
        if (coinMultiTxt) coinMultiTxt->text = Utility::CoinAmountToString(totalEarningCoin * multi);
    }
}

void ChallengeWinPanel::OnClickClaimBtn() {
    if (asking_ || leaving_) return;
    active = false;  // the multiplier under the arrow is the offer
    asking_ = true;
    play("button");
    start_routine(claim());
}

engine::Routine ChallengeWinPanel::claim() {
    co_await engine::wait_seconds(kStepSeconds);
    // Cleared before the request, so a new claim is possible if no reward comes; the arrow stays
    // stopped, and the offer with it.
    asking_ = false;
    AdsManager* ads = AdsManager::Instance();
    // No-thanks can be pressed during the wait, and then no advertisement is asked for.
    if (!ads || leaving_) co_return;
    const engine::Handle<ChallengeWinPanel> self = this;
    // Without an advertisement the facade says so; the panel stays, ready for another try or a no-thanks.
    ads->ShowReward({}, [self] {
        // The reward arrives later, when the panel may be gone or already declined; checking
        // leaving_ also keeps a second callback from paying again.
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
    // asking_ is not tested, so declining during a claim's wait wins over the claim.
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
