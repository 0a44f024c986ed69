#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleEffect.h"
#include "game/board/CreatureTypes.h"
#include "game/challenge/ChallengeBoardPlacer.h"
#include "game/challenge/ChallengeCoinWallet.h"
#include "game/core/ModeHud.h"
#include "game/core/Utility.h"
#include "game/hud/BuyButton.h"
#include "game/hud/CoinGeneration.h"
#include "game/hud/LoadingCover.h"
#include "game/hud/PanelGate.h"
#include "game/hud/ResultScreens.h"

// The challenge scene's head-up display: the challenge coins, buying level-1 creatures
// with them (or two for a rewarded advertisement), the fight, the end of the battle and
// the ways out. One per load of the challenge scene; nothing of it is stored.
class ChallengeUiManager : public engine::Behaviour, public ModeHud {
public:
    static inline engine::Handle<ChallengeUiManager> Instance;
    // Raised with true when a full-screen layer opens, false when it closes.
    static inline engine::Signal<bool> OnChangeShowDialogState;

    // Wired by the scene.
    engine::Handle<engine::Text> curCoinTxt;
    engine::Handle<engine::Text> coinMonsterTxt, coinWarriorTxt;
    engine::Handle<engine::Text> rewardMonstersCountTxt, rewardWarriorsCountTxt;
    engine::Handle<engine::GameObject> addMonsterBtnObj, addWarriorBtnObj;
    engine::Handle<engine::GameObject> addMonsterAdsBtnObj, addWarriorAdsBtnObj;
    engine::Handle<engine::GameObject> gameControlObj, backBtnObj, coinContainerObj, ingameObj;
    engine::Handle<engine::GameObject> winPanelObj, losePanelObj, loadingPanel;
    engine::Handle<engine::GameObject> cadre_mesh;  // the board grid
    engine::Handle<engine::ParticleEffect> confetti;
    engine::Handle<CoinGeneration> coinGeneration;  // the coins flying to the counter
    engine::Handle<engine::GameObject> setting_panel;  // the settings, as in the main scene
    engine::Handle<engine::GameObject> btn_setting;    // its button, hidden with the board controls

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Back from the background: the ads facade's pause flag is cleared; nothing else.
    void OnApplicationPause(bool paused) override;

    // Buttons.
    void OnClickAddMonsterBtn();
    void OnClickAddWarriorBtn();
    void OnClickAddMonsterAdsBtn();
    void OnClickAddWarriorAdsBtn();
    void OnClickFightBtn();
    void OnClickBackBtn();
    void OnClickContinueLoseBtn();
    void OnClickRetryBtn();
    // The settings panel opens as the main HUD's does: the board stops until it closes.
    void OnClickSettingBtn();

    void UpdateUiInfluencedByCoin();
    void ShowRewardMonsterOrNormalMonsterBtn();
    void ShowRewardWarriorOrNormalWarriorBtn();
    // Five coins fly from `startPos` (canvas pixels) to the counter; the amount is added when they land.
    void ReceiveCoinWithEffect(glm::vec2 startPos, int amount);
    void LoadSceneRoutine(const std::string& sceneName);
    void Vibrate();
    void ChangeShowDialogState(bool /*isShowingDialog*/) {}
    bool IsStartedFight() const { return isStartedFight_; }

    // What the board and the battle ask of this mode's HUD.
    bool isStartedFight() const override { return isStartedFight_; }
    void _vibrate() override { Vibrate(); }
    void show_win() override { ShowWin(); }
    void show_lose() override { ShowLose(); }
    void ShowWin();
    void ShowLose();

    // The centre of a UI object in canvas pixels.
    static glm::vec2 canvas_point(const engine::GameObject& object);

private:
    void buy_with_coins(BuyButton& button);
    void buy_with_ads(BuyButton& button);
    void show_face(BuyButton& button);
    BuyButton& buy_button(CharacterType family);
    engine::Routine ClaimRewardRoutine(CharacterType family);
    engine::Routine show_panel_after(engine::Handle<engine::GameObject> panel, double seconds);
    // Leaves the run for `scene`, to be played in `mode`.
    void leave_to(Utility::GameMode mode, const std::string& scene);

    // The main HUD's pieces over the run's own coins and board.
    ChallengeCoinWallet wallet_;
    ChallengeBoardPlacer board_;
    BuyButton monster_button_{CharacterType::Monster, wallet_, board_, addMonsterBtnObj, addMonsterAdsBtnObj, coinMonsterTxt};
    BuyButton warrior_button_{CharacterType::Warrior, wallet_, board_, addWarriorBtnObj, addWarriorAdsBtnObj, coinWarriorTxt};
    ResultScreens results_{ingameObj, confetti, OnChangeShowDialogState};
    LoadingCover loading_{loadingPanel, OnChangeShowDialogState};

    PanelGate panels_{OnChangeShowDialogState};
    bool isStartedFight_ = false;
    bool leaving_ = false;
};
