// The character controller: moves by a displacement, slides along walls, climbs small steps and
// not tall ones, and knows whether it stands on the ground.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/character_controller.h"

namespace sw::test {
namespace {

// Walks a character over a wide ground whose top is at y = 0 and checks where it ends and what it
// touched. Motion comes from move() calls, not from steps: the caller passes a displacement that
// includes its own small downward part, and the controller cuts it short or bends it at obstacles.
// isGrounded() and the returned contacts tell about the latest move, so the tests read them after
// the last one.
class Characters : public PhysicsTest {
protected:
    Characters() {
        Object& ground = object("Ground", {0, -0.5f, 0});
        box(ground, {100, 1, 100});
    }
    CharacterController& walker(glm::vec3 at = {0, 0.05f, 0}) {
        Object& o = object("Walker", at);
        CharacterController& c = o.addComponent<CharacterController>();
        box(o, glm::vec3(0.5f), true);   // its own trigger never blocks it
        steps(1);
        return c;
    }
    glm::vec3 at(const CharacterController& c) { return c.transform().position(); }
};

TEST_F(Characters, MovesAndKnowsWhenItIsOnTheGround) {
    CharacterController& c = walker();
    EXPECT_FALSE(c.isGrounded()) << "before any move it knows nothing";
    c.move({1, -0.1f, 0});
    EXPECT_TRUE(c.isGrounded());
    EXPECT_NEAR(at(c).x, 1, 1e-3);
    // The controller comes to rest a skin's width above the ground, not right on it.
    EXPECT_NEAR(at(c).y, c.skinWidth, 0.01f);
    c.transform().setPosition({0, 3, 0});
    MoveContacts m = c.move({0, -0.1f, 0});
    EXPECT_FALSE(c.isGrounded());
    EXPECT_FALSE(m.below);
    EXPECT_NEAR(at(c).y, 2.9f, 1e-3) << "gravity is the caller's";
}

TEST_F(Characters, SlidesAlongAWall) {
    Object& wall = object("Wall", {3, 1, 0});
    box(wall, {1, 2, 20});
    CharacterController& c = walker();
    MoveContacts m{};
    // 20 moves of 0.5 would reach 10 on both axes. The wall's face at 3 - 0.5 = 2.5 stops x one
    // radius short, while z goes the full way. The slight pull down keeps it on the ground.
    for (int i = 0; i < 20; ++i) m = c.move({0.5f, -0.01f, 0.5f});
    EXPECT_TRUE(m.sides);
    EXPECT_NEAR(at(c).x, 2.5f - c.radius, 0.05f) << "held at the wall";
    EXPECT_NEAR(at(c).z, 10, 0.1f) << "slid along it";
    EXPECT_TRUE(c.isGrounded());
}

TEST_F(Characters, ClimbsSmallStepsAndNotTallOnes) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    for (const Case s : {Case{0.2f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(s.stepHeight);
        // This removes the ground the fixture laid as well, so it is laid again below.
        world().clear();
        Object& ground = object("Ground", {0, -0.5f, 0});
        box(ground, {100, 1, 100});
        Object& step = object("Step", {0, s.stepHeight / 2, 5});
        // 6 deep around z = 5, the step begins at z = 2. 30 moves of 0.2 end at z = 6, on top of
        // it if it can be climbed; otherwise the walker is held one radius before 2.
        box(step, {10, s.stepHeight, 6});
        CharacterController& c = walker();
        for (int i = 0; i < 30; ++i) c.move({0, -0.05f, 0.2f});
        if (s.climbs) {
            EXPECT_NEAR(at(c).z, 6, 0.05f);
            EXPECT_NEAR(at(c).y, s.stepHeight, 0.05f);
            EXPECT_TRUE(c.isGrounded());
        } else {
            EXPECT_NEAR(at(c).z, 2 - c.radius, 0.05f);
            EXPECT_NEAR(at(c).y, 0, 0.05f);
        }
    }
}

} // namespace
} // namespace sw::test
