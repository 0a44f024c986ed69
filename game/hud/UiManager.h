#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEffect.h"
#include "game/core/ModeHud.h"
#include "game/hud/BuyButton.h"
#include "game/hud/CoinGeneration.h"
#include "game/hud/FlyingCurrency.h"
#include "game/hud/LevelAnalytics.h"
#include "game/hud/LevelLedger.h"
#include "game/hud/LoadingCover.h"
#include "game/hud/MainBoardPlacer.h"
#include "game/hud/MainCoinWallet.h"
#include "game/hud/DialogOffer.h"
#include "game/hud/PanelGate.h"
#include "game/hud/ResultScreens.h"
#include "game/hud/Tutorials.h"

// The main scene's head-up display and level controller: starts the level, buys
// creatures, starts the fight, keeps the level's ledger, shows the result screens and
// leaves the level. One per load of the main scene. It is the hub of its pieces: the
// two buy buttons (over the main coins and the main board), the level's ledger and its
// analytics, the result screens and the loading cover; the operations keep the
// design's names and hand the work on.
class UiManager : public engine::Behaviour, public ModeHud {
    // First of all: totalCoinInLevelWithoutReward below refers into it.
    LevelLedger ledger_;

public:
    static inline const std::string EmptyBoardMessage = "Put a creature on the board to fight";
    static inline engine::Handle<UiManager> instance;
    // Raised with true when a full-screen panel opens, false when it closes.
    static inline engine::Signal<bool> OnChangeShowDialogState;

    // Wired by the scene.
    engine::Handle<engine::Text> level_nbr_txt;
    engine::Handle<engine::Text> txt_mmoney;
    engine::Handle<engine::Text> txt_gem;
    engine::Handle<engine::Text> txtRewardCoin;
    engine::Handle<engine::GameObject> ingame;
    engine::Handle<engine::GameObject> winpanel;
    engine::Handle<engine::GameObject> lose_panel;
    engine::Handle<engine::Text> txt_earning_win;
    engine::Handle<engine::Text> txt_earning_lose;
    engine::Handle<engine::ParticleEffect> confetti;
    // Hidden when the fight starts; the ones a scene leaves empty are skipped.
    engine::Handle<engine::GameObject> game_control, btn_cadre, btn_setting, gemContainerObj, rewardContainerObj,
        levelContainerObj, dailyTaskBtnObj;
    engine::Handle<engine::Button> challengeBtn, summonBtn, fightBtn;
    engine::Handle<engine::GameObject> cadre_mesh;
    engine::Handle<engine::GameObject> loadingPanel;
    // The two buy buttons: the coin face and the advertisement face of each family.
    engine::Handle<engine::GameObject> btn_warrior_, btn_monster_, btn_warrior_ads, btn_monster_ads;
    engine::Handle<engine::Text> txt_coin_warrior, txt_coin_monster;
    engine::Handle<engine::Text> rewardWarriorsCountTxt, rewardMonstersCountTxt;
    engine::Handle<engine::GameObject> shop_card;
    // The panels around the board: the card collection with its two lists and tab lines,
    // the gem shop and the daily tasks.
    engine::Handle<engine::GameObject> card_panel, scroll_monster, scroll_warrior, line_monster, line_warrior, shop_gem,
        dailyTaskPanelObj;
    // Health and damage of each creature level (position L - 1), shown on the cards and the reveal panels.
    std::vector<int> listHealthMonster, listDamgeMonster, listHealthWarrior, listDamgeWarrior;
    // Flying coins and gems, and where the challenge prize flies in from.
    engine::Handle<CoinGeneration> coinGeneration, gemGeneration;
    engine::Handle<engine::RectTransform> centerScreenRectransform;
    // The settings, the two reveal panels of a new creature level, the no-ad notice.
    engine::Handle<engine::GameObject> setting_panel, new_character_monster_panel, new_character_warrior_panel,
        unavailableAdsObj;
    // The hot rewards: one per family, in place of its buy button for 10 s, with a draining ring.
    engine::Handle<engine::Button> hotRewardWarriorBtn, hotRewardMonsterBtn;
    engine::Handle<engine::Text> hotRewardWarriorsCountTxt, hotRewardMonstersCountTxt;
    engine::Handle<engine::Image> hotRewardWarriorDurationImg, hotRewardMonsterDurationImg;
    static inline const std::string EffectHotRewardWarriorButtonTweenId = "EffectHotRewardWarriorButtonTweenId";
    static inline const std::string EffectHotRewardMonsterButtonTweenId = "EffectHotRewardMonsterButtonTweenId";
    bool HasHotRewardShown = false;

