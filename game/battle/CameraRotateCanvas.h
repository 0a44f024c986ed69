#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/world/Camera.h"

// Keeps a small world-space canvas (a health bar, a coin text) facing the way the main
// camera looks, whatever its creature does underneath it.
class CameraRotateCanvas : public engine::Behaviour {
public:
    // Which Euler angles of the camera-facing rotation are kept; the others are zeroed.
    bool BillboardX = true;
    bool BillboardY = true;
    bool BillboardZ = true;
    float OffsetToCamera = 0.0f;  // shift along its own forward axis after turning
    glm::vec3 localStartPosition{0.0f};

    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Camera> camera_;  // the main camera, looked up again once it is gone
};
