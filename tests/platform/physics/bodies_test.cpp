// Bodies: kinematic ones go where their transforms are, constraints hold, removing and adding a
// body keeps the pose, code that moves a dynamic body teleports it, contacts reach both sides.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace sw::test {
namespace {

// Builds small scenes with the fixture's helpers, steps the physics and checks poses, velocities
// and the collisions reported. A step is 0.02 s, so 50 steps are a second, and most expected
// numbers come from that. State passes both ways between transform and body: the simulation writes
// poses to the transforms, and a pose set by code is taken over by the body at the next step.
// Tests that run several cases clear the world before each, which ends the objects of the case
// before, so references are fetched anew.
class Bodies : public PhysicsTest {};

// Records the collision it gets.
class CollisionProbe : public Behaviour {
    SW_TYPE(CollisionProbe, Behaviour)
public:
    std::vector<Collision> seen;
    // Keeps a copy, so the test can look at the collision after the steps are over.
    void onCollisionEntry(const Collision& c) override { seen.push_back(c); }
};
SW_REGISTER(CollisionProbe) {}

TEST_F(Bodies, KinematicBodiesStayWhereTheirTransformPutsThem) {
    Object& lift = object("Lift", {3, 4, 5});
    box(lift);
    // Kinematic with gravity switched on: the crate below has gravity too and falls, but the lift
    // must not.
    body(lift, true, true);
    Object& crate = object("Crate", {0, 4, 0});
    box(crate);
    body(crate, false, true);
    // One second, in which the crate has to fall more than the 4 m it starts above zero.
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
        // The push acts along x, gravity along y and the torque about z, so one run tests the
        // three freedoms together. A force lasts for one step, hence it is added again before
        // each.
        for (int i = 0; i < 20; ++i) {
            rb.addForce({50, 0, 0});
            rb.addTorque({0, 0, 5});
            steps(1);
        }
        const glm::vec3 p = o.transform().position();
        // Compared exactly on purpose: a frozen axis must not drift by even the smallest amount.
        EXPECT_EQ(p.x != 0, c.movesX);
        EXPECT_EQ(p.y != 10, c.movesY);
        // The dot product with the identity rotation is the cosine of half the angle turned, and
        // abs() is there because q and -q are the same rotation. 0.99999 stands for about half a
        // degree, so a smaller turn counts as none.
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
    // Exact equality: without a body nothing may write to the transform, not even the same pose
    // rounded.
    EXPECT_EQ(crate.transform().position(), p);
    EXPECT_EQ(crate.transform().rotation(), q);
    RigidBody& second = body(crate, false, true);
    steps(1);
    // The new body starts at rest. After 20 steps of falling the old one did nearly 4 m/s, or 0.08
    // m a step, which would break this bound; a first step from rest is about 0.004 m.
    EXPECT_NEAR(crate.transform().position().y, p.y, 0.01f) << "it starts again from where it was";
    EXPECT_NEAR(glm::abs(glm::dot(crate.transform().rotation(), q)), 1, 1e-5f);
    // The collider outlives the first body and has to point to the new one, not to the one
    // destroyed.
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
    // One step at 1 m/s from the new place gives 0.02. The 0.2 m covered before the move must not
    // show up again.
    EXPECT_NEAR(crate.transform().position().x, 0.02f, 1e-4) << "and it keeps its velocity";
}

TEST_F(Bodies, ABoxLandingOnTheGroundGivesOneCollisionEntryOnEachSide) {
    Object& ground = object("Ground", {0, -0.5f, 0});
    // Centre at -0.5 and height 1 put the top face at y = 0, so a crate of height 1 comes to rest
    // with its centre at 0.5.
    box(ground, {20, 1, 20});
    CollisionProbe& groundProbe = ground.addComponent<CollisionProbe>();
    Object& crate = object("Crate", {0, 2, 0});
    box(crate);
    body(crate, false, true);
    CollisionProbe& crateProbe = crate.addComponent<CollisionProbe>();
    // Three seconds: the crate lands within the first and then lies there, so a contact that lasts
    // must not be reported as a new entry.
    steps(150);
    ASSERT_EQ(crateProbe.seen.size(), 1u);
    ASSERT_EQ(groundProbe.seen.size(), 1u);
    const Collision& c = crateProbe.seen[0];
    EXPECT_EQ(c.object, &ground);
    EXPECT_EQ(c.collider, ground.getComponent<BoxCollider>());
    // The ground has a collider but no rigid body.
    EXPECT_EQ(c.body, nullptr);
    ASSERT_FALSE(c.contacts.empty());
    for (const ContactPoint& p : c.contacts) {
        EXPECT_NEAR(p.point.y, 0, 0.05f);
        EXPECT_GT(p.normal.y, 0.9f) << "from the ground towards the crate";
    }
    EXPECT_EQ(groundProbe.seen[0].object, &crate);
    // Normals point towards the one who is told: up for the crate, down for the ground, so the
    // same contact has opposite signs on the two sides.
    EXPECT_LT(groundProbe.seen[0].contacts.at(0).normal.y, -0.9f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f) << "it rests on the ground";
}

TEST_F(Bodies, ForcesActInTheirModes) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;   // after one step of 10 units on a body of 2 kg
    };
    // For 10 units on 2 kg over 0.02 s: a force gives 10 / 2 * 0.02 = 0.1, an acceleration ignores
    // the mass and gives 0.2, an impulse ignores the time and gives 5, a velocity change ignores
    // both and gives 10.
    for (const Case c : {Case{ForceMode::Force, 10.0f / 2 * 0.02f}, Case{ForceMode::Acceleration, 10 * 0.02f},
                         Case{ForceMode::Impulse, 10.0f / 2}, Case{ForceMode::VelocityChange, 10}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        world().clear();
        Object& o = object("Crate");
        box(o);
        RigidBody& rb = body(o);
        rb.mass = 2;
        steps(1);
        rb.addForce({10, 0, 0}, c.mode);
        steps(1);
        EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f);
        steps(1);
        EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f) << "a force acts for one step only";
    }
}

