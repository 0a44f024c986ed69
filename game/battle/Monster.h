#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "engine/world/NavMeshAgent.h"
#include "game/battle/FloatingText.h"

// A melee creature: on the board the monster a cell shows, in battle a
// fighter that runs to its target with its agent and strikes it at a fixed interval.
// Nothing of the battle runs while the run gate is closed.
class Monster final : public engine::Behaviour {
public:
    static constexpr float FightDistance = 2.0f;  // closer than this, the chase turns into melee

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
    FloatingText text_pref;  // the coin text shown over this monster when the player's side hits it

    void Start() override;
    void Update() override;

    // Runs at `tar`: the agent on, "run", and the agent sent to where it stands now.
    void set_destination(engine::GameObject* tar);
    // Takes the damage; at 0 the monster dies, leaves its side's roster and falls.
    void decrease_health(int nbr);
    // Plays the state only when it differs from the last one asked for.
    void animate_monster(const std::string& name_anim);
    // Pays the player for a hit on `enemy`, with the coin text of `pref` over it.
    void InstantiateTextCoin(engine::GameObject& enemy, const FloatingText& pref);

private:
    engine::Routine fight_routine(engine::Handle<engine::GameObject> opponent);
    // After a kill: a living opposing monster if any, else a warrior, else nobody.
    void choose_new_target();

    std::weak_ptr<engine::Tween> hit_reaction_;  // the flash and squash of the last blow, while it plays
};
