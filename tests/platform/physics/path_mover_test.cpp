// The path mover: along the waypoints at its speed facing the way it goes, round again when it
// loops, and holding still while paused, for a time or until resumed.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/path_mover.h"

namespace sw::test {
namespace {

class PathMovers : public PhysicsTest {
protected:
    PathMover& truck(bool loop) {
        Object& t = object("Truck");
        PathMover& m = t.addComponent<PathMover>();
        for (glm::vec3 p : {glm::vec3(10, 0, 0), glm::vec3(10, 0, 10), glm::vec3(0, 0, 10), glm::vec3(0, 0, 0)}) {
            Object& w = object("Waypoint" + std::to_string(m.waypoints.size()), p);
            m.waypoints.push_back(Ref<Transform>(&w.transform()));
        }
        m.speed = 5;
        m.loop = loop;
        return m;
    }
    glm::vec3 at(PathMover& m) { return m.transform().position(); }
};

TEST_F(PathMovers, FollowTheWaypointsFacingAlongThePath) {
    PathMover& m = truck(false);
    steps(50);   // 5 m
    EXPECT_NEAR(glm::distance(at(m), glm::vec3(5, 0, 0)), 0, 1e-3);
    EXPECT_NEAR(glm::dot(m.transform().forward(), glm::vec3(1, 0, 0)), 1, 1e-4);
    steps(100);   // round the corner: 15 m
    EXPECT_NEAR(glm::distance(at(m), glm::vec3(10, 0, 5)), 0, 1e-3);
    EXPECT_NEAR(glm::dot(m.transform().forward(), glm::vec3(0, 0, 1)), 1, 1e-4);
    steps(100);   // 25 m
    EXPECT_NEAR(glm::distance(at(m), glm::vec3(5, 0, 10)), 0, 1e-3);
    EXPECT_NEAR(glm::dot(m.transform().forward(), glm::vec3(-1, 0, 0)), 1, 1e-4);
    EXPECT_FALSE(m.finished());
    steps(200);
    EXPECT_TRUE(m.finished());
    EXPECT_NEAR(glm::distance(at(m), glm::vec3(0, 0, 0)), 0, 1e-3);
}

TEST_F(PathMovers, ALoopingPathGoesRoundAgain) {
    PathMover& m = truck(true);
    steps(450);   // 45 m: once round (40 m) and 5 m on
    EXPECT_FALSE(m.finished());
    EXPECT_NEAR(glm::distance(at(m), glm::vec3(5, 0, 0)), 0, 1e-3);
}

TEST_F(PathMovers, PausedItHoldsStillAndGoesOnFromWhereItWas) {
    PathMover& m = truck(false);
    steps(20);
    m.pause(0);
    const glm::vec3 held = at(m);
    steps(100);
    EXPECT_EQ(at(m), held);
    m.resume();
    steps(20);
    EXPECT_NEAR(glm::distance(at(m), glm::vec3(4, 0, 0)), 0, 1e-3);

    m.pause(1);   // one second, then on by itself
    steps(50);
    EXPECT_NEAR(glm::distance(at(m), glm::vec3(4, 0, 0)), 0, 1e-3);
    EXPECT_FALSE(m.paused());
    steps(20);
    EXPECT_NEAR(glm::distance(at(m), glm::vec3(6, 0, 0)), 0, 1e-3);
}

TEST_F(PathMovers, AKinematicBodyOnTheMoverCarriesItsTriggerAlong) {
    PathMover& m = truck(false);
    body(m.object(), true);
    box(m.object(), glm::vec3(1), true);
    logged(m.object());
    Object& cone = object("Cone", {10, 0, 5});
    box(cone);
    steps(400);
    EXPECT_EQ(count("Truck trigger Cone"), 1);
}

} // namespace
} // namespace sw::test
