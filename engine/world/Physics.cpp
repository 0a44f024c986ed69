/*
 * Answers ray casts by testing every BoxCollider the engine knows, one by one. Both public
 * functions share cast(), which filters the colliders and reports hits in the engine's visiting
 * order; they differ only in keeping the nearest or collecting and sorting them all.
 */
#include "engine/world/Physics.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/world/BoxCollider.h"

namespace engine {

namespace {

template <class OnHit>
void cast(const Ray& ray, float max_distance, std::uint32_t layer_mask, OnHit on_hit) {
    Engine::current().for_each_component_of_type<BoxCollider>([&](BoxCollider& collider) {
        GameObject& object = collider.game_object();
        // A layer outside 0 to 31 has bit 0, so such an object is not hit even with all_layers.
        if (!collider.enabled || collider.is_destroying() || object.is_destroying() ||
            !(Physics::layer_bit(object.layer) & layer_mask) || !object.active_in_hierarchy())
            return;
        if (auto distance = collider.raycast(ray, max_distance))
            on_hit(RaycastHit{&collider, &object, ray.point_at(*distance), *distance});
    });
}

}  // namespace

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float max_distance, std::uint32_t layer_mask) {
    std::optional<RaycastHit> nearest;
    cast(ray, max_distance, layer_mask, [&](const RaycastHit& hit) {
        // Strictly less, so of two equally near hits the first visited wins, matching the stable
        // sort in raycast_all().
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> Physics::raycast_all(const Ray& ray, float max_distance, std::uint32_t layer_mask) {
    std::vector<RaycastHit> hits;
    cast(ray, max_distance, layer_mask, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
