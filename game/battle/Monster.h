#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "engine/world/NavMeshAgent.h"

// A melee creature: on the board one of a cell's ready-made monsters, in battle a
// fighter that walks to its target and strikes. Its stats come from the creature
// data; the fight itself is stepped by the battle.
class Monster : public engine::Behaviour {
public:
    int damage = 0;
    int health = 0;                 // current health; the built value is the starting health
    int max_health = 0;
    float time_between_hit = 1.0f;  // seconds
    int hit_coin = 0;
    bool is_enemy = false;
    bool active = true;             // alive
    bool fight = false;             // in melee with its target
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Animator> anim;
    std::string current_anim = "idle";
    engine::Handle<engine::GameObject> canvas_parrent;  // the floating health-bar canvas
    engine::Handle<engine::Image> bar_field;
};
