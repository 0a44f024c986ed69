#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/world/Camera.h"

namespace engine {

class BoxCollider;
class GameObject;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    GameObject* game_object = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0.0f;
};

// Ray casts against the enabled box colliders on active objects of the loaded scenes.
// A layer mask has one bit per layer: bit n lets objects on layer n be hit.
class Physics {
public:
    static constexpr std::uint32_t all_layers = 0xFFFFFFFFu;
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    static std::uint32_t layer_bit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

    // The nearest hit within max_distance.
    static std::optional<RaycastHit> raycast(const Ray& ray, float max_distance = infinity,
                                             std::uint32_t layer_mask = all_layers);
    // Every hit within max_distance, nearest first.
    static std::vector<RaycastHit> raycast_all(const Ray& ray, float max_distance = infinity,
                                               std::uint32_t layer_mask = all_layers);
};

}  // namespace engine
