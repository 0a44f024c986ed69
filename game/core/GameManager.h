#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/RunGate.h"
#include "game/core/Toast.h"
#include "game/core/Utility.h"

// The player's profile: one operation per stored value, the run gate, and the
// back button. One instance lives for the whole run.
class GameManager : public engine::Behaviour {
public:
    static inline engine::Handle<GameManager> instance;
    static constexpr float pressedBackThreshsold = 5.0f;
    static inline const std::string UnsavedMessage = "Progress cannot be saved";

    void Awake() override;
    // The back key: a second press within 5 s of the last toast quits.
    void Update() override;
    void OnDestroy() override;

    int getcoin();
    // A lower balance counts the difference as coins spent.
    void setcoin(int nbr);
    int get_gem();
    void set_gem(int gem);
    int GetLevel();
    // Clamped to 0..149; every challenge at or below the stored index is marked done.
    void SetLevel(int lv);
    int get_sound();
    void set_sound(int sd);
    int get_vibration();
    void set_vibration(int vb);
    int get_actual_coin_monster();
    void set_actual_coin_monster(int nbr);
    int get_actual_coin_warrior();
    void set_actual_coin_warrior(int nbr);
    int get_count_active_monster();
    void set_count_active_monster(int nbr);
    int get_count_active_warrior();
    void set_count_active_warrior(int nbr);
    int get_save_monster(int index);
    void set_save_monster(int index, int type);
    int get_save_warrior(int index);
    void set_save_warrior(int index, int type);
    void save_monster_details();
    void save_warrior_details();

    int StartFightTimes();
    void StartFightTimes(int value);
    int PlayedLevelOneTimesCount();
    void PlayedLevelOneTimesCount(int value);
    bool HasMoved();
    void HasMoved(bool value);
    bool HasMerged();
    void HasMerged(bool value);
    bool HasBoughtWarrior();
    void HasBoughtWarrior(bool value);
    bool HasBoughtMonster();
    void HasBoughtMonster(bool value);
    // Exactly one new creature level unlocked so far.
    bool IsFirstMerged();
    bool HasDoneTutorial();

    void OnStartFirstTime();
    // Forgets the first start and reloads the scene: the next start writes the defaults again.
    void ResetAll();

    bool CanRunGame();
    void SetRunGameStatus(bool status);
    // The board controller (main) and the challenge controller register their run flag here.
    static void RegisterRunGate(Utility::GameMode mode, engine::Behaviour* controller);

    int RewardCoinInChallengeMode = 0;
    int pressedBackCount = 0;
    float pressedBackTime = 0.0f;

private:
    static RunGate* run_gate();
    void OnBackPressed();
    void WarnWhileUnsaved();
    void check_battle_end();
    engine::Handle<Toast> unsavedWarningOn;  // the toast showing that progress cannot be saved
    // The board controller of each mode and its gate, cast once when it registers: every
    // creature asks the gate every frame.
    struct RunGateSlot {
        engine::Handle<engine::Behaviour> controller;
        RunGate* gate;
    };
    static inline RunGateSlot mainRunGate{};
    static inline RunGateSlot challengeRunGate{};
};
