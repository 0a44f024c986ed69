/*
 * Tests the camera's mapping between world and screen in both directions, and which camera counts
 * as the main one. Expected pixels come from trigonometry, from the camera's own matrices, or from
 * matrices rebuilt in the test out of the transform and lens. Each test starts with a fresh camera
 * on a rig object and then moves the rig, its parent or the lens before reading.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/world/Camera.h"
#include "tests/support/TestEngine.h"

using engine::Camera;

namespace {

struct Cameras : ::testing::Test {
    TestEngine t;
    engine::GameObject& rig = t.scene().create("camera");
    Camera& camera = rig.add_component<Camera>();
};

}  // namespace

TEST_F(Cameras, AxesMatchTheWorldAndTheScreen) {
    // Unturned camera at the origin: +X is screen right, +Y screen up (pixel y smaller), +Z ahead.
    const glm::vec3 ahead = camera.world_to_screen({0.0f, 0.0f, 10.0f});
    // A point on the axis lands in the middle of the default viewport of 1080 by 1920 pixels; z
    // carries the distance ahead.
    EXPECT_NEAR(ahead.x, 540.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 960.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    const glm::vec3 right_up = camera.world_to_screen({1.0f, 1.0f, 10.0f});
    EXPECT_GT(right_up.x, 540.0f);
    EXPECT_LT(right_up.y, 960.0f);
    EXPECT_LT(camera.world_to_screen({0.0f, 0.0f, -5.0f}).z, 0.0f);  // behind

    // The top edge of the screen is half the vertical field of view above the axis.
    const float top = 10.0f * std::tan(glm::radians(camera.field_of_view / 2.0f));
    EXPECT_NEAR(camera.world_to_screen({0.0f, top, 10.0f}).y, 0.0f, 1e-2f);
    const float right_edge = top * camera.viewport.x / camera.viewport.y;
    EXPECT_NEAR(camera.world_to_screen({right_edge, 0.0f, 10.0f}).x, 1080.0f, 1e-2f);
}

TEST_F(Cameras, ScreenPointOfAWorldPointCastsARayThroughIt) {
    rig.transform.set_position({1.0f, 9.0f, -11.0f});
    rig.transform.look_at({0.0f, 0.0f, 2.0f});
    // Pixels are counted in this viewport, so the projection and the ray must use the same size
    // for the trip there and back to close.
    camera.viewport = {540.0f, 960.0f};
    const glm::vec3 points[] = {{0.0f, 0.0f, 2.0f}, {-3.0f, 0.0f, 0.0f}, {2.5f, 1.0f, 6.0f}, {4.0f, -1.0f, -4.0f}};
    for (const glm::vec3& p : points) {
        const glm::vec3 screen = camera.world_to_screen(p);
        const engine::Ray ray = camera.screen_point_to_ray({screen.x, screen.y});
        // Going along the ray by the distance from its origin to the point reaches the point when
        // the direction has unit length and the right heading.
        const glm::vec3 reached = ray.point_at(glm::length(p - ray.origin));
        EXPECT_NEAR(glm::length(reached - p), 0.0f, 1e-3f) << p.x << "," << p.y << "," << p.z;
        EXPECT_GT(screen.z, 0.0f);
    }
}

TEST_F(Cameras, WorldToScreenAgreesWithTheMatricesTheRendererUses) {
    rig.transform.set_position({0.0f, 6.0f, -8.0f});
    rig.transform.look_at({0.0f, 0.0f, 0.0f});
    const glm::vec3 p{2.0f, 0.5f, 1.0f};
    const glm::vec4 clip = camera.projection_matrix() * camera.view_matrix() * glm::vec4(p, 1.0f);
    const glm::vec3 screen = camera.world_to_screen(p);
    // After division by w the visible range is -1 to 1. Adding 1 and multiplying by half the width
    // gives pixels; y is subtracted instead, because pixel rows grow downwards.
    EXPECT_NEAR(screen.x, (clip.x / clip.w + 1.0f) * 540.0f, 1e-3f);
    EXPECT_NEAR(screen.y, (1.0f - clip.y / clip.w) * 960.0f, 1e-3f);
    // Depth is measured along the forward axis, not as the straight distance to the point, which
    // is longer off the axis.
    EXPECT_NEAR(screen.z, glm::dot(p - rig.transform.position(), rig.transform.forward()), 1e-3f);
}

TEST_F(Cameras, MainIsTheFirstCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), &camera);
    rig.set_active(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The first camera is still inactive here, so the later one is the first that qualifies.
    auto& other = t.scene().create("other").add_component<Camera>();
    EXPECT_EQ(Camera::main(), &other);
}

// The camera keeps its view between reads; moving it, the dolly it rides on or its lens
// must show in the next read, as matrices worked out afresh would.
TEST_F(Cameras, KeptViewFollowsTheCameraItsParentAndItsLens) {
    engine::GameObject& dolly = t.scene().create("dolly");
    rig.set_parent(&dolly);
    rig.transform.set_local_position({0.0f, 6.0f, -8.0f});
    rig.transform.look_at({0.0f, 0.0f, 0.0f});
    const glm::vec3 p{2.0f, 0.5f, 1.0f};
    // Compares the camera's reads with values built from nothing kept. The text passed in names
    // the change that came before, so a failure shows which one went unnoticed.
    const auto expect_fresh = [&](const char* after) {
        const engine::Transform& placed = rig.transform;
        // The view is the inverse of the camera's placement: move by the negated position, then
        // turn by the conjugate, which undoes a unit quaternion. Scale plays no part.
        const glm::mat4 view =
            glm::mat4_cast(glm::conjugate(placed.rotation())) * glm::translate(glm::mat4(1.0f), -placed.position());
        const float aspect = camera.viewport.x / camera.viewport.y;
        // The left-handed form matches +Z ahead; NO means depth from -1 to 1.
        const glm::vec4 clip = glm::perspectiveLH_NO(glm::radians(camera.field_of_view), aspect, camera.near_clip,
                                                     camera.far_clip) * view * glm::vec4(p, 1.0f);
        const glm::vec3 screen = camera.world_to_screen(p);
        EXPECT_NEAR(screen.x, (clip.x / clip.w + 1.0f) * 0.5f * camera.viewport.x, 1e-2f) << after;
        EXPECT_NEAR(screen.y, (1.0f - clip.y / clip.w) * 0.5f * camera.viewport.y, 1e-2f) << after;
        const glm::quat facing = glm::quatLookAtLH(placed.forward(), placed.up());
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped and 1 means equal.
        EXPECT_NEAR(std::abs(glm::dot(camera.facing(), facing)), 1.0f, 1e-4f) << after;
    };
    expect_fresh("first read");
    expect_fresh("second read");
    // The rig's local values stay untouched from here on; its world placement changes through the
    // parent alone.
    dolly.transform.set_local_position({3.0f, 1.0f, 0.0f});
    expect_fresh("dolly moved");
    dolly.transform.set_local_euler_angles({10.0f, 35.0f, 0.0f});
    expect_fresh("dolly turned");
    camera.field_of_view = 40.0f;
    expect_fresh("narrower lens");
    camera.viewport = {540.0f, 960.0f};
    expect_fresh("smaller viewport");
}
