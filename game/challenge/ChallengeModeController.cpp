#include "game/challenge/ChallengeModeController.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/core/GameManager.h"
#include "game/core/InstanceSlot.h"
#include "game/core/Utility.h"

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

void ChallengeModeController::build_starting_team() {
    for (std::size_t i = 0; i < ListCarde.size() && i < characterMap.size(); ++i) {
        Cadre* cell = ListCarde[i].get();
        if (!cell) continue;
        const int entry = characterMap[i];
        if (entry == 0) {
            cell->monster_type = monster_type_enum::none;
            cell->warrior_type = warrior_type_enum::none;
            get_to_list_empty_cadres(cell);
        } else if (entry > Utility::WarriorsCount && entry <= Utility::WarriorsCount + Utility::MonstersCount) {
            const int level = entry - Utility::WarriorsCount;
            cell->add_monster(level - 1, level);
        } else if (entry >= 1 && entry <= Utility::WarriorsCount) {
            cell->add_warrior(entry - 1, entry);
        }
    }
}

void ChallengeModeController::get_to_list_empty_cadres(Cadre* cdr) {
    if (cdr) listEmptyCarde.emplace_back(cdr);
}

void ChallengeModeController::DeleteCardeFromListCarde(Cadre* cdr) {
    auto it = std::find(listEmptyCarde.begin(), listEmptyCarde.end(), cdr);
    if (it != listEmptyCarde.end()) listEmptyCarde.erase(it);
}

void ChallengeModeController::AddMonsterToScene(int index, monster_type_enum level) {
    place(CharacterType::Monster, index, static_cast<int>(level));
}

void ChallengeModeController::AddWarriorToScene(int index, warrior_type_enum level) {
    place(CharacterType::Warrior, index, static_cast<int>(level));
}

void ChallengeModeController::place(CharacterType family, int index, int level) {
    if (listEmptyCarde.empty() || !listEmptyCarde.front()) return;
    Cadre& cell = *listEmptyCarde.front();
    family == CharacterType::Monster ? cell.add_monster(index, level) : cell.add_warrior(index, level);
    if (cell.effect_one) cell.effect_one->play();
    DeleteCardeFromListCarde(&cell);
}