TEST_F(Bodies, AKinematicBodyPushesADynamicOneAndBothHearOfIt) {
    Object& paddle = object("Paddle", {-3, 0, 0});
    box(paddle);
    body(paddle, true);
    logged(paddle);
    Object& crate = object("Crate");
    box(crate);
    body(crate);
    logged(crate);
    for (int i = 0; i < 40; ++i) {
        // 40 moves of 0.1 take the paddle from -3 to 1. The boxes are 1 wide, so they meet when it
        // reaches -1, half way through, and at the end its front face is at 1.5.
        paddle.transform().translate({0.1f, 0, 0});
        steps(1);
    }
    // One entry on each side, although the push lasts for many steps.
    EXPECT_EQ(count("Paddle collision Crate"), 1);
    EXPECT_EQ(count("Crate collision Paddle"), 1);
    EXPECT_GT(crate.transform().position().x, 1.5f) << "pushed ahead of the paddle";
    EXPECT_NEAR(paddle.transform().position().x, 1, 1e-4f) << "and the paddle went where it was put";
}

TEST_F(Bodies, InterpolatedBodiesAreDrawnBetweenStepsInTheWindowOnly) {
    Object& crate = object("Crate");
    box(crate);
    RigidBody& rb = body(crate);
    rb.interpolation = Interpolation::Interpolate;
    rb.setVelocity({1, 0, 0});
    runFrames(30);   // half a second at 60 frames a second: the steps are 0.02 s apart
    // At 1 m/s a step's pose is a multiple of 0.02. Adding 1e-4 keeps a value a hair below a
    // multiple from leaving a remainder of nearly 0.02.
    EXPECT_NEAR(std::fmod(crate.transform().position().x + 1e-4f, 0.02f), 0, 2e-4f) << "headless: the step's pose";
    engine.setHeadless(false);
    runFrames(1);
    const float drawn = crate.transform().position().x;
    EXPECT_GT(std::fmod(drawn + 1e-4f, 0.02f), 2e-3f) << "between two steps";
    // At 1 m/s x equals the time simulated, and a pose drawn between the last two steps lags
    // behind the clock. The bounds allow from about 0.04 s late to just on time.
    EXPECT_NEAR(drawn, static_cast<float>(engine.time().now()) - 0.02f, 0.021f);
    runFrames(10);
    EXPECT_NEAR(rb.velocity().x, 1, 1e-5f) << "the drawn pose is not taken for a teleport";
}

// One kind of ground for the crate. The points matter for MeshColliderShape::Points: three by
// three they are triangles when not convex, and a loose cloud to wrap when convex, where the point
// at y = -1 gives the hull its depth.
struct GroundCase {
    const char* name;
    MeshColliderShape shape;
    bool convex;
    std::vector<glm::vec3> points;
};

