#pragma once
#include <functional>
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
#include "engine/world/ParticleEffect.h"
#include "game/core/ModeHud.h"
#include "game/hud/CoinGeneration.h"
#include "game/hud/FlyingCurrency.h"
#include "game/hud/PanelGate.h"

// The main scene's head-up display and level controller: starts the level, buys
// creatures, starts the fight, keeps the level's ledger, shows the result screens and
// leaves the level. One per load of the main scene.
class UiManager : public engine::Behaviour, public ModeHud {
public:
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
    engine::Handle<engine::Text> conditionUnlockChallengeBtnTxt;
    engine::Handle<engine::Image> challengeBtnImage;
    std::string activeChallengeSprite = "ic_cup";
    std::string inActiveChallengeSprite = "ic_lock";
    // Gems a reveal panel offers for each creature level index.
    std::vector<int> listGemClaimNewMerge;

    int totalCoinInLevelWithoutReward = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Back from the background: the ads facade's pause flag is cleared; nothing else.
    void OnApplicationPause(bool paused) override;

    // ModeHud.
    bool isStartedFight() const override { return isStartedFight_; }
    void _vibrate() override;
    // The first move and the first merge end no tutorial step on this HUD.
    void DoneMoveTutorial() override {}
    void DoneMergeTutorial() override {}
    void count_merge_action() override { ++mergeActionCount; }
    // A new creature level: the board stops, and half a second later its reveal panel opens.
    void show_panel_new_character_monster() override;
    void show_panel_new_character_warrior() override;
    void calcul_total_coin_in_level(int nbr) override;
    void increase_money(int nbr) override;
    void show_win() override;
    void show_lose() override;
    // A hard level's offer closes at once to the lose screen.
    void show_dialog_offer(int /*level*/, bool /*isMonster*/) override { show_lose(); }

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

    // Buying creatures.
    void btn_add_warrior();
    void btn_add_monster();
    void btn_add_warrior_ads();
    void btn_add_monster_ads();
    void ShowRewardWarriorOrNormalWarriorBtn();
    void ShowRewardMonsterOrNormalMonsterBtn();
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
    int FirstCoin() const { return firstCoin; }
    int FirstGem() const { return firstGem; }
    int CoinSpendInLevel() const { return coinSpendInLevel; }
    int TotalCoinInLevel() const { return totalCoinInLevel; }
    int TotalGemAdditionInLevel() const { return totalGemAdditionInLevel; }
    int TotalGemSpendInLevel() const { return totalGemSpendInLevel; }
    int CharactersBoughtCount() const { return charactersBoughtCount; }
    int MergeActionCount() const { return mergeActionCount; }
    void MergeActionCount(int value) { mergeActionCount = value; }

private:
    struct Family;
    static const Family& warriors();
    static const Family& monsters();
    void buy_with_coins(const Family& family);
    void buy_with_ads(const Family& family);
    void show_face(const Family& family);
    // Shows the advertisement face of a family that the balance no longer affords.
    void switch_to_ads_when_short(const Family& family, int coins);
    engine::Routine ClaimRewardRoutine(const Family& family);
    engine::Routine AddCreaturesRoutine(const Family& family, int amount);
    engine::Routine show_win_panel();
    engine::Routine show_lose_panel();
    engine::Routine show_summon_routine();
    engine::Routine ShowNewMonster();
    engine::Routine ShowNewWarrior();
    // Waits, then shows the panel with its pulse and sound; the board has stopped already.
    engine::Routine reveal(engine::Handle<engine::GameObject> panel);
    engine::Routine unavailable_ads_routine();
    void show_card_tab(bool monsters);
    engine::Routine load_scene(int index, std::string sceneName);
    void log_load_time();
    void log_screen_view();
    // Stores the amount, flies it to its counter, and adds it to the level's ledger as it lands.
    void fly_in(FlyingCurrency& currency, int UiManager::*ledger, const engine::RectTransform& pos, int amount,
                std::function<void()> landed);
    static std::string level_name(int number);
    static int level_number();

    bool isStartedFight_ = false;
    int firstCoin = 0;
    int firstGem = 0;
    int coinSpendInLevel = 0;
    int totalCoinInLevel = 0;
    int totalGemAdditionInLevel = 0;
    int totalGemSpendInLevel = 0;
    int charactersBoughtCount = 0;
    int mergeActionCount = 0;
    bool leaving_ = false;
    PanelGate panels_{OnChangeShowDialogState};
    FlyingCurrency coins_;
    FlyingCurrency gems_;
};
