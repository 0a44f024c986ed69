/*
 * Tests raycasts against box colliders: layer masks, order of hits, placement of the box in the
 * world, and which boxes can be hit at all. Most tests place boxes with box_at and cast the shared
 * ray along +Z, which starts at z -10, so a hit at z is z + 10 away. The last test joins the
 * camera to the cast, going from a world point to a pixel and back to the ground.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "tests/support/TestEngine.h"

using engine::BoxCollider;
using engine::Physics;
using engine::Ray;

namespace {

struct Raycasts : ::testing::Test {
    TestEngine t;
    // The collider keeps its default size, a unit cube, so its near face lies 0.5 before the given
    // position unless the test scales or resizes it.
    BoxCollider& box_at(const std::string& name, const glm::vec3& position, int layer = 0) {
        engine::GameObject& o = t.scene().create(name);
        o.transform.set_local_position(position);
        o.layer = layer;
        return o.add_component<BoxCollider>();
    }
    const Ray along_z{{0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}};
};

}  // namespace

TEST_F(Raycasts, MaskHasOneBitPerLayer) {
    box_at("cell", {0.0f, 0.0f, 0.0f}, 8);
    struct Case {
        std::uint32_t mask;
        bool hits;
    };
    // The box is on layer 8, so a mask hits when bit 8 is set, whatever other bits are. The last
    // mask has every bit but that one.
    for (const Case& c : {Case{Physics::all_layers, true}, Case{1u << 8, true}, Case{(1u << 8) | 1u, true},
                          Case{1u << 3, false}, Case{1u, false}, Case{0u, false}, Case{~(1u << 8), false}})
        EXPECT_EQ(Physics::raycast(along_z, Physics::infinity, c.mask).has_value(), c.hits) << std::hex << c.mask;
    box_at("top", {0.0f, 0.0f, 5.0f}, 31);
    // The ray passes through the box on layer 8 first; the mask must leave it out and let the
    // highest bit through.
    EXPECT_EQ(Physics::raycast_all(along_z, Physics::infinity, 1u << 31).size(), 1u);
}

TEST_F(Raycasts, NearestHitWinsWhateverTheOrderOfCreation) {
    BoxCollider& far = box_at("far", {0.0f, 0.0f, 10.0f});
    BoxCollider& near = box_at("near", {0.0f, 0.0f, 5.0f});
    BoxCollider& farthest = box_at("farthest", {0.0f, 0.0f, 15.0f});
    auto hit = Physics::raycast(along_z);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    EXPECT_EQ(hit->game_object, &near.game_object());
    // The near face is at z 4.5, and 4.5 + 10 = 14.5. The far box gives 9.5 + 10 = 19.5 in the
    // same way.
    EXPECT_FLOAT_EQ(hit->distance, 14.5f);
    EXPECT_NEAR(glm::length(hit->point - glm::vec3(0.0f, 0.0f, 4.5f)), 0.0f, 1e-5f);

    auto all = Physics::raycast_all(along_z);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, &near);
    EXPECT_EQ(all[1].collider, &far);
    EXPECT_EQ(all[2].collider, &farthest);
    EXPECT_FLOAT_EQ(all[1].distance, 19.5f);
    // The reach of 14 ends half a unit before the nearest face.
    EXPECT_FALSE(Physics::raycast(along_z, 14.0f));  // both beyond reach
}

TEST_F(Raycasts, BoxTurnsScalesAndShiftsWithItsObject) {
    // Local x from 0 to 4 after scaling; a quarter turn about Y lays it along world -Z,
    // so it spans z in [-4, 0] and x in [-0.5, 0.5].
    BoxCollider& box = box_at("beam", {0.0f, 0.0f, 0.0f});
    box.center = {0.5f, 0.0f, 0.0f};
    box.transform().set_local_scale({4.0f, 1.0f, 1.0f});
    box.transform().set_local_euler_angles({0.0f, 90.0f, 0.0f});

    auto hit = Physics::raycast(along_z);
    ASSERT_TRUE(hit);
    // The beam's end at z -4 is 6 from the ray's start.
    EXPECT_NEAR(hit->distance, 6.0f, 1e-4f);
    auto side = Physics::raycast(Ray{{-10.0f, 0.0f, -2.0f}, {1.0f, 0.0f, 0.0f}});
    ASSERT_TRUE(side);
    // From the side the face is at x -0.5, and -0.5 + 10 = 9.5.
    EXPECT_NEAR(side->distance, 9.5f, 1e-4f);
    EXPECT_FALSE(Physics::raycast(Ray{{1.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}}));  // passes beside it
    EXPECT_FALSE(Physics::raycast(Ray{{-10.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}}));  // passes in front of it
}

TEST_F(Raycasts, ChildBoxFollowsItsParent) {
    engine::GameObject& board = t.scene().create("board");
    board.transform.set_local_position({0.0f, 0.0f, 3.0f});
    board.transform.set_local_scale(glm::vec3(2.0f));
    auto& cell = board.add_child("cell").add_component<BoxCollider>();
    cell.transform().set_local_position({0.0f, 0.0f, 1.0f});
    auto hit = Physics::raycast(along_z);
    ASSERT_TRUE(hit);
    // The parent's scale doubles the child's offset as well as its size: 3 + 2 * 1 = 5, and the
    // near face is at 4.
    EXPECT_NEAR(hit->distance, 14.0f, 1e-4f);  // centre at z 5, half size 1
}

TEST_F(Raycasts, InactiveDisabledAndDestroyedBoxesAreNotHit) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*make_unhittable)(BoxCollider&);
    };
    const Case cases[] = {
        {"object inactive", [](BoxCollider& b) { b.game_object().set_active(false); }},
        {"parent inactive",
         [](BoxCollider& b) {
             auto& parent = b.game_object().scene()->create("parent");
             b.game_object().set_parent(&parent);
             parent.set_active(false);
         }},
        {"collider disabled", [](BoxCollider& b) { b.enabled = false; }},
        {"object destroyed this frame", [](BoxCollider& b) { b.game_object().destroy(); }},
        {"collider destroyed this frame", [](BoxCollider& b) { b.destroy(); }},
    };
    for (const Case& c : cases) {
        BoxCollider& box = box_at(c.what, {0.0f, 0.0f, 0.0f});  // the earlier cases' boxes stay unhittable
        // Shows that the new box can be hit first; otherwise the miss below would prove nothing.
        ASSERT_TRUE(Physics::raycast(along_z)) << c.what;
        c.make_unhittable(box);
        // No frame runs in between, so each change must count for the very next cast, even though
        // destroyed objects are freed later.
        EXPECT_FALSE(Physics::raycast(along_z)) << c.what;
    }
    t.frames(1);  // the destroyed boxes are freed: a cast must not read them any more
    EXPECT_FALSE(Physics::raycast(along_z));
    box_at("new", {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Physics::raycast(along_z)) << "a box made after others were freed";
}

TEST_F(Raycasts, RayStartingInsideABoxDoesNotHitIt) {
    // The room spans z -2 to 2 around the ray's start. Its far side at z 2 must not be reported
    // either, so the wall behind it is the hit.
    box_at("room", {0.0f, 0.0f, 0.0f}).size = glm::vec3(4.0f);
    box_at("wall", {0.0f, 0.0f, 6.0f});
    auto hit = Physics::raycast(Ray{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->game_object->name, "wall");
}

TEST_F(Raycasts, CameraRayThroughAGroundPointHitsTheGroundThere) {
    auto& ground = t.scene().create("ground");
    ground.layer = 9;
    auto& slab = ground.add_component<BoxCollider>();
    slab.center = {0.0f, -0.05f, 0.0f};  // top face at y 0
    slab.size = {20.0f, 0.1f, 20.0f};
    // The creature's box stands from y 0 to 1 over the first target, so an unmasked cast would
    // stop at it.
    box_at("creature", {0.0f, 0.5f, 0.0f}, 10);  // stands in the way on another layer

    auto& rig = t.scene().create("camera");
    rig.transform.set_position({0.0f, 10.0f, -12.0f});
    rig.transform.look_at({0.0f, 0.0f, 0.0f});
    auto& camera = rig.add_component<engine::Camera>();

    for (const glm::vec3 target : {glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(3.0f, 0.0f, 2.0f), glm::vec3(-4.0f, 0.0f, -5.0f)}) {
        const glm::vec3 screen = camera.world_to_screen(target);
        // The pixel alone goes back into the ray; the slab's top at y 0 supplies the depth that
        // was dropped, and the mask picks layer 9.
        auto hit = Physics::raycast(camera.screen_point_to_ray({screen.x, screen.y}), Physics::infinity, 1u << 9);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->game_object, &ground);
        EXPECT_NEAR(glm::length(hit->point - target), 0.0f, 1e-3f);
    }
}
