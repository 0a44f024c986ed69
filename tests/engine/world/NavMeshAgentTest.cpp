/*
 * Tests how an agent walks its object to a destination, frame by frame at 60 frames per second.
 * Each test sets speed and destination, lets the engine run a known number of frames, and compares
 * position, velocity and remaining distance with values worked out by hand. The agent moves the
 * transform itself, so the tests read the walker's transform for where it is and which way it
 * faces.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/world/NavMeshAgent.h"
#include "tests/support/TestEngine.h"

using engine::NavMeshAgent;

namespace {

struct Agents : ::testing::Test {
    TestEngine t;
    engine::GameObject& walker = t.scene().create("walker");
    NavMeshAgent& agent = walker.add_component<NavMeshAgent>();
    // Frames until the agent stands still, at most a limit.
    int frames_until_still(int limit = 1000) {
        for (int frame = 1; frame <= limit; ++frame) {
            const glm::vec3 before = walker.transform.position();
            t.frames(1);
            if (walker.transform.position() == before) return frame - 1;
        }
        return -1;
    }
};

}  // namespace

TEST_F(Agents, ArrivesOnTheExactFrameAndStopsWithoutOvershoot) {
    struct Case {
        float distance, speed, stopping_distance;
        int frames;  // ceil((distance - stopping_distance) / (speed / 60))
    };
    // 5 units less 1 at 3 per second is 4 / 0.05 = 80 frames. 1 unit at 7 per second is 8.57
    // frames, so the ninth is a shortened step. Starting at the stopping distance takes none.
    const Case cases[] = {{5.0f, 3.0f, 0.0f, 100}, {5.0f, 3.0f, 1.0f, 80}, {1.0f, 2.5f, 0.0f, 24},
                          {1.0f, 7.0f, 0.0f, 9},   {10.0f, 6.0f, 0.0f, 100}, {0.5f, 3.0f, 0.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " at " << c.speed << " stopping " << c.stopping_distance);
        const glm::vec3 start{1.0f, 0.75f, -2.0f};
        const glm::vec3 heading = glm::normalize(glm::vec3(3.0f, 0.0f, 4.0f));
        walker.transform.set_position(start);
        agent.speed = c.speed;
        agent.stopping_distance = c.stopping_distance;
        agent.set_destination(start + heading * c.distance + glm::vec3(0.0f, 2.0f, 0.0f));  // height is ignored

        EXPECT_EQ(frames_until_still(), c.frames);
        const glm::vec3 end = walker.transform.position();
        EXPECT_FLOAT_EQ(end.y, start.y);
        EXPECT_NEAR(agent.remaining_distance(), c.stopping_distance, 1e-5f);
        EXPECT_NEAR(glm::length(end - start), c.distance - c.stopping_distance, 1e-4f);
        // Arriving keeps the path; only the velocity falls to zero.
        EXPECT_TRUE(agent.has_path());
        EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    }
}

TEST_F(Agents, DestinationIsReachedExactlyAndDistanceShrinksBySpeed) {
    agent.speed = 3.0f;
    agent.set_destination({3.0f, 0.0f, 4.0f});
    // The offsets 3 and 4 make a distance of 5. Fifty frames of 0.05 cover half of it, and
    // velocity keeps the 3 to 4 ratio of the direction.
    EXPECT_FLOAT_EQ(agent.remaining_distance(), 5.0f);
    t.frames(50);
    EXPECT_NEAR(agent.remaining_distance(), 2.5f, 1e-4f);
    EXPECT_NEAR(glm::length(agent.velocity()), 3.0f, 1e-3f);
    EXPECT_NEAR(agent.velocity().x / agent.velocity().z, 0.75f, 1e-4f);
    t.frames(50);
    // Exact equality holds only if the last step lands on the destination itself, without the
    // rounding left by a hundred additions.
    EXPECT_EQ(walker.transform.position(), glm::vec3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(agent.remaining_distance(), 0.0f);
}

TEST_F(Agents, StoppedDisabledOrPathlessAgentsStandStill) {
    agent.speed = 6.0f;
    agent.set_destination({0.0f, 0.0f, 10.0f});
    t.frames(10);
    EXPECT_NEAR(walker.transform.position().z, 1.0f, 1e-4f);

    // Stopping pauses the walk and keeps the path, so clearing the flag needs no new destination.
    agent.is_stopped = true;
    t.frames(10);
    EXPECT_NEAR(walker.transform.position().z, 1.0f, 1e-4f);
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(agent.has_path());
    agent.is_stopped = false;

    agent.set_enabled(false);
    // Read before a frame runs, so disabling itself must clear the velocity.
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    t.frames(10);
    EXPECT_NEAR(walker.transform.position().z, 1.0f, 1e-4f);
    agent.set_enabled(true);
    t.frames(10);
    // The agent went on from z 1 by ten frames of 0.1; the time spent disabled was not made up.
    EXPECT_NEAR(walker.transform.position().z, 2.0f, 1e-4f);

    agent.reset_path();
    EXPECT_FALSE(agent.has_path());
    EXPECT_EQ(agent.remaining_distance(), 0.0f);
    t.frames(10);
    EXPECT_NEAR(walker.transform.position().z, 2.0f, 1e-4f);
}

TEST_F(Agents, TurnsTowardsItsMotionAtAngularSpeed) {
    agent.angular_speed = 90.0f;
    agent.set_destination({100.0f, 0.0f, 0.0f});  // a quarter turn to the right of +Z
    // Half a second at 90 degrees per second turns 45 degrees, where both parts of the forward
    // vector are the square root of 0.5.
    t.frames(30);
    const glm::vec3 halfway = walker.transform.forward();
    EXPECT_NEAR(halfway.x, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(halfway.z, std::sqrt(0.5f), 1e-3f);
    // Seventy frames in all are more than the sixty a quarter turn takes, so the turn must stop at
    // the goal.
    t.frames(40);
    EXPECT_NEAR(walker.transform.forward().x, 1.0f, 1e-5f);

    // Facing -X, a goal behind it (-Z) is a quarter turn left, not three quarters right.
    walker.transform.set_position({0.0f, 0.0f, 0.0f});
    walker.transform.set_local_euler_angles({0.0f, -90.0f, 0.0f});
    agent.set_destination({0.0f, 0.0f, -100.0f});
    t.frames(30);
    EXPECT_NEAR(walker.transform.forward().x, -std::sqrt(0.5f), 1e-3f);
    // The sign of z tells the two ways apart: turning the long way would have passed through +Z
    // and made it positive here.
    EXPECT_NEAR(walker.transform.forward().z, -std::sqrt(0.5f), 1e-3f);
}