TEST_F(Bodies, CratesRestOnMeshGround) {
    const GroundCase cases[] = {
        {"a static plane from the renderer's shapes", MeshColliderShape::Plane, false, {}},
        {"a static mesh of two triangles", MeshColliderShape::Points, false,
         {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {-10, 0, -10}, {10, 0, 10}, {10, 0, -10}}},
        {"a convex hull of points", MeshColliderShape::Points, true,
         {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}, {0, -1, 0}}},
        {"a convex box from the renderer's shapes", MeshColliderShape::Box, true, {}},
    };
    for (const GroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        world().clear();
        Object& ground = object("Ground");
        auto& mesh = ground.addComponent<MeshCollider>();
        mesh.shape = c.shape;
        mesh.convex = c.convex;
        mesh.points = c.points;
        mesh.size = {20, 1, 20};
        // The other shapes have their surface at y = 0. The box is 1 high around its centre, so it
        // is lowered by half to bring its top there and let the cases share the same expectations.
        if (c.shape == MeshColliderShape::Box) mesh.center = {0, -0.5f, 0};
        Object& crate = object("Crate", {0, 3, 0});
        box(crate);
        body(crate, false, true);
        steps(150);
        EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.06f);
        // Cast at x = 2, z = 2 to pass beside the crate at the origin and meet the ground.
        auto hit = physics::raycast({2, 5, 2}, {0, -1, 0}, 10);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object, &ground);
        EXPECT_NEAR(hit->point.y, 0, 0.05f);
    }
}

TEST_F(Bodies, FastSmallBodiesDoNotPassThroughThinWalls) {
    Object& wall = object("Wall", {0, 0, 5});
    box(wall, {10, 10, 0.1f});
    Object& ball = object("Ball");
    ball.addComponent<SphereCollider>().radius = 0.1f;
    // 60 * 0.02 = 1.2 m a step: checked at its step positions alone, the ball would be at z = 4.8
    // and then 6.0, clear of the 0.1 m wall at 5 both times. The path between steps has to be
    // tested too.
    body(ball).setVelocity({0, 0, 60});   // more than a metre a step
    steps(20);
    EXPECT_LT(ball.transform().position().z, 5);
}

TEST_F(Bodies, KinematicAndStaticCollidersGiveNoCollisions) {
    Object& ground = object("Ground");
    box(ground, {10, 1, 10});
    logged(ground);
    // The ground's top is at 0.5 and the lift reaches from 0 to 1, so they overlap from the start
    // and the silence is not for want of contact.
    Object& lift = object("Lift", {0, 0.5f, 0});
    box(lift);
    body(lift, true);
    logged(lift);
    steps(5);
    EXPECT_TRUE(logLines().empty());
}

// A body with nothing solid to meet stays out of the library's world and is only integrated; it
// moves exactly as one in the world, and rays still find it.
TEST_F(Bodies, ABodyThatMeetsNothingMovesAsOneInTheWorldAndRaysFindIt) {
    // Flies the same crate with or without a ground 500 m below, too far to be touched in 30
    // steps. Drag, gravity, spin and a steady force are all in play, so a difference in how any of
    // them is integrated would show. The pose is returned by value because the next call clears
    // the world.
    auto fly = [&](bool groundFarAway) {
        world().clear();
        if (groundFarAway) box(object("Ground", {0, -500, 0}), {10, 1, 10});
        Object& crate = object("Crate", {0, 10, 0});
        box(crate);
        RigidBody& rb = body(crate, false, true);
        rb.drag = 0.5f;
        rb.setVelocity({3, 0, 1});
        rb.setAngularVelocity({0, 45, 10});
        for (int i = 0; i < 30; ++i) {
            rb.addForce({2, 0, 0});
            steps(1);
        }
        return std::make_pair(crate.transform().position(), crate.transform().rotation());
    };
    const auto inWorld = fly(true);
    // Has to run last: its crate is the one still in the world when the ray is cast below.
    const auto free = fly(false);
    EXPECT_NEAR(glm::distance(free.first, inWorld.first), 0, 1e-4f);
    EXPECT_NEAR(glm::abs(glm::dot(free.second, inWorld.second)), 1, 1e-6f);
    auto hit = physics::raycast(free.first + glm::vec3(0, 5, 0), {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Crate");
}

// The same scene and inputs give the same events in the same order, and the same poses.
TEST_F(Bodies, TheSameSceneGivesTheSameEventsTwice) {
    // Builds everything from nothing and clears the log as well, or the second run would also
    // return the lines of the first.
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
            // Crates 1.1 apart in height and 0.8 in size start without touching. The small shifts
            // in x and z make them land off centre and tumble: number 5 starts at (0.3, 8.5, 0.4).
            Object& crate = object("Crate" + std::to_string(i), {0.3f * (i % 4), 3.0f + 1.1f * i, 0.2f * (i % 3)});
            box(crate, glm::vec3(0.8f));
            body(crate, false, true);
            logged(crate);
        }
        steps(200);
        std::vector<std::string> lines = logLines();
        // Adds a pose to the lines, so a drift that leaves the events unchanged is caught too,
        // down to the six decimals to_string prints.
        lines.push_back(std::to_string(world().find("Crate11")->transform().position().x));
        return lines;
    };
    const std::vector<std::string> first = run();
    // Keeps the comparison below from passing on two nearly empty logs.
    EXPECT_GT(first.size(), 20u);
    EXPECT_EQ(run(), first);
}

} // namespace
} // namespace sw::test
