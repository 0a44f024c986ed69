/*
 * Checks that a canvas hung on a creature keeps facing the way the camera does, and keeps its
 * shift along that direction, whatever its parent does. The fixture builds a camera, a turned
 * creature and the bar as its child; a test then changes flags, the offset or a transform, steps
 * frames so the component can act, and compares world directions and positions. Expected places
 * come from the current transforms of the creature and the camera, not from the bar's own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/world/Camera.h"
#include "game/battle/CameraRotateCanvas.h"
#include "tests/support/TestEngine.h"

namespace {

// Members are initialised in this order, so the creature must stay above its child, the bar, and
// the bar above the canvas added to it.
struct Billboard : TestEngine, ::testing::Test {
    engine::GameObject& camera_object = scene().create("Camera");
    engine::GameObject& creature = scene().create("Creature");
    engine::GameObject& bar = creature.add_child("HealthBar");
    CameraRotateCanvas& canvas = bar.add_component<CameraRotateCanvas>();

    Billboard() {
        camera_object.add_component<engine::Camera>();
        camera_object.transform.set_position({0.0f, 12.0f, -7.0f});
        camera_object.transform.set_local_euler_angles({40.0f, 30.0f, 10.0f});
        creature.transform.set_position({1.0f, 0.0f, 3.0f});
        creature.transform.set_local_euler_angles({0.0f, 200.0f, 0.0f});  // a creature turned away
        bar.transform.set_local_position({0.0f, 1.5f, 0.0f});
    }
};

// Both vectors are normalised, so a flattened one may be passed, but not a zero one; the tolerance
// lets through less than one degree.
void expect_same_direction(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(glm::dot(glm::normalize(a), glm::normalize(b)), 1.0f, 1e-4f) << a.x << "," << a.y << "," << a.z;
}

TEST_F(Billboard, WithEveryFlagItTakesTheCamerasOrientation) {
    frames(2);
    expect_same_direction(bar.transform.forward(), camera_object.transform.forward());
    expect_same_direction(bar.transform.up(), camera_object.transform.up());
}

TEST_F(Billboard, WithOnlyTheVerticalFlagItKeepsOnlyTheHeading) {
    canvas.BillboardX = false;
    canvas.BillboardZ = false;
    frames(1);
    expect_same_direction(bar.transform.up(), {0.0f, 1.0f, 0.0f});
    const glm::vec3 look = camera_object.transform.forward();
    expect_same_direction(bar.transform.forward(), {look.x, 0.0f, look.z});
}

TEST_F(Billboard, OffsetMovesItAlongItsForwardFromItsStartEveryFrame) {
    // Added up over three frames, the shift would reach -0.75 and miss the expected place by 0.5.
    canvas.OffsetToCamera = -0.25f;
    frames(3);
    const glm::vec3 start = creature.transform.transform_point({0.0f, 1.5f, 0.0f});
    const glm::vec3 expected = start - camera_object.transform.forward() * 0.25f;
    EXPECT_NEAR(glm::distance(bar.transform.position(), expected), 0.0f, 1e-4f) << "the offset does not add up";
}

// The bar keeps only its parent's axes: a creature that runs carries it along untouched, one
// that turns or grows has it turned and shifted again.
TEST_F(Billboard, ItStaysFacingAndShiftedWhileItsCreatureRunsTurnsAndGrows) {
    canvas.OffsetToCamera = -0.25f;
    frames(1);
    const auto expect_in_place = [&](const char* after) {
        const glm::vec3 start = creature.transform.transform_point({0.0f, 1.5f, 0.0f});
        const glm::vec3 expected = start - camera_object.transform.forward() * 0.25f;
        EXPECT_NEAR(glm::distance(bar.transform.position(), expected), 0.0f, 1e-4f) << after;
        EXPECT_NEAR(glm::dot(bar.transform.forward(), camera_object.transform.forward()), 1.0f, 1e-4f) << after;
    };
    creature.transform.set_position({-3.0f, 0.0f, 6.0f});
    frames(1);
    expect_in_place("a run");
    creature.transform.set_local_euler_angles({0.0f, 75.0f, 0.0f});
    frames(1);
    expect_in_place("a turn");
    // Doubling y lifts the bar's start from 1.5 to 3 above the creature, yet the shift must stay
    // 0.25 world units, unstretched by the parent's scale.
    creature.transform.set_local_scale({1.0f, 2.0f, 1.5f});
    frames(1);
    expect_in_place("a squash");
    // Here the creature stands still, so following changes of the parent alone would not be
    // enough.
    camera_object.transform.set_local_euler_angles({35.0f, -20.0f, 0.0f});
    frames(1);
    expect_in_place("a camera turn");
}

}  // namespace
