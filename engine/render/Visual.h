#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// What the renderer draws for a world object: a drawing by name that the game's art
// provides ("monster", "warrior", "cell", "ground", "arrow" ...), sized and tinted.
// The renderer poses it by the object's Animator state when it has one.
class Visual final : public Component {
public:
    std::string kind;
    glm::vec3 size{1.0f};        // world units
    glm::vec4 color{1.0f};
    int variant = 0;             // e.g. a creature level
    bool highlighted = false;    // e.g. a cell offered as drop target
    float sort_bias = 0.0f;      // added to the camera distance when ordering back to front
    float flash = 0.0f;          // 0..1: the drawing lit up towards white (a creature just hit)
    glm::vec2 stretch{1.0f};     // the drawing's width and height factors (a squash)
};

}  // namespace engine
