/*
 * Connects the main-mode board to the player's profile and gives the drag and merge its rules. The
 * rules are built once, during construction, and their callbacks look up the HUD, bin and profile
 * each time they run. Awake claims the shared instances and then restores the cells; Start brings
 * in the enemies for the current level. From then on, changes to the board reach the profile
 * through save_details_cadres, which uses the same slot numbers as the load.
 */
#include "game/board/GameController.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "game/board/BoardBin.h"
#include "game/core/CreatureFamily.h"
#include "game/core/GameManager.h"
#include "game/core/InstanceSlot.h"
#include "game/core/ModeHud.h"
#include "game/core/PrefManager.h"
#include "game/core/Utility.h"

// Called from the initialiser of drag_merge_, so it may only build callbacks here; the one that
// captures this runs later. needs_hud stays false, so this board also plays without a HUD.
DragMergeRules GameController::main_rules() {
    DragMergeRules rules;
    rules.counts_first_move = true;
    rules.reveals_new_levels = true;
    rules.record_merge = [] {
        ModeHud* hud = ModeHud::get();
        GameManager* profile = GameManager::instance.get();
        // The merged flag is set once per profile, even with no HUD to end the tutorial step.
        if (profile && !profile->HasMerged()) {
            profile->HasMerged(true);
            if (hud) hud->DoneMergeTutorial();
        }
        // Without a HUD, neither the HUD's merge count nor the stored merge counter goes up.
        if (hud) {
            hud->count_merge_action();
            PrefManager::SetInt(Utility::MERGE_MONSTER, PrefManager::GetInt(Utility::MERGE_MONSTER) + 1);
        }
    };
    rules.save = [this] { save_details_cadres(); };
    rules.over_bin = [](glm::vec2 point) {
        const BoardBin* bin = BoardBin::get();
        return bin && bin->covers(point);
    };
    rules.drop_in_bin = [](Cadre& cell) {
        if (BoardBin* bin = BoardBin::get()) bin->take(cell);
    };
    return rules;
}

void GameController::Awake() {
    instance_slot::claim(Instance, *this);
    instance_slot::claim(CadreBoard::instance, *this);
    GameManager::RegisterRunGate(Utility::GameMode::Main, this);
    Utility::CleanupLoadingScreen();
    load_details_cadres();
}

void GameController::Start() {
    GameManager* profile = GameManager::instance.get();
    // The level is a zero-based index into levels_list, and 0 is used when there is no profile.
    const int level = profile ? profile->GetLevel() : 0;
    if (level < 0 || level >= static_cast<int>(levels_list.size())) {
        spdlog::error("GameController: no level template for level index {}", level);
        return;
    }
    engine::Engine::current().instantiate([&] { levels_list[level].instantiate(*game_object().scene()); });
}

void GameController::OnDestroy() {
    instance_slot::release(Instance, *this);
    instance_slot::release(CadreBoard::instance, *this);
}

// ---------------------------------------------------------------- the profile

void GameController::load_details_cadres() {
    GameManager* profile = GameManager::instance.get();
    if (!profile) {
        spdlog::error("GameController: no profile to load the board from");
        return;
    }
    // The index is the stored slot number, so a null cell is skipped without shifting the ones
    // after it. For example, a stored monster 3 at index 4 returns to the fifth cell.
    for (int i = 0; i < static_cast<int>(list_cadres.size()); ++i) {
        Cadre* c = list_cadres[i].get();
        if (!c) continue;
        const int m = profile->get_save_monster(i), w = profile->get_save_warrior(i);
        // A slot holding both yields the monster; a slot holding nothing valid is left out of the board.
        if (m == 0 && w == 0)
            drag_merge_.restore_empty(*c);
        else if (MonsterFamily::valid(m))
            drag_merge_.restore<MonsterFamily>(*c, m);
        else if (WarriorFamily::valid(w))
            drag_merge_.restore<WarriorFamily>(*c, w);
    }
}

// Does nothing without a profile. A null cell keeps whatever its slot last stored.
void GameController::save_details_cadres() {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    for (int i = 0; i < static_cast<int>(list_cadres.size()); ++i) {
        Cadre* c = list_cadres[i].get();
        if (!c) continue;
        const int w = WarriorFamily::level(*c);
        const int m = MonsterFamily::level(*c);
        if (c->has_warrior) {
            if (WarriorFamily::valid(w)) {
                profile->set_save_warrior(i, w);
                continue;
            }
        } else {
            profile->set_save_warrior(i, 0);
        }
        if (c->has_din) {
            // A monster whose level is out of range is not written, so the slot's earlier monster
            // value stays.
            if (MonsterFamily::valid(m)) profile->set_save_monster(i, m);
        } else {
            profile->set_save_monster(i, 0);
        }
    }
}

// ---------------------------------------------------------------- placing and showing

void GameController::add_monster_to_scene(int index, int level) { drag_merge_.place<MonsterFamily>(index, level); }
void GameController::add_warrior_to_scene(int index, int level) { drag_merge_.place<WarriorFamily>(index, level); }

// The canvas has no switch of its own: its object is shown or hidden with what it draws.
void GameController::SetEnableUiCanvas(bool isEnable) {
    if (uiCanvas) uiCanvas->game_object().set_active(isEnable);
}
