/*
 * Runs the challenge scene's HUD: the coin display, the buy buttons, the start of the fight, the
 * result panels and the ways out. Purchases go through the two BuyButtons, and the display is
 * refreshed afterwards from the run's manager. Work that finishes later, such as flying coins or
 * an ad reward, holds a handle to the HUD and checks it before use. A win is recorded at once,
 * while its panel follows after a delay.
 */
#include "game/challenge/ChallengeUiManager.h"

#include <fmt/format.h>

#include "engine/audio/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/challenge/ChallengeModeController.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/core/CreatureFamily.h"
#include "game/core/GameManager.h"
#include "game/core/InstanceSlot.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"

namespace {

constexpr double kResultPanelDelay = 1.0;  // seconds from the end of the battle to its panel
constexpr int kFlyingCoins = 5;

void play(const std::string& sound) {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->Play(sound);
}

void set_shown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->set_active(shown);
}

void set_text(const engine::Handle<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

int current_level_number() {
    GameManager* profile = GameManager::instance.get();
    // GetLevel is zero-based, while the challenge table and completion flags use level numbers:
    // index 5 is level 6.
    return (profile ? profile->GetLevel() : 0) + 1;
}

}  // namespace

// ---------------------------------------------------------------- creation and start-up

void ChallengeUiManager::Awake() {
    instance_slot::claim(Instance, *this);
    instance_slot::claim(ModeHud::instance, *this);
    // The listener holds a handle rather than a bare this, so a call after the HUD is gone does
    // nothing.
    const engine::Handle<ChallengeUiManager> self = this;
    OnChangeShowDialogState.add_listener([self](bool showing) {
        if (self) self->ChangeShowDialogState(showing);
    });
    if (AdsManager* ads = AdsManager::Instance()) ads->RequestReward();
    set_text(rewardMonstersCountTxt, fmt::format("+{0}", Utility::RewardMonstersCount));
    set_text(rewardWarriorsCountTxt, fmt::format("+{0}", Utility::RewardWarriorsCount));
}

void ChallengeUiManager::Start() { UpdateUiInfluencedByCoin(); }

void ChallengeUiManager::OnDestroy() {
    // Checked before the releases below, while Instance still tells whether this is the current
    // HUD. A duplicate being destroyed must not remove the current HUD's listener.
    if (Instance.get() == this) OnChangeShowDialogState.remove_all_listeners();  // the HUD is its one listener
    instance_slot::release(Instance, *this);
    instance_slot::release(ModeHud::instance, *this);
}

void ChallengeUiManager::OnApplicationPause(bool paused) {
    // Only the return from a pause clears the flag; going into one changes nothing here.
    if (!paused) AdsManager::pauseGame = false;
}

void ChallengeUiManager::Vibrate() {
    GameManager* profile = GameManager::instance.get();
    if (profile && profile->get_vibration() == 1) engine::haptic_heavy_impact();
}

glm::vec2 ChallengeUiManager::canvas_point(const engine::GameObject& object) {
    const auto* rect = object.get_component<engine::RectTransform>();
    // An object without a RectTransform yields the point (0, 0).
    return rect ? rect->rect().center() : glm::vec2(0.0f);
}

// ---------------------------------------------------------------- coins and buttons

void ChallengeUiManager::UpdateUiInfluencedByCoin() {
    const ChallengeModeManager* manager = ChallengeModeManager::Instance.get();
    set_text(curCoinTxt, std::to_string(manager ? manager->CurCoin : 0));  // exact, never shortened
    ShowRewardWarriorOrNormalWarriorBtn();
    ShowRewardMonsterOrNormalMonsterBtn();
}

void ChallengeUiManager::ShowRewardMonsterOrNormalMonsterBtn() { show_face(monster_button_); }
void ChallengeUiManager::ShowRewardWarriorOrNormalWarriorBtn() { show_face(warrior_button_); }

void ChallengeUiManager::show_face(BuyButton& button) {
    // Without a manager there is no balance or price to judge by, so the button keeps its present
    // face.
    if (ChallengeModeManager::Instance) button.show_face();
}

BuyButton& ChallengeUiManager::buy_button(CharacterType family) {
    return family == CharacterType::Monster ? monster_button_ : warrior_button_;
}

void ChallengeUiManager::ReceiveCoinWithEffect(glm::vec2 startPos, int amount) {
    const engine::Handle<ChallengeUiManager> self = this;
    // The coins are credited when this callback runs, not when the method is called. It looks up
    // the manager at that moment, so the credit does not depend on the HUD still existing. A gain
    // does not count as spending, since SetCurCoin only counts a falling balance.
    const auto landed = [self, amount] {
        if (ChallengeModeManager* manager = ChallengeModeManager::Instance.get())
            manager->SetCurCoin(manager->CurCoin + amount);
        if (self) self->UpdateUiInfluencedByCoin();
        play("coin");
    };
    if (CoinGeneration* coins = coinGeneration.get())
        coins->AddCoins(startPos, kFlyingCoins, landed);
    else
        landed();
}

// ---------------------------------------------------------------- buying

