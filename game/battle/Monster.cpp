#include "game/battle/Monster.h"

#include "game/battle/CoinPayment.h"
#include "game/battle/Enemies.h"
#include "game/battle/Fallen.h"
#include "game/battle/HealthBar.h"
#include "game/battle/HitReaction.h"
#include "game/battle/Players.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"

namespace {

bool battle_runs() {
    GameManager* profile = GameManager::instance.get();
    return profile && profile->CanRunGame();
}

// Once a side has lost, blows land on the fallen only: the routine runs out as it always did.
bool strike_may_go_on() {
    const Players* players = Players::Instance.get();
    return battle_runs() || (players && players->battle_ended);
}

}  // namespace

void Monster::Start() {
    max_health = health;
    // The arena's agents never steer around each other, so there is no avoidance to switch
    // off. A monster sent into battle before its first frame keeps its agent running.
    if (agent && !target) agent->set_enabled(false);
}

void Monster::Update() {
    engine::NavMeshAgent* walker = agent.get();
    // Standing or fighting, the agent is off or has no path: nothing to do here.
    if (!battle_runs() || !walker || !walker->enabled() || !walker->has_path()) return;
    if (is_enemy) {
        Players* players = Players::Instance.get();
        if (!players) return;
        players->check_if_all_players_died();
        const Monster* prey = target ? target->get_component<Monster>() : nullptr;
        if (prey && !prey->active)
            if (Monster* next = players->get_active_monster()) set_destination(&next->game_object());
    } else {
        Enemies* enemies = Enemies::Instance.get();
        if (!enemies) return;
        enemies->check_if_all_enemies_died();
        // A warrior is only worth running at while no enemy monster is left.
        if (target && target->get_component<Warrior>())
            if (Monster* next = enemies->get_active_monster()) set_destination(&next->game_object());
    }
    // The check above may just have ended the battle: the winners stand and celebrate.
    if (!battle_runs() || fight) return;
    engine::GameObject* opponent = target.get();
    if (!opponent) return;
    if (walker->remaining_distance() < FightDistance) {
        fight = true;
        walker->set_enabled(false);
        start_routine(fight_routine(opponent));
    } else {
        walker->set_destination(opponent->transform.position());  // the chase follows a moving target
    }
}

void Monster::set_destination(engine::GameObject* tar) {
    if (!tar) return;
    if (agent) agent->set_enabled(true);
    animate_monster("run");
    target = tar;
    if (agent) agent->set_destination(tar->transform.position());
}

// The first hit lands one interval after contact; "hit" loops in the animation data.
engine::Routine Monster::fight_routine(engine::Handle<engine::GameObject> opponent) {
    animate_monster("hit");
    co_await engine::wait_seconds(time_between_hit);
    for (;;) {
        // A closed gate (a panel, the offline notice) holds the strike: a death in that window would
        // find the gate closed and the end of the battle would go unnoticed.
        if (!strike_may_go_on()) co_await engine::wait_until(strike_may_go_on);
        engine::GameObject* o = opponent.get();
        if (o && active) {
            if (Monster* m = o->get_component<Monster>()) {
                if (m->active) {
                    play_sound("hit");
                    m->decrease_health(damage);
                    if (!is_enemy) InstantiateTextCoin(*o, m->text_pref);
                }
                if (!m->active) {
                    choose_new_target();
                    m->animate_monster("die");
                    fight = false;
                }
            } else if (Warrior* w = o->get_component<Warrior>()) {
                if (w->active) {
                    play_sound("hit");
                    w->decrease_health(damage);  // hits on warriors pay nothing
                }
                if (!w->active) {
                    choose_new_target();
                    w->animate_warrior("die");
                    fight = false;
                }
            }
        }
        if (!fight || !active) co_return;
        co_await engine::wait_seconds(time_between_hit);
    }
}

void Monster::choose_new_target() {
    if (is_enemy) {
        if (Players* players = Players::Instance.get()) set_destination(players->random_target());
    } else {
        if (Enemies* enemies = Enemies::Instance.get()) set_destination(enemies->random_target());
    }
}

void Monster::decrease_health(int nbr) {
    if (auto* visual = get_component<engine::Visual>()) HitReaction::play(*visual, hit_reaction_);
    if (!HealthBar::TakeHit(health, max_health, nbr, bar_field, canvas_parrent)) return;
    active = false;
    leave_side_fallen<MonsterFamily>(*this);
    if (agent) agent->set_enabled(false);
    animate_monster("die");
}

void Monster::animate_monster(const std::string& name_anim) {
    if (name_anim == current_anim) return;
    current_anim = name_anim;
    if (anim) anim->play(name_anim);
}

void Monster::InstantiateTextCoin(engine::GameObject& enemy, const FloatingText& pref) {
    CoinPayment::pay(enemy, pref, hit_coin);
}
