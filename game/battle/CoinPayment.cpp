/*
 * Pays for one hit in main mode: it builds a coin text over the struck creature, adds the coins
 * through the HUD, logs the currency event, then starts the text and plays the sound. The look of
 * the text comes from the struck creature, with the striker's template as the fallback.
 */
#include "game/battle/CoinPayment.h"

#include <string>

#include <fmt/format.h>

#include "game/battle/Monster.h"
#include "game/battle/Warrior.h"
#include "game/core/GameManager.h"
#include "game/core/GameRandom.h"
#include "game/core/ModeHud.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "services/analytics/AnalyticsService.h"

using services::AnalyticsParameter;

namespace {

// The coin text of the creature struck: it starts above that creature's own bar, however
// tall its striker is.
const FloatingText& own_text(const engine::GameObject& creature, const FloatingText& striker) {
    if (const auto* m = creature.get_component<Monster>()) return m->text_pref;
    if (const auto* w = creature.get_component<Warrior>()) return w->text_pref;
    return striker;
}

}  // namespace

void CoinPayment::pay(engine::GameObject& hit, const FloatingText& striker, int hit_coin) {
    if (Utility::CurGameMode != Utility::GameMode::Main) return;
    const FloatingText& pref = own_text(hit, striker);
    engine::GameObject& text = pref.instantiate(hit);
    glm::vec3 at = text.transform.local_position();
    // Only x is replaced, and this has to come before show, which reads the canvas's world
    // position when it looks for a clear place.
    at.x = GameRandom::Range(-1.0f, 1.0f);
    text.transform.set_local_position(at);
    // With no HUD the coin totals are left alone, but the text and the event still follow.
    if (ModeHud* hud = ModeHud::get()) {
        hud->calcul_total_coin_in_level(hit_coin);
        hud->increase_money(hit_coin);
    }
    GameManager* profile = GameManager::instance.get();
    // The stored level counts from zero here, so 0 is reported as "level_1", as is a missing
    // profile.
    const int level_number = (profile ? profile->GetLevel() : 0) + 1;
    services::analytics().log_event("qor_using_currency", {AnalyticsParameter::text("level_name", fmt::format("level_{}", level_number)),
                                                           AnalyticsParameter::text("status", "in"),
                                                           AnalyticsParameter::text("currency", "coin"),
                                                           AnalyticsParameter::integer("value", hit_coin),
                                                           AnalyticsParameter::text("item_id", "in_game")});
    pref.show(text, fmt::format("{}$", hit_coin), TextLifetime);
    play_sound("coin_pop");
}
