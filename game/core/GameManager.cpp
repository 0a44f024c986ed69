/*
 * Keeps the player's progress in PrefManager, with the accessors reading and writing the store
 * directly, so no second copy here can go stale. Awake fills in the starting values once, guarded
 * by a key, and Update handles the back key and warns while writes fail. Separately, each mode's
 * controller registers a run gate; CanRunGame and SetRunGameStatus act on the gate of the current
 * mode, so a controller must register before either has an effect. Opening a closed gate also asks
 * again whether the battle is over.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "game/board/BoardLayout.h"
#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/challenge/ChallengeModeController.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/core/InstanceSlot.h"
#include "game/core/ModeHud.h"
#include "game/core/PrefManager.h"
#include "game/core/Toast.h"

namespace {
// One key per board slot: slot 12 is stored under "monster_type12".
std::string monster_key(int index) { return "monster_type" + std::to_string(index); }
std::string warrior_key(int index) { return "warrior_type" + std::to_string(index); }

// Lowering a balance counts the difference in its spend counter; a raise counts nothing.
void set_balance(const std::string& key, const std::string& spend_key, int value) {
    // Read before the new value is stored, since the difference needs the old one: 100 lowered to
    // 70 adds 30 to the spend counter, and a missing key counts as 0.
    const int current = PrefManager::GetInt(key, 0);
    if (value < current) PrefManager::SetInt(spend_key, PrefManager::GetInt(spend_key, 0) + (current - value));
    PrefManager::SetInt(key, value);
}
}  // namespace

void GameManager::Awake() {
    instance_slot::claim_long_lived(instance, *this);
    OnStartFirstTime();  // a copy that removes itself applies the first-start defaults too
}

// The phone's back key; on the desktop Escape stands for it, so it is handled everywhere.
void GameManager::Update() {
    if (engine::input().back_released()) OnBackPressed();
    WarnWhileUnsaved();
}

// A full disk must not cost progress in silence: the toast stays up for as long as the file refuses the
// frame's writes (they are kept and saved once it takes them), and goes when saving works again.
void GameManager::WarnWhileUnsaved() {
    constexpr float kUntilSavingWorks = 1.0e6f;
    Toast* toast = Toast::instance.get();
    if (!toast) return;
    if (!PrefManager::IsSaving()) {
        // A scene load brings a new toast; the warning goes up on it again.
        if (unsavedWarningOn == toast) return;
        toast->ShowMessage(UnsavedMessage, kUntilSavingWorks);
        unsavedWarningOn = toast;
    } else if (unsavedWarningOn) {
        unsavedWarningOn->Withdraw(UnsavedMessage);
        // Cleared so that the message is withdrawn once per outage, and a later failure can show
        // it again on the same toast.
        unsavedWarningOn.reset();
    }
}

void GameManager::OnBackPressed() {
    // The count before this press decides: 0 means no earlier press to measure from. Presses at 10
    // s and 14 s quit, being 4 s apart; with presses at 10 s and 16 s the second only shows the
    // toast again, and a third at 20 s quits.
    const int count = pressedBackCount;
    pressedBackCount = count + 1;
    const float now = static_cast<float>(engine::time().realtime_since_startup());
    if (count != 0) {
        if (now - pressedBackTime <= pressedBackThreshsold) {
            engine::Engine::current().quit();
            return;
        }
        // Back to 1, not 0, because the late press itself opens a new window.
        pressedBackCount = 1;
    }
    pressedBackTime = now;
    if (Toast::instance) Toast::instance->ShowMessage("Press back again to exit", 1.5f);
}

void GameManager::OnDestroy() {
    instance_slot::release(instance, *this);
}

int GameManager::getcoin() { return PrefManager::GetInt("coin"); }
void GameManager::setcoin(int nbr) { set_balance("coin", Utility::SPEND_COIN, nbr); }
int GameManager::get_gem() { return PrefManager::GetInt("gem"); }
void GameManager::set_gem(int gem) { set_balance("gem", Utility::SPEND_RUBY, gem); }

int GameManager::GetLevel() { return PrefManager::GetInt("level_general"); }

void GameManager::SetLevel(int lv) {
    // The stored level is a zero-based index, so the last level is MAX_LEVEL - 1 and a win there
    // stays on it.
    lv = std::clamp(lv, 0, Utility::MAX_LEVEL - 1);
    PrefManager::SetInt("level_general", lv);
    // This loop only marks challenges, so storing a lower level takes no mark away.
    for (int level : ChallengeModeController::ChallengeModeLevels)
        if (level <= lv) ChallengeModeManager::CompleteChallengeAt(level);
}

int GameManager::get_sound() { return PrefManager::GetInt("sound"); }
void GameManager::set_sound(int sd) { PrefManager::SetInt("sound", sd); }
int GameManager::get_vibration() { return PrefManager::GetInt("vibration"); }
void GameManager::set_vibration(int vb) { PrefManager::SetInt("vibration", vb); }
int GameManager::get_actual_coin_monster() { return PrefManager::GetInt("coin_monster"); }
void GameManager::set_actual_coin_monster(int nbr) { PrefManager::SetInt("coin_monster", nbr); }
int GameManager::get_actual_coin_warrior() { return PrefManager::GetInt("coin_warrior"); }
void GameManager::set_actual_coin_warrior(int nbr) { PrefManager::SetInt("coin_warrior", nbr); }
int GameManager::get_count_active_monster() { return PrefManager::GetInt("count_monster"); }
void GameManager::set_count_active_monster(int nbr) { PrefManager::SetInt("count_monster", nbr); }
int GameManager::get_count_active_warrior() { return PrefManager::GetInt("count_warrior"); }
void GameManager::set_count_active_warrior(int nbr) { PrefManager::SetInt("count_warrior", nbr); }
int GameManager::get_save_monster(int index) { return PrefManager::GetInt(monster_key(index)); }
// The type is the creature's level, with 0 for a slot that holds none.
void GameManager::set_save_monster(int index, int type) { PrefManager::SetInt(monster_key(index), type); }
int GameManager::get_save_warrior(int index) { return PrefManager::GetInt(warrior_key(index)); }
void GameManager::set_save_warrior(int index, int type) { PrefManager::SetInt(warrior_key(index), type); }

// Empties the stored slots by writing 0 to each; it does not look at what stands on the board.
void GameManager::save_monster_details() {
    for (int i = 0; i < BoardLayout::Slots; ++i) set_save_monster(i, 0);
}

void GameManager::save_warrior_details() {
    for (int i = 0; i < BoardLayout::Slots; ++i) set_save_warrior(i, 0);
}

int GameManager::StartFightTimes() { return PrefManager::GetInt(PrefManager::KEY_START_FIGHT_TIMES, 0); }
void GameManager::StartFightTimes(int value) { PrefManager::SetInt(PrefManager::KEY_START_FIGHT_TIMES, value); }
int GameManager::PlayedLevelOneTimesCount() { return PrefManager::GetInt(PrefManager::KEY_PLAYED_LEVEL_1_TIMES_COUNT, 0); }
void GameManager::PlayedLevelOneTimesCount(int value) {
    PrefManager::SetInt(PrefManager::KEY_PLAYED_LEVEL_1_TIMES_COUNT, value);
}
bool GameManager::HasMoved() { return PrefManager::GetBool(PrefManager::KEY_HAS_MOVED, false); }
void GameManager::HasMoved(bool value) { PrefManager::SetBool(PrefManager::KEY_HAS_MOVED, value); }
bool GameManager::HasMerged() { return PrefManager::GetBool(PrefManager::KEY_HAS_MERGED, false); }
void GameManager::HasMerged(bool value) { PrefManager::SetBool(PrefManager::KEY_HAS_MERGED, value); }
bool GameManager::HasBoughtWarrior() { return PrefManager::GetBool(PrefManager::KEY_HAS_BOUGHT_WARRIOR, false); }
void GameManager::HasBoughtWarrior(bool value) { PrefManager::SetBool(PrefManager::KEY_HAS_BOUGHT_WARRIOR, value); }
bool GameManager::HasBoughtMonster() { return PrefManager::GetBool(PrefManager::KEY_HAS_BOUGHT_MONSTER, false); }
void GameManager::HasBoughtMonster(bool value) { PrefManager::SetBool(PrefManager::KEY_HAS_BOUGHT_MONSTER, value); }

// Both counts start at 1, so 2 and 1 in either order means a single family has reached level 2. It
// turns false again with further progress, such as 2 and 2 or 3 and 1.
bool GameManager::IsFirstMerged() {
    const int monsters = get_count_active_monster();
    const int warriors = get_count_active_warrior();
    return (monsters == 2 && warriors == 1) || (monsters == 1 && warriors == 2);
}

// From level index 2, the third level, the flags no longer matter. Below that, all four actions
// are needed as well as a level-one play count of at least 2.
bool GameManager::HasDoneTutorial() {
    if (GetLevel() > 1) return true;
    return HasBoughtMonster() && HasBoughtWarrior() && HasMoved() && HasMerged() && PlayedLevelOneTimesCount() > 1;
}

void GameManager::OnStartFirstTime() {
    // Only the key's presence is tested, so the 0 stored under it below is enough. Without this
    // return, each start would overwrite the player's progress.
    if (PrefManager::HasKey("firsttime_genaral")) return;
    PrefManager::SetInt("level_general", 0);
    PrefManager::SetInt("firsttime_genaral", 0);
    // Written straight to the store, not through setcoin: after ResetAll, a drop from 500 coins to
    // 10 would otherwise count 490 as spent.
    PrefManager::SetInt("coin", 10);
    PrefManager::SetInt("count_warrior", 1);
    PrefManager::SetInt("count_monster", 1);
    PrefManager::SetInt("coin_warrior", 4);
    PrefManager::SetInt("coin_monster", 4);
    PrefManager::SetInt("sound", 1);
    PrefManager::SetInt("vibration", 0);
    // Both clears must come before the starting monster is placed, or slot 12 would be emptied
    // again.
    save_monster_details();
    save_warrior_details();
    set_save_monster(12, 1);  // a new player starts with one level-1 monster in the middle of the row nearest the player
}

void GameManager::ResetAll() {
    // Nothing else is erased here; the old values stay until OnStartFirstTime finds the key gone
    // and writes over them.
    PrefManager::DeleteKey("firsttime_genaral");
    auto& engine = engine::Engine::current();
    engine.load_scene_async(engine.active_scene().build_index());
}

void GameManager::RegisterRunGate(Utility::GameMode mode, engine::Behaviour* controller) {
    // Any mode other than Main shares the challenge slot.
    RunGateSlot& slot = mode == Utility::GameMode::Main ? mainRunGate : challengeRunGate;
    slot.controller = controller;
    // A controller that does not implement RunGate leaves the gate null, which callers treat as no
    // gate at all.
    slot.gate = dynamic_cast<RunGate*>(controller);
}

RunGate* GameManager::run_gate() {
    const RunGateSlot& slot = Utility::CurGameMode == Utility::GameMode::Main ? mainRunGate : challengeRunGate;
    // The gate is a raw pointer that does not notice its controller being destroyed, so the handle
    // is checked before it is given out.
    return slot.controller ? slot.gate : nullptr;
}

// With no gate registered for the current mode, the game counts as not running.
bool GameManager::CanRunGame() {
    const RunGate* gate = run_gate();
    return gate && gate->IsGameRunning();
}

void GameManager::SetRunGameStatus(bool status) {
    RunGate* gate = run_gate();
    if (!gate) return;
    // Must be read before the gate changes, or a closed gate would already look open. Setting true
    // on an open gate triggers no recheck.
    const bool reopened = status && !gate->IsGameRunning();
    gate->SetGameRunning(status);
    // A side may have lost its last creature while the gate was closed (an arrow already on its way, a panel
    // over the battle); its defeat check found the gate closed, and nothing would ask again.
    if (reopened) check_battle_end();
}

void GameManager::check_battle_end() {
    const ModeHud* hud = ModeHud::get();
    // A side without creatures must not count as beaten before the fight has started.
    if (!hud || !hud->isStartedFight()) return;
    if (Enemies* enemies = Enemies::Instance.get()) enemies->check_if_all_enemies_died();
    if (Players* players = Players::Instance.get()) players->check_if_all_players_died();
}