    // The tutorials: the dimming layer with the tutorial buy buttons and the challenge
    // pointer, the hand that moves on the canvas, and the camera that maps the board onto it.
    engine::Handle<engine::GameObject> tutorialContainerObj, handObj, challengeBtnTutorialObj;
    engine::Handle<engine::Button> addWarriorTutorialBtn, addMonsterTutorialBtn;
    engine::Handle<engine::Text> addWarriorTutorialPriceTxt, addMonsterTutorialPriceTxt;
    // The words that go with the hand ("Drag ..."), on a plate that shows with it.
    engine::Handle<engine::Text> handAdviceTxt;
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::RectTransform> canvasRectTransform;
    static inline const std::string EffectFightButtonTweenId = "EffectFightButtonTweenId";
    static inline const std::string EffectAddWarriorTutorialButtonTweenId = "EffectAddWarriorTutorialButtonTweenId";
    static inline const std::string EffectAddMonsterTutorialButtonTweenId = "EffectAddMonsterTutorialButtonTweenId";
    static inline const std::string EffectHandTutorialTweenId = "EffectHandTutorialTweenId";

    // The hard-level offer.
    engine::Handle<engine::GameObject> dialog_offer;
    engine::Handle<DialogOffer> dialogOffer;
    engine::Handle<engine::Text> conditionUnlockChallengeBtnTxt;
    engine::Handle<engine::Image> challengeBtnImage;
    std::string activeChallengeSprite = "ic_cup";
    std::string inActiveChallengeSprite = "ic_lock";
    // Gems a reveal panel offers for each creature level index.
    std::vector<int> listGemClaimNewMerge;

    // Coins earned from battle hits only; the battle adds to it.
    int& totalCoinInLevelWithoutReward = ledger_.totalCoinInLevelWithoutReward;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Back from the background: the ads facade's pause flag is cleared; nothing else.
    void OnApplicationPause(bool paused) override;

    // ModeHud.
    bool isStartedFight() const override { return isStartedFight_; }
    void _vibrate() override;
    // The board's first move and first merge end the tutorial's hand steps.
    void DoneMoveTutorial() override { tutorials_.DoneMoveTutorial(); }
    void DoneMergeTutorial() override { tutorials_.DoneMergeTutorial(); }
    void count_merge_action() override { ++ledger_.mergeActionCount; }
    // A new creature level: the board stops, and half a second later its reveal panel opens.
    void show_panel_new_character_monster() override;
    void show_panel_new_character_warrior() override;
    void calcul_total_coin_in_level(int nbr) override;
    void increase_money(int nbr) override;
    void show_win() override;
    void show_lose() override;
    // Every third loss on a hard level: the offer of a strong creature opens in place of the lose screen.
    void show_dialog_offer(int level, bool isMonster) override;
    // The offer's close control (two names for one operation): the lose screen follows.
    void close_dialog_offer();
    void CloseOfferDialog() { close_dialog_offer(); }

    // Level flow.
    void btn_fight();
    void btn_retry();
    // Skips ahead one level; no screen of this HUD offers it.
    void btn_next();
    void increment_gems(int index);
    void spend_gems(int index);
    void manage_coins_start();
    void LoadSceneRoutine(int index);
    void LoadSceneRoutine(const std::string& sceneName);
    void LogEventShowContent(bool isSuccess);
    void ChangeShowDialogState(bool /*isShowingDialog*/) {}
    // "qor_level_end": the ledger of the level as a result screen is left.
    void log_level_end();

    // Rewards that fly in: stored at once, counted on the counter when the last sprite lands.
    void CreateCoinsToAdd(const engine::RectTransform& pos, int countAdd, std::function<void()> complete = {});
    void CreatGemsToAdd(const engine::RectTransform& pos, int countAdd, std::function<void()> completed = {});
    void OnClickRewardCoin() {}
    const FlyingCurrency& coins() const { return coins_; }
    const FlyingCurrency& gems() const { return gems_; }

    // The tutorials: one step chosen as the level starts.
    void ShowTutorial() { tutorials_.ShowTutorial(); }
    void ShowFightTutorial() { tutorials_.ShowFightTutorial(); }
    void ShowBuyWarriorTutorial() { tutorials_.ShowBuyWarriorTutorial(); }
    void ShowBuyMonsterTutorial() { tutorials_.ShowBuyMonsterTutorial(); }
    void ShowMoveTutorial() { tutorials_.ShowMoveTutorial(); }
    void ShowMergeTutorial() { tutorials_.ShowMergeTutorial(); }
    void ShowChallengeModeTutorial() { tutorials_.ShowChallengeModeTutorial(); }
    void OnClickAddWarriorTutorialBtn() { tutorials_.OnClickAddWarriorTutorialBtn(); }
    void OnClickAddMonsterTutorialBtn() { tutorials_.OnClickAddMonsterTutorialBtn(); }
    void OnClickChallengeBtnTutorial() { tutorials_.OnClickChallengeBtnTutorial(); }
    std::optional<glm::vec2> WorldSpaceToLocalPointInCanvas(const glm::vec3& world) const {
        return tutorials_.hand().WorldSpaceToLocalPointInCanvas(world);
    }
    const Tutorials& tutorials() const { return tutorials_; }

