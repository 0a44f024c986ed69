#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/battle/FloatingText.h"

// One projectile of a warrior's pool. It rests hidden at its spot under the warrior;
// fired, it flies straight at its target creature, following it as it moves, deals
// the warrior's damage on arrival and goes back to rest.
class Weapon final : public engine::Behaviour {
public:
    static constexpr float Speed = 35.0f;           // units per second
    static constexpr float ArrivalDistance = 0.05f;

    engine::Handle<engine::GameObject> enemy;  // the creature it flies at
    int damage = 0;
    int hit_coin = 0;
    bool is_enemy = false;
    bool is_active = false;  // in flight
    glm::vec3 startLocalPos{0.0f};

    void Start() override;
    void Update() override;

    void StartFollowTarget() { is_active = true; }
    void on_reached();
    // Pays the player for this projectile's hit, with the coin text of `pref` over the target.
    void InstantiateTextCoin(const FloatingText& pref);

private:
    void rest();
};
