#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"

// A ranged creature: on the board one of a cell's ready-made warriors, in battle an
// archer that stays on its cell and shoots from its pool of projectiles. Its shot
// rhythm is the length of its "hit" pose.
class Warrior : public engine::Behaviour {
public:
    int damage = 0;
    int health = 0;
    int max_health = 0;
    int hit_coin = 0;
    bool is_enemy = false;
    bool active = true;
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::GameObject> canvas_parrent;
    engine::Handle<engine::Image> bar_field;
    engine::Handle<engine::GameObject> arrow_animation;      // the arrow drawn on the bow
    std::vector<engine::Handle<engine::GameObject>> arrows;  // the pool, hidden until shot
    int current_arrow_index = 0;
    std::string curAnimName = "idle";
};
