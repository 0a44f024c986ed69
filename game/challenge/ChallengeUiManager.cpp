#include "game/challenge/ChallengeUiManager.h"

#include <fmt/format.h>

#include "engine/audio/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/challenge/ChallengeModeController.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/core/GameManager.h"
#include "game/core/InstanceSlot.h"
#include "game/core/PrefManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"

namespace {

const std::string kCoinSprite = "<sprite=\"ic_coin\" index=0>";
constexpr double kResultPanelDelay = 1.0;  // seconds from the end of the battle to its panel
constexpr double kPlacingGap = 0.15;       // seconds between two creatures of an advertisement's pair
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

void raise_dialog_state(bool showing) {
    if (ChallengeUiManager::OnChangeShowDialogState.listener_count() > 0)
        ChallengeUiManager::OnChangeShowDialogState.invoke(showing);
}

int current_level_number() {
    GameManager* profile = GameManager::instance.get();
    return (profile ? profile->GetLevel() : 0) + 1;
}

}  // namespace

// What the monster and warrior twins of buying differ in.
struct ChallengeUiManager::Family {
    CharacterType type;
    engine::Handle<engine::GameObject> ChallengeUiManager::*coin_face;
    engine::Handle<engine::GameObject> ChallengeUiManager::*ads_face;
    engine::Handle<engine::Text> ChallengeUiManager::*price_caption;
    int reward_count;
    void (*place)(ChallengeModeController&);  // a level-1 creature in the first empty cell
};

const ChallengeUiManager::Family& ChallengeUiManager::monsters() {
    static const Family family{CharacterType::Monster, &ChallengeUiManager::addMonsterBtnObj,
                               &ChallengeUiManager::addMonsterAdsBtnObj, &ChallengeUiManager::coinMonsterTxt,
                               Utility::RewardMonstersCount,
                               [](ChallengeModeController& board) { board.AddMonsterToScene(0, monster_type_enum::level_1); }};
    return family;
}

const ChallengeUiManager::Family& ChallengeUiManager::warriors() {
    static const Family family{CharacterType::Warrior, &ChallengeUiManager::addWarriorBtnObj,
                               &ChallengeUiManager::addWarriorAdsBtnObj, &ChallengeUiManager::coinWarriorTxt,
                               Utility::RewardWarriorsCount,
                               [](ChallengeModeController& board) { board.AddWarriorToScene(0, warrior_type_enum::level_1); }};
    return family;
}

// ---------------------------------------------------------------- creation and start-up

void ChallengeUiManager::Awake() {
    instance_slot::claim(Instance, *this);
    instance_slot::claim(ModeHud::instance, *this);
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
    if (Instance.get() == this) OnChangeShowDialogState.remove_all_listeners();  // the HUD is its one listener
    instance_slot::release(Instance, *this);
    instance_slot::release(ModeHud::instance, *this);
}

void ChallengeUiManager::OnApplicationPause(bool paused) {
    if (!paused) AdsManager::pauseGame = false;
}

void ChallengeUiManager::Vibrate() {
    GameManager* profile = GameManager::instance.get();
    if (profile && profile->get_vibration() == 1) engine::haptic_heavy_impact();
}

glm::vec2 ChallengeUiManager::canvas_point(const engine::GameObject& object) {
    const auto* rect = object.get_component<engine::RectTransform>();
    return rect ? rect->rect().center() : glm::vec2(0.0f);
}

// ---------------------------------------------------------------- coins and buttons

void ChallengeUiManager::UpdateUiInfluencedByCoin() {
    const ChallengeModeManager* manager = ChallengeModeManager::Instance.get();
    set_text(curCoinTxt, std::to_string(manager ? manager->CurCoin : 0));  // exact, never shortened
    ShowRewardWarriorOrNormalWarriorBtn();
    ShowRewardMonsterOrNormalMonsterBtn();
}

void ChallengeUiManager::ShowRewardMonsterOrNormalMonsterBtn() { show_face(monsters()); }
void ChallengeUiManager::ShowRewardWarriorOrNormalWarriorBtn() { show_face(warriors()); }

void ChallengeUiManager::show_face(const Family& family) {
    const ChallengeModeManager* manager = ChallengeModeManager::Instance.get();
    if (!manager) return;
    const int price = manager->PriceOf(family.type);
    const bool short_of_coins = manager->CurCoin < price;
    if (!short_of_coins) set_text(this->*family.price_caption, fmt::format("{0}{1}", kCoinSprite, price));
    set_shown(this->*family.coin_face, !short_of_coins);
    set_shown(this->*family.ads_face, short_of_coins);
}

