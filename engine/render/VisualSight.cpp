#include "engine/core/GameObject.h"
#include "engine/render/VisualSight.h"
#include "engine/world/Camera.h"

namespace engine {

glm::vec3 VisualSight::project(const glm::vec3& offset) const {
    const glm::vec3 world = object.transform.position() + object.transform.rotation() * offset;
    return camera.world_to_screen(world);
}

}  // namespace engine
