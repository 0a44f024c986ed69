/*
 * Subtracts a hit from a creature's health, draws what is left on its bar and tells the caller
 * whether that hit killed.
 */
#include "game/battle/HealthBar.h"

#include "game/core/PrefManager.h"
#include "game/core/Utility.h"

bool HealthBar::TakeHit(int& health, int max_health, int damage, const engine::Handle<engine::Image>& bar,
                        const engine::Handle<engine::GameObject>& canvas) {
    health -= damage;
    if (bar && max_health > 0) bar->fill_amount = static_cast<float>(health) / static_cast<float>(max_health);
    if (health > 0) return false;
    if (bar) {
        // An overkill leaves health below zero, 5 - 8 = -3, so the negative fill is replaced by 0.
        bar->fill_amount = 0.0f;
        bar->game_object().set_active(false);
    }
    if (canvas) canvas->set_active(false);
    return true;
}

void HealthBar::CountEnemyKill() { PrefManager::SetInt(Utility::KILL_ENEMY, PrefManager::GetInt(Utility::KILL_ENEMY) + 1); }