void ChallengeUiManager::ReceiveCoinWithEffect(glm::vec2 startPos, int amount) {
    const engine::Handle<ChallengeUiManager> self = this;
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

void ChallengeUiManager::OnClickAddMonsterBtn() { buy_with_coins(monsters()); }
void ChallengeUiManager::OnClickAddWarriorBtn() { buy_with_coins(warriors()); }
void ChallengeUiManager::OnClickAddMonsterAdsBtn() { buy_with_ads(monsters()); }
void ChallengeUiManager::OnClickAddWarriorAdsBtn() { buy_with_ads(warriors()); }

void ChallengeUiManager::buy_with_coins(const Family& family) {
    Vibrate();
    ChallengeModeController* board = ChallengeModeController::Instance.get();
    ChallengeModeManager* manager = ChallengeModeManager::Instance.get();
    if (!board || !manager || !board->HasEmptyCarde()) return;
    play("deploy");
    if (!manager->IsEnoughCoinToUpgrade(family.type)) return;
    const int price = manager->PriceOf(family.type);
    family.place(*board);
    manager->SetCurCoin(manager->CurCoin - price);
    set_text(curCoinTxt, std::to_string(manager->CurCoin));
    manager->UpdateCoinNeedToUpgradeFor(family.type);
    set_text(this->*family.price_caption, fmt::format("{0}{1}", kCoinSprite, manager->PriceOf(family.type)));
    ShowRewardMonsterOrNormalMonsterBtn();
    ShowRewardWarriorOrNormalWarriorBtn();
}

void ChallengeUiManager::buy_with_ads(const Family& family) {
    Vibrate();
    ChallengeModeController* board = ChallengeModeController::Instance.get();
    if (!board || !board->HasEmptyCarde()) return;
    const engine::Handle<ChallengeUiManager> self = this;
    const Family* f = &family;
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowReward({}, [self, f] {
            if (self) self->start_routine(self->ClaimRewardRoutine(*f));
        });
}

engine::Routine ChallengeUiManager::ClaimRewardRoutine(const Family& family) {
    co_await engine::next_frame();
    co_await AddCreaturesRoutine(family, family.reward_count);
}

engine::Routine ChallengeUiManager::AddCreaturesRoutine(const Family& family, int amount) {
    for (int turn = 0; turn < amount; ++turn) {
        ChallengeModeController* board = ChallengeModeController::Instance.get();
        if (!board || !board->HasEmptyCarde()) continue;  // a full board drops the creature, without waiting
        play("deploy");
        family.place(*board);
        co_await engine::wait_seconds(kPlacingGap);
    }
}

// ---------------------------------------------------------------- the fight and its end

void ChallengeUiManager::OnClickFightBtn() {
    const ChallengeModeController* board = ChallengeModeController::Instance.get();
    if (!board || !board->CanRunGame || isStartedFight_) return;
    Vibrate();
    play("button");
    isStartedFight_ = true;
    for (auto* object : {&gameControlObj, &backBtnObj, &coinContainerObj, &cadre_mesh}) set_shown(*object, false);
    if (Players* players = Players::Instance.get()) players->choose_enemy_for_fight_start();
    if (Enemies* enemies = Enemies::Instance.get()) enemies->choose_player_for_fight_start();
}

void ChallengeUiManager::ShowWin() {
    ChallengeModeManager::CompleteChallengeAt(current_level_number());
    PrefManager::SetInt(Utility::WIN_BATTLE, PrefManager::GetInt(Utility::WIN_BATTLE, 0) + 1);
    const ChallengeModeManager* manager = ChallengeModeManager::Instance.get();
    if (GameManager* profile = GameManager::instance.get(); profile && manager)
        profile->setcoin(profile->getcoin() + manager->RewardCoin);
    ChallengeModeManager::HasPrize = true;
    if (confetti) confetti->play();
    play("win");
    start_routine(show_panel_after(winPanelObj, kResultPanelDelay));
}

void ChallengeUiManager::ShowLose() {
    play("lose");
    start_routine(show_panel_after(losePanelObj, kResultPanelDelay));
}

engine::Routine ChallengeUiManager::show_panel_after(engine::Handle<engine::GameObject> panel, double seconds) {
    co_await engine::wait_seconds(seconds);
    set_shown(panel, true);
    set_shown(ingameObj, false);
    raise_dialog_state(false);
}

// ---------------------------------------------------------------- leaving

void ChallengeUiManager::OnClickBackBtn() {
    if (leaving_) return;
    leaving_ = true;
    play("button");
    Utility::CurGameMode = Utility::GameMode::Main;
    LoadSceneRoutine(Utility::MainSceneName);
}

void ChallengeUiManager::OnClickContinueLoseBtn() { OnClickBackBtn(); }

void ChallengeUiManager::OnClickRetryBtn() {
    if (leaving_) return;
    leaving_ = true;
    play("button");
    Utility::CurGameMode = Utility::GameMode::Challenge;
    LoadSceneRoutine(Utility::ChallengeSceneName);
}

void ChallengeUiManager::OnClickSettingBtn() {
    Vibrate();
    panels_.open(setting_panel);
    play("button");
}

void ChallengeUiManager::LoadSceneRoutine(const std::string& sceneName) { start_routine(load_scene(sceneName)); }

engine::Routine ChallengeUiManager::load_scene(std::string sceneName) {
    set_shown(loadingPanel, true);
    raise_dialog_state(true);
    const auto load = engine::Engine::current().load_scene_async(sceneName);
    while (!load->is_done) co_await engine::next_frame();
    // Normally this scene, the HUD with it, is gone by now and the routine never gets here.
    set_shown(loadingPanel, false);
    raise_dialog_state(false);
}
