#include "engine/world/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
float aspect_of(const glm::vec2& viewport) { return viewport.y > 0.0f ? viewport.x / viewport.y : 1.0f; }
}  // namespace

const Camera::View& Camera::view() const {
    const Transform& t = transform();
    const glm::quat rotation = t.rotation();  // works the placement out, so any later move shows in its version
    if (view_known_ && view_.placement_version == t.placement_version() && view_.field_of_view == field_of_view &&
        view_.near_clip == near_clip && view_.far_clip == far_clip && view_.viewport == viewport)
        return view_;
    view_.placement_version = t.placement_version();
    view_.field_of_view = field_of_view;
    view_.near_clip = near_clip;
    view_.far_clip = far_clip;
    view_.viewport = viewport;
    // The inverse of the camera's placement; its scale plays no part in what it sees.
    view_.view = glm::mat4_cast(glm::conjugate(rotation)) * glm::translate(glm::mat4(1.0f), -t.position());
    view_.projection = glm::perspectiveLH_NO(glm::radians(field_of_view), aspect_of(viewport), near_clip, far_clip);
    view_.view_projection = view_.projection * view_.view;
    view_.facing = glm::quatLookAtLH(t.forward(), t.up());
    view_known_ = true;
    return view_;
}

glm::mat4 Camera::view_matrix() const { return view().view; }

glm::mat4 Camera::projection_matrix() const { return view().projection; }

glm::quat Camera::facing() const { return view().facing; }

Ray Camera::screen_point_to_ray(const glm::vec2& screen) const {
    const float ndc_x = 2.0f * screen.x / viewport.x - 1.0f;
    const float ndc_y = 1.0f - 2.0f * screen.y / viewport.y;  // screen y grows downwards
    const float half_height = std::tan(glm::radians(field_of_view) * 0.5f);
    const glm::vec3 in_view{ndc_x * half_height * aspect_of(viewport), ndc_y * half_height, 1.0f};
    return Ray{transform().position(), glm::normalize(transform().rotation() * in_view)};
}

glm::vec3 Camera::world_to_screen(const glm::vec3& world) const {
    const glm::vec4 clip = view().view_projection * glm::vec4(world, 1.0f);
    // clip.w is the distance in front of the camera; a point in the camera's own plane
    // has no screen position, so it is pushed a hair forward instead of dividing by zero.
    constexpr float kTiny = 1e-6f;
    const float w = std::abs(clip.w) < kTiny ? std::copysign(kTiny, clip.w) : clip.w;
    const float ndc_x = clip.x / w;
    const float ndc_y = clip.y / w;
    return {(ndc_x + 1.0f) * 0.5f * viewport.x, (1.0f - ndc_y) * 0.5f * viewport.y, clip.w};
}

Camera* Camera::main() {
    Engine* engine = Engine::current_or_null();
    if (!engine) return nullptr;
    // The loaded scene's camera first, as a walk of its tree would find it before the kept scene's.
    for (const Scene* scene : {&engine->active_scene(), &engine->persistent_scene()})
        if (Camera* camera = engine->first_component_of_type<Camera>([scene](const Camera& c) {
                const GameObject& o = c.game_object();
                return o.scene() == scene && !c.is_destroying() && !o.is_destroying() && o.active_in_hierarchy();
            }))
            return camera;
    return nullptr;
}

}  // namespace engine
