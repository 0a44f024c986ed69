#include "game/challenge/ChallengeModeController.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/core/CreatureFamily.h"
#include "game/core/GameManager.h"
#include "game/core/InstanceSlot.h"
#include "game/core/PrefManager.h"
#include "game/core/Utility.h"

// Nothing is saved, nothing is revealed, and the HUD's own counts are left alone: a
// merge only counts for the daily task, with or without a HUD.
DragMergeRules ChallengeModeController::challenge_rules() {
    DragMergeRules rules;
    rules.needs_hud = true;
    rules.record_merge = [] {
        PrefManager::SetInt(Utility::MERGE_MONSTER, PrefManager::GetInt(Utility::MERGE_MONSTER, 0) + 1);
    };
    return rules;
}

int ChallengeModeController::ChallengeIndexOf(int level) {
    auto it = std::find(ChallengeModeLevels.begin(), ChallengeModeLevels.end(), level);
    return it == ChallengeModeLevels.end() ? -1 : static_cast<int>(it - ChallengeModeLevels.begin());
}

void ChallengeModeController::Awake() {
    instance_slot::claim(Instance, *this);
    GameManager::RegisterRunGate(Utility::GameMode::Challenge, this);
    Utility::CleanupLoadingScreen();
}

void ChallengeModeController::OnDestroy() { instance_slot::release(Instance, *this); }

void ChallengeModeController::Start() {
    GameManager* profile = GameManager::instance.get();
    const int level = (profile ? profile->GetLevel() : 0) + 1;
    if (leave_unless_open(level)) return;
    build_starting_team();
    const int position = ChallengeIndexOf(level);
    if (position >= static_cast<int>(levelList.size())) {
        spdlog::error("ChallengeModeController: no line-up for the challenge at level {}", level);
        return;
    }
    engine::Engine::current().instantiate([&] { levelList[position].instantiate(*game_object().scene()); });
}

// The challenge button opens only an open challenge; anything else that lands here
// (an old script, a stale button) goes back to the main scene and touches nothing.
bool ChallengeModeController::leave_unless_open(int level) {
    const bool open = ChallengeIndexOf(level) >= 0 && !ChallengeModeManager::IsCompletedChallengeAt(level);
    if (open) return false;
    spdlog::warn("Challenge: level {} has no open challenge; back to the main scene", level);
    CanRunGame = false;
    Utility::CurGameMode = Utility::GameMode::Main;
    engine::Engine::current().load_scene_async(Utility::MainSceneName);
    return true;
}

// The starting team is placed as a saved board is restored, from the fixed map instead.
void ChallengeModeController::build_starting_team() {
    for (std::size_t i = 0; i < ListCarde.size() && i < characterMap.size(); ++i) {
        Cadre* cell = ListCarde[i].get();
        if (!cell) continue;
        const int entry = characterMap[i];
        if (entry == 0)
            drag_merge_.restore_empty(*cell);
        else if (MonsterFamily::valid(entry - WarriorFamily::top))
            drag_merge_.restore<MonsterFamily>(*cell, entry - WarriorFamily::top);
        else if (WarriorFamily::valid(entry))
            drag_merge_.restore<WarriorFamily>(*cell, entry);
    }
}

void ChallengeModeController::AddMonsterToScene(int index, monster_type_enum level) {
    drag_merge_.place<MonsterFamily>(index, static_cast<int>(level));
}

void ChallengeModeController::AddWarriorToScene(int index, warrior_type_enum level) {
    drag_merge_.place<WarriorFamily>(index, static_cast<int>(level));
}
