#include "game/battle/Warrior.h"

#include <cmath>

#include "game/battle/Enemies.h"
#include "game/battle/Fallen.h"
#include "game/battle/HealthBar.h"
#include "game/battle/HitReaction.h"
#include "game/battle/Players.h"
#include "game/battle/Weapon.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"

void Warrior::Start() {
    active = true;
    // The health held at this moment becomes the bar's full width, so it must be set before Start
    // runs.
    max_health = health;
    if (!anim) anim = get_component<engine::Animator>();
    if (!anim) return;
    // The callback tests a handle at each event instead of trusting a bare `this`, so an event
    // that finds the warrior gone is dropped.
    const engine::Handle<Warrior> self = this;
    anim->on_event = [self](const std::string& event) {
        if (!self) return;
        if (event == "active_arrow") self->active_arrow();
        if (event == "fight_arrow") self->fight_arrow();
    };
}

namespace {

// Within this of its target an archer counts as aimed at it: a target that stands still is
// turned to once, not again every frame.
constexpr float kAimedDegrees = 0.1f;

// Whether `facing` points the way of `to`, both seen from above.
bool points_at(const glm::vec3& facing, const glm::vec3& to) {
    const float along = facing.x * to.x + facing.z * to.z;
    const float across = facing.x * to.z - facing.z * to.x;
    return along > 0.0f && std::abs(across) <= along * std::tan(glm::radians(kAimedDegrees));
}

}  // namespace

void Warrior::Update() {
    const engine::GameObject* aim = target.get();
    GameManager* profile = GameManager::instance.get();
    if (!aim || !profile || !profile->CanRunGame()) return;
    // A player's warrior turns its cell's holder, so the whole stack of warriors faces one way.
    engine::GameObject* turner = is_enemy ? &game_object() : game_object().parent();
    if (!turner) turner = &game_object();
    glm::vec3 to = aim->transform.position() - turner->transform.position();
    to.y = 0.0f;  // aimed at the target's position taken at the warrior's own height
    if (const engine::Transform* parent = turner->transform.parent()) to = glm::inverse(parent->rotation()) * to;
    if (glm::dot(to, to) < 1e-8f) return;
    if (auto turning = turn_.lock(); turning && turning->is_alive()) {
        if (points_at(turn_goal_, to)) return;  // the turn under way ends facing it
        turning->kill();
    } else if (points_at(turner->transform.local_rotation() * glm::vec3(0.0f, 0.0f, 1.0f), to)) {
        return;
    }
    const glm::vec3 euler = turner->transform.local_euler_angles();
    const float wanted = glm::degrees(std::atan2(to.x, to.z));
    const float yaw = euler.y + std::remainder(wanted - euler.y, 360.0f);  // the short way round
    turn_ = engine::tween::rotate(*turner, {0.0f, yaw, 0.0f}, TurnSeconds).weak_from_this();
    turn_goal_ = to;
}

void Warrior::decrease_health(int nbr) {
    if (auto* visual = get_component<engine::Visual>()) HitReaction::play(*visual, hit_reaction_);
    if (!HealthBar::TakeHit(health, max_health, nbr, bar_field, canvas_parrent)) return;
    active = false;
    leave_side_fallen<WarriorFamily>(*this);
    animate_warrior("die");
}

void Warrior::animate_warrior(const std::string& name_anim) {
    // Asking again for the current pose must not start it over, as its events time the shots.
    if (name_anim == curAnimName) return;
    curAnimName = name_anim;
    if (anim) anim->play(name_anim);
}

void Warrior::active_arrow() {
    if (arrow_animation) arrow_animation->set_active(true);
}

void Warrior::fight_arrow() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->Play("arrow");
    engine::GameObject* aim = nullptr;
    if (is_enemy) {
        if (Players* players = Players::Instance.get()) aim = players->random_target();
    } else if (Enemies* enemies = Enemies::Instance.get()) {
        aim = enemies->random_target();
        if (!aim) {
            // Nobody left to shoot at: the player's archers celebrate.
            if (Players* players = Players::Instance.get())
                for (auto& w : players->list_active_warriors)
                    if (w) w->animate_warrior("win");
            for (auto& w : enemies->list_active_warriors)
                if (w) w->animate_warrior("die");
        }
    }
    if (aim) FightArrow(*aim);
}

void Warrior::FightArrow(engine::GameObject& targetObj) {
    // Update reads this, so the body turns after the creature just shot at.
    target = &targetObj;
    if (arrow_animation) arrow_animation->set_active(false);
    if (arrows.empty()) return;
    // Brings the index into range before it is used, even if the pool has shrunk since the last
    // shot. A pool of three is used in the order 0, 1, 2, 0.
    current_arrow_index %= static_cast<int>(arrows.size());
    if (engine::GameObject* arrow = arrows[current_arrow_index].get()) {
        arrow->set_active(true);
        if (Weapon* weapon = arrow->get_component<Weapon>()) {
            // The projectile carries its own copy of the shot's values, because Weapon deals the
            // damage and pays the coins on arrival without asking the warrior.
            weapon->enemy = &targetObj;
            weapon->damage = damage;
            weapon->hit_coin = hit_coin;
            weapon->is_enemy = is_enemy;
            weapon->is_active = true;
        }
    }
    current_arrow_index = (current_arrow_index + 1) % static_cast<int>(arrows.size());
}
