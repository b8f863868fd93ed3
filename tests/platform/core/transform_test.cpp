// Euler read-back, combined rotations, and re-parenting that keeps or drops the world pose.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/euler.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

void expectVec(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// An angle compared on the circle, so that 359.99995 and 0 count as equal.
void expectAngle(float got, float want, float tol = 1e-4f) {
    float d = std::fmod(std::abs(got - want), 360.0f);
    EXPECT_LT(std::min(d, 360.0f - d), tol) << "got " << got << ", want " << want;
}

TEST(Euler, SingleAxisReadsBackModulo360) {
    struct Case { float given; float reads; };
    const Case cases[] = {{35, 35}, {-10, 350}, {180, 180}, {180.5f, 180.5f}, {359.99f, 359.99f},
                          {360, 0}, {725, 5}, {-370, 350}, {0.0001f, 0.0001f}};
    for (const Case& c : cases) {
        // z and y take any angle; x reads back only within (-90, 90) because the order z, x, y
        // gives x from an arcsine: 100 about x reads as (80, 180, 180), the same rotation.
        expectAngle(eulerFromQuat(quatFromEuler({0, 0, c.given})).z, c.reads);
        expectAngle(eulerFromQuat(quatFromEuler({0, c.given, 0})).y, c.reads);
        const glm::vec3 onlyZ = eulerFromQuat(quatFromEuler({0, 0, c.given}));
        EXPECT_EQ(onlyZ.x, 0.0f);
        EXPECT_EQ(onlyZ.y, 0.0f);
    }
    for (float x : {35.0f, -10.0f, 89.0f, -89.0f, 0.5f})
        expectAngle(eulerFromQuat(quatFromEuler({x, 0, 0})).x, wrapAngle(x));
}

TEST(Euler, EveryComponentIsInRange) {
    for (float a = -720; a <= 720; a += 37.3f) {
        const glm::vec3 e = eulerFromQuat(quatFromEuler({a * 0.7f, a, a * 1.3f}));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
    }
}

TEST(Euler, OrderIsZThenXThenYAboutFixedAxes) {
    // Turning (0, 0, 1) by z first leaves it; then x = 90 tips it down to -y; then y does nothing.
    const glm::vec3 forward = quatFromEuler({90, 90, 90}) * glm::vec3(0, 0, 1);
    expectVec(forward, glm::vec3(0, -1, 0) * 1.0f + glm::vec3(0), 1e-5f);
    // A combined rotation reads back as the same rotation (angles may differ, the turn may not).
    const glm::vec3 given{30, 200, -45};
    const glm::quat q = quatFromEuler(given);
    const glm::quat back = quatFromEuler(eulerFromQuat(q));
    EXPECT_GT(std::abs(glm::dot(q, back)), 1 - 1e-6f);
    expectVec(eulerFromQuat(q), {30, 200, 315});
}

TEST(Euler, FoldIntoHalfOpenRange) {
    struct Case { float in, out; };
    for (const Case& c : {Case{180, 180}, Case{-180, 180}, Case{190, -170}, Case{350, -10}, Case{0, 0}, Case{540, 180}})
        EXPECT_FLOAT_EQ(foldAngle(c.in), c.out) << c.in;
}

TEST(Euler, WrittenAnglesReadBackAsTheRotationConverts) {
    // Transforms remember single-axis angles they were given; the answer must be the conversion's.
    Object o("Joint");
    for (float a = -400; a <= 400; a += 12.7f) {
        for (const glm::vec3& given : {glm::vec3(0, 0, a), glm::vec3(0, a, 0), glm::vec3(a * 0.2f, 0, 0), glm::vec3(10, a, 0)}) {
            o.transform().setLocalEuler(given);
            const glm::vec3 converted = eulerFromQuat(o.transform().localRotation());
            const glm::vec3 read = o.transform().localEuler();
            for (int i = 0; i < 3; ++i) expectAngle(read[i], converted[i]);
        }
    }
    o.transform().setLocalEuler({0, 0, 30});
    o.transform().rotateLocal({0, 0, 15});
    expectAngle(o.transform().localEuler().z, 45);
    o.transform().setLocalRotation(quatFromEuler({0, 0, 50}));
    expectAngle(o.transform().localEuler().z, 50);
}

class Parenting : public EngineTest {};

TEST_F(Parenting, ReparentKeepsWorldPoseUnlessTold) {
    Object& base = world().create("Base");
    base.transform().setPosition({10, 0, 0});
    base.transform().setEuler({0, 90, 0});
    base.transform().setLocalScale({2, 2, 2});
    Object& load = world().create("Load");
    load.transform().setPosition({10, 5, 3});
    load.transform().setEuler({0, 45, 0});

    load.setParent(&base);
    expectVec(load.transform().position(), {10, 5, 3});
    expectVec(load.transform().euler(), {0, 45, 0});
    expectVec(load.transform().lossyScale(), {1, 1, 1});
    EXPECT_EQ(base.findChild("Load"), &load);

    // The parent moves; the child goes with it.
    base.transform().translate({1, 0, 0});
    expectVec(load.transform().position(), {11, 5, 3});

    load.detach();
    EXPECT_EQ(load.parent(), nullptr);
    expectVec(load.transform().position(), {11, 5, 3});

    Object& other = world().create("Other");
    other.setParent(&base, false);
    expectVec(other.transform().localPosition(), {0, 0, 0});
    expectVec(other.transform().position(), {11, 0, 0});
}

TEST_F(Parenting, ReparentUnderInactiveParentDeactivates) {
    Object& hidden = world().create("Hidden");
    hidden.setActive(false);
    Object& o = world().create("O");
    o.setParent(&hidden);
    EXPECT_FALSE(o.activeInHierarchy());
    o.detach();
    EXPECT_TRUE(o.activeInHierarchy());
}

} // namespace
} // namespace sw::test
