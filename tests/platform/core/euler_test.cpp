// Euler angles against quaternions worked out by hand (half-angle cosines and sines, and products
// of rotation matrices done outside this code), so that neither direction is checked by the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/euler.h"
#include "platform/core/object.h"

namespace sw::test {
namespace {

// An angle compared on the circle, so that 359.99995 and 0 count as equal.
void expectAngle(float got, float want, float tol = 1e-4f) {
    float d = std::fmod(std::abs(got - want), 360.0f);
    EXPECT_LT(std::min(d, 360.0f - d), tol) << "got " << got << ", want " << want;
}

void expectAngles(const glm::vec3& got, const glm::vec3& want) {
    for (int i = 0; i < 3; ++i) expectAngle(got[i], want[i]);
}

// q and -q are the same rotation.
void expectSameRotation(const glm::quat& got, const glm::quat& want) {
    EXPECT_NEAR(std::abs(glm::dot(got, want)), 1.0f, 2e-6f)
        << "got (" << got.w << ", " << got.x << ", " << got.y << ", " << got.z << "), want (" << want.w
        << ", " << want.x << ", " << want.y << ", " << want.z << ")";
}

struct Case {
    glm::vec3 written;
    glm::quat rotation; // w, x, y, z
    glm::vec3 reads;
};

// A turn about one axis reads back as the angle it was given, modulo 360, from any angle.
const Case kSingleAxis[] = {
    {{100, 0, 0}, {0.6427876f, 0.7660444f, 0, 0}, {100, 0, 0}},
    {{89.99f, 0, 0}, {0.7071685f, 0.7070451f, 0, 0}, {89.99f, 0, 0}},
    {{90, 0, 0}, {0.7071068f, 0.7071068f, 0, 0}, {90, 0, 0}},
    {{180, 0, 0}, {0, 1, 0, 0}, {180, 0, 0}},
    {{270, 0, 0}, {-0.7071068f, 0.7071068f, 0, 0}, {270, 0, 0}},
    {{-100, 0, 0}, {0.6427876f, -0.7660444f, 0, 0}, {260, 0, 0}},
    {{359.99f, 0, 0}, {-1.0f, 0.0000873f, 0, 0}, {359.99f, 0, 0}},
    {{0, 100, 0}, {0.6427876f, 0, 0.7660444f, 0}, {0, 100, 0}},
    {{0, -100, 0}, {0.6427876f, 0, -0.7660444f, 0}, {0, 260, 0}},
    {{0, 725, 0}, {0.9990482f, 0, 0.0436194f, 0}, {0, 5, 0}},
    {{0, 0, 100}, {0.6427876f, 0, 0, 0.7660444f}, {0, 0, 100}},
    {{0, 0, 270}, {-0.7071068f, 0, 0, 0.7071068f}, {0, 0, 270}},
    {{0, 0, -10}, {0.9961947f, 0, 0, -0.0871557f}, {0, 0, 350}},
    {{0, 0, 360}, {-1, 0, 0, 0}, {0, 0, 0}},
};

// Turns about several axes: q = qy * qx * qz. Where a reading with fewer turned axes exists it is
// the one given back ((100, 30, 0) rather than (80, 210, 180)).
const Case kCombined[] = {
    {{30, 200, -45}, {0.2525045f, 0.4055504f, -0.8616424f, 0.1712969f}, {30, 200, 315}},
    {{100, 30, 0}, {0.6208852f, 0.7399421f, 0.1663657f, -0.1982669f}, {100, 30, 0}},
    {{-100, 30, 0}, {0.6208852f, -0.7399421f, 0.1663657f, 0.1982669f}, {260, 30, 0}},
    {{80, 10, 20}, {0.7612640f, 0.6422070f, -0.0454433f, 0.0773445f}, {80, 10, 20}},
    {{-60, 45, 120}, {0.2343448f, 0.0560427f, 0.5657584f, 0.7885805f}, {300, 45, 120}},
};

TEST(Euler, SingleAxisTurnsReadBackAsGiven) {
    for (const Case& c : kSingleAxis) {
        SCOPED_TRACE(testing::Message() << "written (" << c.written.x << ", " << c.written.y << ", " << c.written.z << ")");
        expectSameRotation(quatFromEuler(c.written), c.rotation);
        const glm::vec3 read = eulerFromQuat(c.rotation);
        expectAngles(read, c.reads);
        // The axes not turned read exactly 0, not 360 or a trace of noise.
        for (int i = 0; i < 3; ++i) {
            if (c.written[i] == 0.0f) {
                EXPECT_EQ(read[i], 0.0f) << "component " << i;
            }
        }
    }
}

TEST(Euler, CombinedTurnsWriteAndReadAsWorkedOut) {
    for (const Case& c : kCombined) {
        SCOPED_TRACE(testing::Message() << "written (" << c.written.x << ", " << c.written.y << ", " << c.written.z << ")");
        expectSameRotation(quatFromEuler(c.written), c.rotation);
        expectAngles(eulerFromQuat(c.rotation), c.reads);
    }
    // Turning (0, 0, 1) by z first leaves it; then x = 90 tips it down to -y; then y does nothing.
    const glm::vec3 forward = quatFromEuler({90, 90, 90}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 0, 1e-5f);
    EXPECT_NEAR(forward.y, -1, 1e-5f);
    EXPECT_NEAR(forward.z, 0, 1e-5f);
}

TEST(Euler, LookingStraightUpReadsTheSameRotation) {
    // At x = 90 the turns about y and z share an axis, so only the rotation itself is checked.
    const glm::quat straightUp{0.6830127f, 0.6830127f, 0.1830127f, -0.1830127f}; // (90, 30, 0)
    const glm::vec3 read = eulerFromQuat(straightUp);
    expectAngle(read.x, 90);
    expectSameRotation(quatFromEuler(read), straightUp);
}

TEST(Euler, EveryComponentIsInRangeAndTheSameRotation) {
    for (float a = -720; a <= 720; a += 37.3f) {
        for (const glm::vec3& given : {glm::vec3(a * 0.7f, a, a * 1.3f), glm::vec3(a, 0, 0), glm::vec3(a, a * 0.5f, 0)}) {
            const glm::quat q = quatFromEuler(given);
            const glm::vec3 e = eulerFromQuat(q);
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(e[i], 0.0f);
                EXPECT_LT(e[i], 360.0f);
            }
            expectSameRotation(quatFromEuler(e), q);
        }
    }
}

TEST(Euler, FoldIntoHalfOpenRange) {
    struct Fold { float in, out; };
    for (const Fold& c : {Fold{180, 180}, Fold{-180, 180}, Fold{190, -170}, Fold{350, -10}, Fold{0, 0}, Fold{540, 180}})
        EXPECT_FLOAT_EQ(foldAngle(c.in), c.out) << c.in;
}

TEST(Euler, TransformsReadBackWhatTheRotationReads) {
    // Transforms remember single-axis angles they were given; the answer must be the rotation's.
    Object o("Joint");
    for (float a = -400; a <= 400; a += 12.7f) {
        for (const glm::vec3& given : {glm::vec3(0, 0, a), glm::vec3(0, a, 0), glm::vec3(a, 0, 0), glm::vec3(10, a, 0)}) {
            o.transform().setLocalEuler(given);
            expectAngles(o.transform().localEuler(), eulerFromQuat(o.transform().localRotation()));
        }
    }
    for (const Case& c : kSingleAxis) {
        o.transform().setLocalEuler(c.written);
        expectAngles(o.transform().localEuler(), c.reads);
    }
    o.transform().setLocalEuler({0, 0, 30});
    o.transform().rotateLocal({0, 0, 15});
    expectAngle(o.transform().localEuler().z, 45);
    o.transform().setLocalEuler({80, 0, 0});
    o.transform().rotateLocal({20, 0, 0});
    expectAngles(o.transform().localEuler(), {100, 0, 0});
    o.transform().setLocalRotation(kSingleAxis[0].rotation);
    expectAngles(o.transform().localEuler(), {100, 0, 0});
}

TEST(Euler, StepsAboutOneAxisReadBackExactlyAndTurnAsTheyRead) {
    // Steps that floats hold exactly, so that the angle after n of them is known: from 10, n steps
    // read 10 + n * step, modulo 360. The rotation is checked against the half-angle cosine and
    // sine of what is read, worked out here in double, after every step.
    struct Case { int axis; float step; int steps; float reads; };
    const Case cases[] = {{2, 0.5f, 1000, 150}, {0, 0.5f, 1000, 150}, {1, -1.5f, 700, 40}, {0, 0.25f, 1441, 10.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << ", steps of " << c.step);
        Object o("Joint");
        glm::vec3 start(0.0f);
        start[c.axis] = 10;
        o.transform().setLocalEuler(start);
        const AxisStep step(c.axis, c.step);
        double worst = 0;
        for (int i = 0; i < c.steps; ++i) {
            o.transform().turnLocal(step);
            const double angle = o.transform().localEuler()[c.axis] * 3.14159265358979323846 / 180;
            const glm::quat q = o.transform().localRotation();
            const double along = c.axis == 0 ? q.x : c.axis == 1 ? q.y : q.z;
            // The turn from the reading to the rotation, about the same axis: the rotation times the
            // reading's inverse, whose half-angle sine and cosine these are.
            const double c = std::cos(angle / 2), s = std::sin(angle / 2);
            const double off = 2 * std::atan2(along * c - q.w * s, q.w * c + along * s) * 180 / 3.14159265358979323846;
            const double folded = std::abs(std::remainder(off, 360.0));
            worst = std::max(worst, folded);
        }
        EXPECT_EQ(o.transform().localEuler()[c.axis], c.reads);
        EXPECT_EQ(o.transform().localEuler()[(c.axis + 1) % 3], 0.0f);
        EXPECT_EQ(o.transform().localEuler()[(c.axis + 2) % 3], 0.0f);
        EXPECT_LT(worst, 1e-4) << "degrees between the rotation and its reading";
    }
    // Off its axis, a step is a plain turn, read back by conversion.
    Object o("Joint");
    o.transform().setLocalEuler({0, 30, 0});
    o.transform().turnLocal(AxisStep(2, 90));
    expectAngles(o.transform().localEuler(), eulerFromQuat(quatFromEuler({0, 30, 0}) * quatFromEuler({0, 0, 90})));
}

} // namespace
} // namespace sw::test
