#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Transform;

namespace {

// The world matrix worked out from scratch, up the parent chain, as a check on the kept one.
glm::mat4 fresh_world(const Transform& t) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), t.local_position());
    local *= glm::mat4_cast(t.local_rotation());
    local = glm::scale(local, t.local_scale());
    return t.parent() ? fresh_world(*t.parent()) * local : local;
}

glm::quat fresh_rotation(const Transform& t) {
    return t.parent() ? fresh_rotation(*t.parent()) * t.local_rotation() : t.local_rotation();
}

void expect_near(const glm::vec3& a, const glm::vec3& b, const char* what, int step) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-3f) << what << " at step " << step;
}

}  // namespace

// Any change anywhere in a small tree (a move, a turn, a scale, a new parent, a world
// placement) shows at once in every placement read below it, however often it was read before.
TEST(Transforms, KeptWorldPlacementFollowsEveryChangeAboveIt) {
    TestEngine t;
    std::vector<GameObject*> nodes{&t.scene().create("root")};
    for (int i = 1; i < 7; ++i) nodes.push_back(&nodes[static_cast<std::size_t>((i - 1) / 2)]->add_child("n"));
    GameObject& elsewhere = t.scene().create("elsewhere");
    std::mt19937 random(11);
    std::uniform_real_distribution<float> value(-2.0f, 2.0f);
    const auto vec = [&] { return glm::vec3(value(random), value(random), value(random)); };
    for (int step = 0; step < 300; ++step) {
        Transform& changed = nodes[random() % nodes.size()]->transform;
        switch (random() % 6) {
            case 0: changed.set_local_position(vec()); break;
            case 1: changed.set_local_rotation(glm::normalize(glm::quat(value(random), vec()))); break;
            case 2: changed.set_local_scale(glm::vec3(1.5f) + vec() * 0.25f); break;
            case 3: changed.set_position(vec()); break;
            case 4: changed.look_at(vec() * 10.0f); break;
            default:
                // Hang a leaf elsewhere and back: its placement must follow the new parent.
                if (changed.game_object().children().empty()) {
                    GameObject& leaf = changed.game_object();
                    GameObject* home = leaf.parent();
                    leaf.set_parent(&elsewhere, false);
                    elsewhere.transform.set_local_position(vec());
                    expect_near(leaf.transform.position(), glm::vec3(fresh_world(leaf.transform)[3]), "moved away", step);
                    leaf.set_parent(home, false);
                }
        }
        for (GameObject* node : nodes) {
            const Transform& read = node->transform;
            const glm::mat4 fresh = fresh_world(read);
            for (int c = 0; c < 4; ++c) expect_near(glm::vec3(read.world_matrix()[c]), glm::vec3(fresh[c]), "matrix", step);
            expect_near(read.position(), glm::vec3(fresh[3]), "position", step);
            const glm::quat turn = read.rotation() * glm::inverse(fresh_rotation(read));
            EXPECT_NEAR(std::abs(turn.w), 1.0f, 1e-3f) << "rotation at step " << step;
            const glm::vec3 probe{0.5f, -1.0f, 2.0f};
            expect_near(read.inverse_transform_point(read.transform_point(probe)), probe, "round trip", step);
        }
    }
}
