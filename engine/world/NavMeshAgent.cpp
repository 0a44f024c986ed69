/*
 * Moves an object in a straight line over the XZ plane towards a stored destination, turning it as
 * it goes. Each Update() clears the velocity first, so every early return reports a standing
 * agent. Arriving does not drop the path: has_path_ stays set until reset_path(), and the agent
 * just stands while it is within stopping_distance.
 */
#include "engine/world/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

glm::vec2 ground(const glm::vec3& v) { return {v.x, v.z}; }

// A rest this short is covered in the same frame, so rounding never costs an extra frame.
constexpr float kArrivalSlack = 1e-4f;

}  // namespace

// Accepts any point and returns true. It leaves is_stopped alone, so a held agent stays held with
// the new destination.
bool NavMeshAgent::set_destination(const glm::vec3& destination) {
    destination_ = destination;
    has_path_ = true;
    return true;
}

void NavMeshAgent::reset_path() {
    has_path_ = false;
    velocity_ = glm::vec3(0.0f);
}

float NavMeshAgent::remaining_distance() const {
    return has_path_ ? glm::length(ground(destination_) - ground(transform().position())) : 0.0f;
}

void NavMeshAgent::OnDisable() { velocity_ = glm::vec3(0.0f); }

void NavMeshAgent::Update() {
    velocity_ = glm::vec3(0.0f);
    const float dt = Engine::current().time().delta_time();
    if (!has_path_ || is_stopped || dt <= 0.0f) return;

    const glm::vec3 position = transform().position();
    const glm::vec2 to_target = ground(destination_) - ground(position);
    const float remaining = glm::length(to_target);
    const float to_go = remaining - stopping_distance;
    if (to_go <= 0.0f) return;

    // With a stopping_distance of 0 or more, the check above guarantees remaining is above 0 here.
    const glm::vec2 direction = to_target / remaining;
    const float step = speed * dt;
    glm::vec2 next;
    // With remaining 0.8, stopping_distance 0.5 and a step of 0.35, to_go is 0.3, so the agent
    // lands 0.5 short. Its velocity then comes from the 0.3 really covered, not from speed.
    if (to_go <= step + kArrivalSlack) {
        // Land exactly on the destination (or exactly stopping_distance short of it).
        next = ground(destination_) - direction * std::min(stopping_distance, remaining);
    } else {
        next = ground(position) + direction * step;
    }
    const glm::vec3 moved{next.x - position.x, 0.0f, next.y - position.z};
    transform().set_position({next.x, position.y, next.y});
    velocity_ = moved / dt;
    turn_towards({direction.x, 0.0f, direction.y}, dt);
}

void NavMeshAgent::turn_towards(const glm::vec3& direction, float dt) {
    // Yaw only: an agent stays upright. Yaw 0 faces +Z, positive turns towards +X.
    const glm::vec3 forward = transform().forward();
    const float current = glm::degrees(std::atan2(forward.x, forward.z));
    const float wanted = glm::degrees(std::atan2(direction.x, direction.z));
    // Takes the short way round: from 170 to -170 degrees the raw difference is -340, which
    // becomes 20. At 120 degrees per second and dt 0.1 the turn is held to 12, giving a yaw of
    // 182.
    const float difference = std::remainder(wanted - current, 360.0f);
    const float max_turn = angular_speed * dt;
    const float yaw = current + std::clamp(difference, -max_turn, max_turn);
    transform().set_rotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace engine
