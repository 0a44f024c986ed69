#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Visual.h"
#include "engine/routine/Routine.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEffect.h"
#include "game/battle/Monster.h"
#include "game/battle/Warrior.h"
#include "game/board/CreatureFactory.h"
#include "game/board/CreatureTypes.h"

// One cell of the board. It keeps one object for each level of both families it has
// shown, made the first time that level is shown and hidden while another one stands:
// holding a creature of level L means showing the object of level L. Most cells only
// ever show a few levels, so a scene load makes only the creatures the board holds.
// The board controller decides what moves where; the cell shows it, plays the
// effects, and runs the close-up when a merge reaches a level never held before.
class Cadre : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> pos;  // anchor: a holder dropped back here sits at its position
    bool has_din = false;
    bool has_warrior = false;
    bool active = false;  // under the player's finger during a drag
    monster_type_enum monster_type = monster_type_enum::none;
    warrior_type_enum warrior_type = warrior_type_enum::none;
    // Entry k: the monster (warrior) of level k + 1, empty until the cell first shows that level.
    std::vector<engine::Handle<engine::GameObject>> list_dinosaurs;
    std::vector<engine::Handle<engine::GameObject>> list_warriors;
    engine::Handle<engine::GameObject> dinosaur_parent;  // holder of the monsters; the player drags it
    engine::Handle<engine::GameObject> warriors_parent;
    engine::Handle<Monster> active_monster;  // stale while has_din is false
    engine::Handle<Warrior> active_warrior;  // stale while has_warrior is false
    engine::Handle<engine::ParticleEffect> effect_one;  // a bought creature lands
    engine::Handle<engine::ParticleEffect> effect_two;  // the creature turns into the next level
    engine::Handle<engine::Visual> highlight;            // the cell's own tile, lit as drop target
    std::optional<CreatureFactory> factory;              // makes a level's creature when it is first shown
    // Kept when the cell was built, CreatureOrders for each level of both families (the
    // monsters' first): a creature made later steps in the frame where it would have had it
    // been made with the cell, so a battle plays the same whenever its creatures were made.
    static constexpr std::uint64_t CreatureOrders = 64;
    engine::Engine::CreationOrders creature_orders;

    // The tile shows and hides with its cell (the close-up hides every cell).
    void OnEnable() override;
    void OnDisable() override;

    bool HasCreature() const { return has_din || has_warrior; }
    void color_cadre();
    void hide_color_cadre();
    void set_active_true() { active = true; }
    void set_active_false() { active = false; }
    void hide_all_monster();
    void hide_all_warriors();

    // A bought or granted creature: index is level - 1. It joins the player's roster.
    void add_monster(int index, int level);
    void add_warrior(int index, int level);
    // Shows the creature of level tp (made now if it never was) and makes it the active one;
    // tp outside the family's levels does nothing.
    void active_by_type_monster(int tp);
    void active_by_type_warrior(int tp);
    // Turns the creature of level tp into level tp + 1, through the close-up when that level
    // is new in main mode; upgradeCompleted runs once the new creature stands (a top level only runs it).
    void upgrate_level_and_active__monster(int tp, std::function<void()> upgradeCompleted);
    void upgrate_level_and_active__warrior(int tp, std::function<void()> upgradeCompleted);
    // Shows level index + 1 with effect_two; index 1..19 (warriors 1..17), else nothing.
    void TranformToNewMonster(int index);
    void TranformToNewWarrior(int index);
    // Asks the HUD for the new-creature panel (the close-up has raised the highest unlocked level already).
    void ShowNewMonsterPanel();
    void ShowNewWarriorPanel();

    // The camera close-up on this cell for a newly unlocked level: hides the rest of the
    // world, circles the cell, transforms the creature, and comes back. Runs on the cell's board.
    engine::Routine Focus(CharacterType characterType, int characterIndex, std::function<void()> completed);

    // Where a finger lands on this cell on screen: the top of its collider.
    glm::vec2 screen_point(const engine::Camera& camera) const;

private:
    template <class Family>
    void upgrade(int tp, std::function<void()> upgradeCompleted);
    template <class Family>
    engine::Routine focus(int characterIndex, std::function<void()> completed);
};
