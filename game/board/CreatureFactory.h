#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "game/battle/Monster.h"
#include "game/battle/Warrior.h"
#include "game/content/GameContent.h"

// Builds one creature object of a family and level from the creature data: its
// drawing, poses, stats and floating health bar (turned to `bar_facing`, the
// camera's rotation). Board cells and level templates are made of these.
class CreatureFactory {
public:
    CreatureFactory(const GameContent& content, const glm::quat& bar_facing)
        : content_(content), bar_facing_(bar_facing) {}

    // The creature stands at its parent's origin; an enemy faces the player (-Z).
    Monster& monster(engine::GameObject& parent, int level, bool is_enemy) const;
    Warrior& warrior(engine::GameObject& parent, int level, bool is_enemy) const;
    // The width and height of a creature's standing drawing, in world units.
    static glm::vec2 drawn_size(CharacterType family, int level);

private:
    engine::GameObject& body(engine::GameObject& parent, const char* kind, int level, bool is_enemy) const;
    void health_bar(engine::GameObject& creature, float height, bool is_enemy,
                    engine::Handle<engine::GameObject>& canvas_parrent, engine::Handle<engine::Image>& bar_field) const;

    const GameContent& content_;
    glm::quat bar_facing_;
};
