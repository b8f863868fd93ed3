// Bodies: kinematic ones go where their transforms are, constraints hold, removing and adding a
// body keeps the pose, code that moves a dynamic body teleports it, contacts reach both sides.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/core/world.h"

namespace sw::test {
namespace {

class Bodies : public PhysicsTest {};

// Records the collision it gets.
class CollisionProbe : public Behaviour {
    SW_TYPE(CollisionProbe, Behaviour)
public:
    std::vector<Collision> seen;
    void onCollisionEntry(const Collision& c) override { seen.push_back(c); }
};
SW_REGISTER(CollisionProbe) {}

TEST_F(Bodies, KinematicBodiesStayWhereTheirTransformPutsThem) {
    Object& lift = object("Lift", {3, 4, 5});
    box(lift);
    body(lift, true, true);
    Object& crate = object("Crate", {0, 4, 0});
    box(crate);
    body(crate, false, true);
    steps(50);
    EXPECT_EQ(lift.transform().position(), glm::vec3(3, 4, 5));
    EXPECT_LT(crate.transform().position().y, 0) << "a dynamic body falls in the same time";
    lift.transform().setPosition({1, 2, 3});
    steps(5);
    EXPECT_EQ(lift.transform().position(), glm::vec3(1, 2, 3));
}

struct FreezeCase {
    const char* name;
    std::vector<Freeze> freeze;
    bool movesX, movesY, turns;
};

TEST_F(Bodies, ConstraintsHoldABodyUnderForce) {
    const FreezeCase cases[] = {
        {"all", {Freeze::All}, false, false, false},
        {"position y", {Freeze::PositionY}, true, false, true},
        {"rotation", {Freeze::Rotation}, true, true, false},
        {"none", {}, true, true, true},
    };
    for (const FreezeCase& c : cases) {
        SCOPED_TRACE(c.name);
        world().clear();
        Object& o = object("Crate", {0, 10, 0});
        box(o);
        RigidBody& rb = body(o, false, true);
        rb.setConstraints(c.freeze);
        for (int i = 0; i < 20; ++i) {
            rb.addForce({50, 0, 0});
            rb.addTorque({0, 0, 5});
            steps(1);
        }
        const glm::vec3 p = o.transform().position();
        EXPECT_EQ(p.x != 0, c.movesX);
        EXPECT_EQ(p.y != 10, c.movesY);
        const float w = glm::abs(glm::dot(o.transform().rotation(), glm::quat(1, 0, 0, 0)));
        EXPECT_EQ(w < 0.99999f, c.turns);
    }
}

TEST_F(Bodies, RemovingAndAddingABodyKeepsThePose) {
    Object& crate = object("Crate", {0, 10, 0});
    box(crate);
    RigidBody& first = body(crate, false, true);
    first.setAngularVelocity({0, 90, 0});
    steps(20);
    const glm::vec3 p = crate.transform().position();
    const glm::quat q = crate.transform().rotation();
    ASSERT_LT(p.y, 10);
    world().destroy(first);
    steps(10);
    EXPECT_EQ(crate.transform().position(), p);
    EXPECT_EQ(crate.transform().rotation(), q);
    RigidBody& second = body(crate, false, true);
    steps(1);
    EXPECT_NEAR(crate.transform().position().y, p.y, 0.01f) << "it starts again from where it was";
    EXPECT_NEAR(glm::abs(glm::dot(crate.transform().rotation(), q)), 1, 1e-5f);
    EXPECT_EQ(crate.getComponent<BoxCollider>()->attachedBody(), &second);
}

TEST_F(Bodies, MovingADynamicBodyFromCodeTeleportsIt) {
    Object& crate = object("Crate");
    box(crate);
    RigidBody& rb = body(crate);
    rb.setVelocity({1, 0, 0});
    steps(10);
    crate.transform().setPosition({0, 50, 0});
    steps(1);
    EXPECT_NEAR(crate.transform().position().y, 50, 1e-4);
    EXPECT_NEAR(crate.transform().position().x, 0.02f, 1e-4) << "and it keeps its velocity";
}

TEST_F(Bodies, ABoxLandingOnTheGroundGivesOneCollisionEntryOnEachSide) {
    Object& ground = object("Ground", {0, -0.5f, 0});
    box(ground, {20, 1, 20});
    CollisionProbe& groundProbe = ground.addComponent<CollisionProbe>();
    Object& crate = object("Crate", {0, 2, 0});
    box(crate);
    body(crate, false, true);
    CollisionProbe& crateProbe = crate.addComponent<CollisionProbe>();
    steps(150);
    ASSERT_EQ(crateProbe.seen.size(), 1u);
    ASSERT_EQ(groundProbe.seen.size(), 1u);
    const Collision& c = crateProbe.seen[0];
    EXPECT_EQ(c.object, &ground);
    EXPECT_EQ(c.collider, ground.getComponent<BoxCollider>());
    EXPECT_EQ(c.body, nullptr);
    ASSERT_FALSE(c.contacts.empty());
    for (const ContactPoint& p : c.contacts) {
        EXPECT_NEAR(p.point.y, 0, 0.05f);
        EXPECT_GT(p.normal.y, 0.9f) << "from the ground towards the crate";
    }
    EXPECT_EQ(groundProbe.seen[0].object, &crate);
    EXPECT_LT(groundProbe.seen[0].contacts.at(0).normal.y, -0.9f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f) << "it rests on the ground";
}

TEST_F(Bodies, KinematicAndStaticCollidersGiveNoCollisions) {
    Object& ground = object("Ground");
    box(ground, {10, 1, 10});
    logged(ground);
    Object& lift = object("Lift", {0, 0.5f, 0});
    box(lift);
    body(lift, true);
    logged(lift);
    steps(5);
    EXPECT_TRUE(logLines().empty());
}

// The same scene and inputs give the same events in the same order, and the same poses.
TEST_F(Bodies, TheSameSceneGivesTheSameEventsTwice) {
    auto run = [&] {
        world().clear();
        Log::get().clear();
        Object& ground = object("Ground", {0, -0.5f, 0});
        box(ground, {40, 1, 40});
        logged(ground);
        Object& gate = object("Gate", {0, 1, 0});
        box(gate, {3, 2, 3}, true);
        logged(gate);
        for (int i = 0; i < 12; ++i) {
            Object& crate = object("Crate" + std::to_string(i), {0.3f * (i % 4), 3.0f + 1.1f * i, 0.2f * (i % 3)});
            box(crate, glm::vec3(0.8f));
            body(crate, false, true);
            logged(crate);
        }
        steps(200);
        std::vector<std::string> lines = logLines();
        lines.push_back(std::to_string(world().find("Crate11")->transform().position().x));
        return lines;
    };
    const std::vector<std::string> first = run();
    EXPECT_GT(first.size(), 20u);
    EXPECT_EQ(run(), first);
}

} // namespace
} // namespace sw::test
