#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/content/GameContent.h"

// What the board brings in for one main-mode level: its enemy line-up, built on
// demand in the enemy zone under a ManageLevel that hands the creatures to the
// enemy side when it starts. Only the current level's template is ever built.
class LevelTemplate {
public:
    LevelTemplate(const LevelLineUp& line_up, const GameContent& content) : line_up_(&line_up), content_(&content) {}

    const LevelLineUp& line_up() const { return *line_up_; }
    // Builds the level under a new root of `scene`; its objects wake once it is whole.
    engine::GameObject& instantiate(engine::Scene& scene) const;

private:
    const LevelLineUp* line_up_;
    const GameContent* content_;
};