void ChallengeUiManager::OnClickAddMonsterBtn() { buy_with_coins(monster_button_); }
void ChallengeUiManager::OnClickAddWarriorBtn() { buy_with_coins(warrior_button_); }
void ChallengeUiManager::OnClickAddMonsterAdsBtn() { buy_with_ads(monster_button_); }
void ChallengeUiManager::OnClickAddWarriorAdsBtn() { buy_with_ads(warrior_button_); }

void ChallengeUiManager::buy_with_coins(BuyButton& button) {
    Vibrate();
    if (!ChallengeModeManager::Instance) return;
    // Room is checked before buy, so a full board only shakes the button and no purchase is
    // attempted.
    if (!button.board_has_room()) return button.shake();
    if (!button.buy()) return;
    set_text(curCoinTxt, std::to_string(wallet_.coins()));
    // Both buttons draw on one balance, so buying either creature can change what the other should
    // show.
    ShowRewardMonsterOrNormalMonsterBtn();
    ShowRewardWarriorOrNormalWarriorBtn();
}

void ChallengeUiManager::buy_with_ads(BuyButton& button) {
    Vibrate();
    if (!button.board_has_room()) return button.shake();
    // The reward may come after this HUD is gone: the callback holds a handle, not the button.
    const engine::Handle<ChallengeUiManager> self = this;
    // Copied by value, because the button belongs to the HUD and the callback may outlive both.
    const CharacterType family = button.family();
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowReward({}, [self, family] {
            if (self) self->start_routine(self->ClaimRewardRoutine(family));
        });
}

engine::Routine ChallengeUiManager::ClaimRewardRoutine(CharacterType family) {
    // Placing starts a frame after the reward callback.
    co_await engine::next_frame();
    // The number of free creatures is a constant of the family's traits type.
    const int amount = with_family(family, [](auto traits) { return decltype(traits)::reward_count; });
    co_await buy_button(family).place_free(amount, {});
}

// ---------------------------------------------------------------- the fight and its end

void ChallengeUiManager::OnClickFightBtn() {
    const ChallengeModeController* board = ChallengeModeController::Instance.get();
    // A board that is already heading back to the main scene has CanRunGame cleared, so it cannot
    // start a fight. isStartedFight_ makes further presses do nothing.
    if (!board || !board->CanRunGame || isStartedFight_) return;
    Vibrate();
    play("button");
    play("fight");
    isStartedFight_ = true;
    // The controls are hidden before either side picks its targets; set_shown skips objects that
    // are not set.
    for (auto* object : {&gameControlObj, &backBtnObj, &coinContainerObj, &btn_setting, &cadre_mesh}) set_shown(*object, false);
    if (Players* players = Players::Instance.get()) players->choose_enemy_for_fight_start();
    if (Enemies* enemies = Enemies::Instance.get()) enemies->choose_player_for_fight_start();
}

void ChallengeUiManager::ShowWin() {
    // Recorded before the panel's delay, so leaving during that second does not lose the
    // completion.
    ChallengeModeManager::CompleteChallengeAt(current_level_number());
    const ChallengeModeManager* manager = ChallengeModeManager::Instance.get();
    // The prize is added to the main coins, not the run's: with 500 in the profile and a
    // RewardCoin of 200, the profile holds 700.
    if (GameManager* profile = GameManager::instance.get(); profile && manager)
        profile->setcoin(profile->getcoin() + manager->RewardCoin);
    ChallengeModeManager::HasPrize = true;
    results_.celebrate();
    start_routine(show_panel_after(winPanelObj, kResultPanelDelay));
}

void ChallengeUiManager::ShowLose() {
    play("lose");
    start_routine(show_panel_after(losePanelObj, kResultPanelDelay));
}

// The panel handle is taken by value so that the routine keeps its own copy across the wait.
engine::Routine ChallengeUiManager::show_panel_after(engine::Handle<engine::GameObject> panel, double seconds) {
    co_await engine::wait_seconds(seconds);
    results_.reveal(panel);
}

// ---------------------------------------------------------------- leaving

void ChallengeUiManager::OnClickBackBtn() { leave_to(Utility::GameMode::Main, Utility::MainSceneName); }

void ChallengeUiManager::OnClickContinueLoseBtn() { OnClickBackBtn(); }

// Reloading the scene brings a new manager, so coins and prices return to their starting values.
void ChallengeUiManager::OnClickRetryBtn() { leave_to(Utility::GameMode::Challenge, Utility::ChallengeSceneName); }

void ChallengeUiManager::leave_to(Utility::GameMode mode, const std::string& scene) {
    if (leaving_) return;  // one way out per run, however many presses arrive
    leaving_ = true;
    play("button");
    // Set before the load begins, so the next scene wakes with its mode already in place.
    Utility::CurGameMode = mode;
    LoadSceneRoutine(scene);
}

void ChallengeUiManager::OnClickSettingBtn() {
    Vibrate();
    panels_.open(setting_panel);
    play("button");
}

// Starts the load as a routine and returns at once. The guard against a second load is in
// leave_to, not here.
void ChallengeUiManager::LoadSceneRoutine(const std::string& sceneName) { start_routine(loading_.load(sceneName)); }
