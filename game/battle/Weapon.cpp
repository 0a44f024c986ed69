#include "game/battle/Weapon.h"

#include "engine/core/Engine.h"
#include "game/battle/CoinPayment.h"
#include "game/battle/Monster.h"
#include "game/battle/Warrior.h"
#include "game/core/GameManager.h"

void Weapon::Start() { startLocalPos = transform().local_position(); }

void Weapon::Update() {
    if (!is_active) return;
    const engine::GameObject* aim = enemy.get();
    if (!aim) {
        rest();  // its target is gone from the scene: nothing left to hit
        return;
    }
    engine::Transform& t = transform();
    const glm::vec3 goal = aim->transform.position();
    const glm::vec3 to_goal = goal - t.position();
    const float distance = glm::length(to_goal);
    const float step = Speed * engine::time().delta_time();
    if (distance <= step) {
        t.set_position(goal);
    } else {
        t.set_position(t.position() + to_goal * (step / distance));
        t.look_at(goal);  // the arrow points where it flies
    }
    GameManager* profile = GameManager::instance.get();
    if (!profile || !profile->CanRunGame()) {
        // The battle is over: the arrow vanishes where it is.
        is_active = false;
        game_object().set_active(false);
        return;
    }
    if (glm::length(goal - t.position()) <= ArrivalDistance) on_reached();
}

void Weapon::on_reached() {
    GameManager* profile = GameManager::instance.get();
    if (profile && profile->CanRunGame()) {
        if (!is_active) return;
        engine::GameObject* aim = enemy.get();
        if (Monster* m = aim ? aim->get_component<Monster>() : nullptr) {
            if (m->active) m->decrease_health(damage);
            // A shot that lands on a creature killed meanwhile deals nothing, but still pays.
            if (!is_enemy) InstantiateTextCoin(m->text_pref);
        } else if (Warrior* w = aim ? aim->get_component<Warrior>() : nullptr) {
            if (w->active) w->decrease_health(damage);
            if (!is_enemy) InstantiateTextCoin(w->text_pref);
        }
    }
    rest();
}

void Weapon::InstantiateTextCoin(const FloatingText& pref) {
    if (engine::GameObject* aim = enemy.get()) CoinPayment::pay(*aim, pref, hit_coin);
}

void Weapon::rest() {
    transform().set_local_position(startLocalPos);
    game_object().set_active(false);
    is_active = false;
}
