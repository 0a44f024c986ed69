/*
 * Shows one creature for sale and sells it for gems. ShowDialog() fixes what is on offer by
 * setting isMonster, priceNum and the shared Utility::levelOfItem; Buy() reads these three back,
 * so it must follow a ShowDialog() call, and nothing may change levelOfItem in between. Both read
 * the gem balance from the profile at the time of the call.
 */
#include "game/hud/DialogOffer.h"

#include <string>

#include "game/board/GameController.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/hud/UiManager.h"

namespace {

int at_or_zero(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : 0;
}

int gems() {
    GameManager* profile = GameManager::instance.get();
    return profile ? profile->get_gem() : 0;
}

}  // namespace

void DialogOffer::ShowDialog(int level, bool _isMonster) {
    isMonster = _isMonster;
    const engine::Handle<engine::GameObject>& shown_list = isMonster ? list_monster : list_warrior;
    const engine::Handle<engine::GameObject>& hidden_list = isMonster ? list_warrior : list_monster;
    if (hidden_list && hidden_list->parent()) hidden_list->parent()->set_active(false);
    if (shown_list && shown_list->parent()) shown_list->parent()->set_active(true);
    if (shown_list) {
        const auto& pictures = shown_list->children();
        // Shows the picture at this position and hides the rest; a position with no child hides
        // them all.
        for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i]->set_active(static_cast<int>(i) == level);
    }
    // Monsters offer level p + 4 (model index p + 3), warriors level p + 5.
    const std::vector<int>& damages = isMonster ? list_damge_monster : list_damge_warrior;
    const std::vector<int>& healths = isMonster ? list_health_monster : list_health_warrior;
    if (damge) damge->text = std::to_string(at_or_zero(damages, level));
    if (health) health->text = std::to_string(at_or_zero(healths, level));
    priceNum = at_or_zero(list_price, level);
    // Position 2 stores 5 for a monster or 6 for a warrior; Buy() then passes (5, 6) or (6, 7).
    Utility::levelOfItem = level + (isMonster ? 3 : 4);
    if (price) price->text = std::to_string(priceNum);
    const bool affordable = gems() >= priceNum;
    if (buyBtn) buyBtn->interactable = affordable;
    if (gemBalance) {
        gemBalance->text = "YOU HAVE <sprite=\"ic_gem\" index=0>" + std::to_string(gems());
        gemBalance->color = affordable ? glm::vec4(1.0f) : glm::vec4(1.0f, 0.45f, 0.42f, 1.0f);
    }
}

void DialogOffer::Buy() {
    GameController* board = GameController::Instance.get();
    UiManager* hud = UiManager::instance.get();
    // Checked again here, so a purchase doesn't start without enough gems and an empty cell,
    // whatever state the button is in.
    if (!board || !hud || gems() < priceNum || board->list_empty_cadres.empty()) return;
    hud->spend_gems(priceNum);
    const int index = Utility::levelOfItem;
    if (isMonster)
        board->add_monster_to_scene(index, index + 1);
    else
        board->add_warrior_to_scene(index, index + 1);
    // Saved before the scene loads again, so the stored board includes the new creature.
    board->save_details_cadres();
    hud->LoadSceneRoutine(game_object().scene()->build_index());
}
