#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "game/battle/FloatingText.h"

// A ranged creature: on the board the warrior a cell shows, in battle an
// archer that stays on its cell, turns to its target and shoots from its pool of
// projectiles. Its shot rhythm is its "hit" pose: the pose's events draw and loose.
class Warrior final : public engine::Behaviour {
public:
    static constexpr float TurnSeconds = 0.5f;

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
    std::vector<engine::Handle<engine::GameObject>> arrows;  // the pool, hidden until shot; each carries a Weapon
    int current_arrow_index = 0;
    std::string curAnimName = "idle";
    FloatingText text_pref;  // the coin text shown over this warrior when the player's side hits it

    void Start() override;
    // Turns towards the target while the battle runs.
    void Update() override;

    void decrease_health(int nbr);
    void animate_warrior(const std::string& name_anim);
    // The "hit" pose's draw: the arrow shows on the bow.
    void active_arrow();
    // The "hit" pose's release: a shot at a creature of the other side picked for it.
    void fight_arrow();
    // Looses the next arrow of the pool at `targetObj`.
    void FightArrow(engine::GameObject& targetObj);

private:
    // The turn under way, and the way it ends facing (in the turner's parent's frame): it is
    // started again only once the target has moved aside from it.
    std::weak_ptr<engine::Tween> turn_;
    glm::vec3 turn_goal_{0.0f};
    std::weak_ptr<engine::Tween> hit_reaction_;  // the flash and squash of the last blow, while it plays
};
