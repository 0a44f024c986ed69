/*
 * Fills the reveal panel for a newly unlocked creature level and pays out its gems. show_unlock()
 * picks the showcase entry from the profile's unlocked count, takes the figures from the HUD's
 * lists and stores the reward in countGemReward, which OnClickClaim() later pays, so it has to run
 * first.
 */
#include "game/hud/NewCharacterPanel.h"

#include <fmt/format.h>

#include "game/board/GameController.h"
#include "game/core/CreatureFamily.h"
#include "game/core/GameManager.h"
#include "game/hud/UiManager.h"
#include "services/analytics/AnalyticsService.h"

using services::AnalyticsParameter;

namespace {

// An index outside the list gives 0, so a list shorter than the showcase shows zeros instead of
// being read past its end.
int entry_of(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : 0;
}

int level_number() { return GameManager::instance ? GameManager::instance->GetLevel() + 1 : 1; }

}  // namespace

std::string NewCharacterPanel::StatText(int value) {
    // Cut, not rounded: 1999 reads 1.0K. The decimal point is the game's own on every device.
    if (value < 1000) return std::to_string(value);
    // Integer division drops the rest: 999999 gives "999.0K", and 1000000 is the first value to
    // read "1.0M".
    if (value < 1000000) return fmt::format("{}.0K", value / 1000);
    return fmt::format("{}.0M", value / 1000000);
}

void NewCharacterPanel::show_unlock() {
    GameManager* profile = GameManager::instance.get();
    const UiManager* hud = UiManager::instance.get();
    if (!profile) return;
    const bool monster = family_ == CharacterType::Monster;
    const int unlocked = monster ? profile->get_count_active_monster() : profile->get_count_active_warrior();
    for (std::size_t k = 0; k < showcase.size(); ++k) {
        // With 5 levels unlocked, entry 3 is shown and the others are hidden. Its figures come
        // from index 4, since the HUD's lists start with level 1 at index 0.
        const bool shown = unlocked == static_cast<int>(k) + 2;
        if (showcase[k]) showcase[k]->set_active(shown);
        // Without a HUD the creature still appears, but the texts, the reward and the decoration
        // stay as they were.
        if (!shown || !hud) continue;
        const int i = static_cast<int>(k) + 1;
        if (textDamge) textDamge->text = StatText(entry_of(monster ? hud->listDamgeMonster : hud->listDamgeWarrior, i));
        if (textHealth) textHealth->text = StatText(entry_of(monster ? hud->listHealthMonster : hud->listHealthWarrior, i));
        countGemReward = entry_of(hud->listGemClaimNewMerge, i);
        if (textGemClaim) textGemClaim->text = std::to_string(countGemReward);
        decorate(k);
    }
    const char* label = monster ? MonsterFamily::label : WarriorFamily::label;
    services::analytics().log_event("qor_unlock_achievement",
                                    {AnalyticsParameter::text("level_name", "level_" + std::to_string(level_number())),
                                     AnalyticsParameter::text("achievement_id", fmt::format("{}_{}", label, unlocked))});
}

void NewCharacterPanel::OnClickClaim() {
    const int gems = countGemReward;
    if (UiManager* hud = UiManager::instance.get(); hud && btnClaim)
        hud->CreatGemsToAdd(*btnClaim, gems, [] {
            // The callback captures nothing and looks both objects up itself, so it does not rely
            // on this panel or the earlier HUD pointer still existing.
            GameManager* profile = GameManager::instance.get();
            UiManager* arrived = UiManager::instance.get();
            if (profile && arrived && profile->IsFirstMerged()) arrived->ShowSummonBtn();
        });
    if (GameController* board = GameController::Instance.get()) board->game_run = true;
    // The panel closes at once; the summon button is left to the callback given to
    // CreatGemsToAdd().
    game_object().set_active(false);
    services::analytics().log_event("qor_using_currency",
                                    {AnalyticsParameter::text("level_name", fmt::format("level_{0}", level_number())),
                                     AnalyticsParameter::text("status", "in"), AnalyticsParameter::text("currency", "gem"),
                                     AnalyticsParameter::integer("value", gems), AnalyticsParameter::text("item_id", "merge")});
}
