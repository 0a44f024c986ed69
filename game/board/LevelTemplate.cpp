/*
 * Builds one level's enemies under a new root object, for the main and challenge boards alike.
 * Each placement gets its own child object, and the created creature's handle goes into the
 * ManageLevel on the root.
 */
#include "game/board/LevelTemplate.h"

#include <fmt/format.h>

#include "engine/world/Camera.h"
#include "game/board/BoardLayout.h"
#include "game/board/CreatureFactory.h"
#include "game/board/ManageLevel.h"

engine::GameObject& LevelTemplate::instantiate(engine::Scene& scene) const {
    engine::GameObject& root = scene.create(fmt::format("Level_{}", line_up_->level));
    const engine::Camera* camera = engine::Camera::main();
    // Creatures are built with the main camera's rotation, or with the identity rotation when
    // there is no camera.
    const CreatureFactory factory(*content_, camera ? camera->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto& manage = root.add_component<ManageLevel>();
    for (const EnemyPlacement& enemy : line_up_->enemies) {
        engine::GameObject& spot = root.add_child(fmt::format("Enemy_{}_{}", enemy.row, enemy.col));
        // The position is local to the level's root.
        spot.transform.set_local_position(BoardLayout::enemy_position(enemy.row, enemy.col));
        if (enemy.family == CharacterType::Monster)
            manage.list_monster.emplace_back(&factory.monster(spot, enemy.level, true));
        else
            manage.list_warrior.emplace_back(&factory.warrior(spot, enemy.level, true));
    }
    return root;
}
