#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

// A decoration of the reward container that drifts a little to the right and back,
// for as long as it is shown.
class RewardBonus : public engine::Behaviour {
public:
    static constexpr float Distance = 15.0f;
    static constexpr float Seconds = 5.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool placed_ = false;
    glm::vec2 home_{0.0f};  // where it rests: each showing drifts from here, not from where the last one stopped
};
