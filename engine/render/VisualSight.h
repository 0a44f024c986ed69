#pragma once
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Camera;
class GameObject;
class Visual;

// How the renderer sees one world object this frame: where it stands on screen,
// how big a world unit is there, which way it faces and how it is posed.
struct VisualSight {
    const Visual& visual;
    const GameObject& object;
    const Camera& camera;
    glm::vec2 anchor;              // canvas pixels of the object's position (a creature's feet)
    float depth = 0.0f;            // distance in front of the camera
    float pixels_per_unit = 1.0f;  // canvas pixels per world unit at that distance
    glm::vec3 world_size{1.0f};    // the visual's size times the object's scale
    float facing = 1.0f;           // +1 looks towards screen right, -1 towards the left
    std::string_view pose = "idle";
    float pose_time = 0.0f;        // seconds into the pose
    float pose_progress = 0.0f;    // 0..1 through the pose's length (loops wrap)
    double time = 0.0;             // game time, for idle motion

    // Canvas position (x, y) and depth (z) of a point given relative to the object's
    // position in world axes, turned with the object (a cell's corners, a bow's tip).
    glm::vec3 project(const glm::vec3& offset) const;
    // The outline of a flat shape given by offsets as above, cut where it passes behind
    // the camera (a ground that runs under the player), in canvas pixels.
    std::vector<glm::vec2> project_polygon(std::span<const glm::vec3> offsets) const;
};

}  // namespace engine