    // Buying creatures.
    void btn_add_warrior();
    void btn_add_monster();
    void btn_add_warrior_ads();
    void btn_add_monster_ads();
    void ShowRewardWarriorOrNormalWarriorBtn();
    void ShowRewardMonsterOrNormalMonsterBtn();
    engine::Routine ClaimRewardWarriorRoutine();
    engine::Routine ClaimRewardMonsterRoutine();
    // Places `amount` level-1 creatures of the family for free (a rewarded advertisement, a hot reward).
    engine::Routine AddWarriorsRoutine(int amount);
    engine::Routine AddMonstersRoutine(int amount);
    // Maybe offers a hot reward to a player short of coins: at most once per attempt, after the tutorial.
    void ShowHotRewardRandom(int percent);
    void SetActiveHotRewardWarriorBtn(bool isActive);
    void SetActiveHotRewardMonsterBtn(bool isActive);
    engine::Routine DisableHotRewardWarriorRoutine();
    engine::Routine DisableHotRewardMonsterRoutine();
    void OnHotRewardWarriorBtnClicked();
    void OnHotRewardMonsterBtnClicked();
    engine::Routine ClaimHotRewardWarriorRoutine();
    engine::Routine ClaimHotRewardMonsterRoutine();
    void ShowSummonBtn();
    void btn_open_shop_card();
    void btn_close_shop_card();

    // The panels: each opener stops the board, each closer lets it run again.
    void btn_open_card_panel();
    void btn_close_card_panel();
    void btn_show_monsters();
    void btn_show_warriors();
    void on_click_add_gem();
    void close_shop_gems();
    void btn_open_setting();
    void btn_close_new_character_warrior_panel();
    void btn_close_new_character_monster_panel();
    void OnClickDailyTaskBtn();
    void OnClickChallengeBtn();
    void UpdateChallengeModeStatus();
    void ShowUnavailableAdsMsg();

    // max(monster price, warrior price): shown on both result screens.
    static int base_reward();
    static void RaiseShowDialogState(bool isShowingDialog);

    bool IsStartedFight() const { return isStartedFight_; }
    int FirstCoin() const { return ledger_.firstCoin; }
    int FirstGem() const { return ledger_.firstGem; }
    int CoinSpendInLevel() const { return ledger_.coinSpendInLevel; }
    int TotalCoinInLevel() const { return ledger_.totalCoinInLevel; }
    int TotalGemAdditionInLevel() const { return ledger_.totalGemAdditionInLevel; }
    int TotalGemSpendInLevel() const { return ledger_.totalGemSpendInLevel; }
    int CharactersBoughtCount() const { return ledger_.charactersBoughtCount; }
    int MergeActionCount() const { return ledger_.mergeActionCount; }
    void MergeActionCount(int value) { ledger_.mergeActionCount = value; }

private:
    void buy_with_coins(BuyButton& button);
    void buy_with_ads(BuyButton& button);
    void show_face(BuyButton& button);
    engine::Routine ClaimRewardRoutine(CharacterType family);
    void set_active_hot_reward(CharacterType family, bool isActive);
    engine::Routine hot_reward_countdown(CharacterType family);
    void claim_hot_reward(CharacterType family);
    engine::Routine hot_reward_claimed(CharacterType family);
    engine::Routine show_win_panel();
    engine::Routine show_lose_panel();
    engine::Routine show_summon_routine();
    engine::Routine ShowNewMonster();
    engine::Routine ShowNewWarrior();
    // Shows a reveal panel with its pulse and sound; the board has stopped already.
    void reveal(const engine::Handle<engine::GameObject>& panel);
    engine::Routine unavailable_ads_routine();
    void show_card_tab(bool monsters);
    // Stores the amount, flies it to its counter, and adds it to the level's ledger as it lands.
    void fly_in(FlyingCurrency& currency, int LevelLedger::*ledger, const engine::RectTransform& pos, int amount,
                std::function<void()> landed);

    LevelAnalytics analytics_{ledger_};
    MainCoinWallet wallet_;
    MainBoardPlacer board_;
    BuyButton warrior_button_{CharacterType::Warrior, wallet_, board_, btn_warrior_, btn_warrior_ads, txt_coin_warrior};
    BuyButton monster_button_{CharacterType::Monster, wallet_, board_, btn_monster_, btn_monster_ads, txt_coin_monster};
    ResultScreens results_{ingame, confetti, OnChangeShowDialogState};
    LoadingCover loading_{loadingPanel, OnChangeShowDialogState};
    PanelGate panels_{OnChangeShowDialogState};
    FlyingCurrency coins_;
    FlyingCurrency gems_;
    Tutorials tutorials_{*this, warrior_button_, monster_button_};

    bool isStartedFight_ = false;
    bool leaving_ = false;
};
