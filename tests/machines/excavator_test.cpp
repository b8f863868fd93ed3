// The excavator and its cutter variant: the boom's hand-over to the arm, the untested components,
// the projector, and what the cutter leaves out.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "machines/excavator_control.h"
#include "machines/excavator_cutter_control.h"

namespace sw::test {
namespace {

// Drives the excavator's joints through held input axes, one physics step at a time, and compares
// the local angles that result. The excavator's joints form a chain, body to boom to arm to
// bucket, while the cutter's hang side by side under its root; both are wired into the control
// before the first step. A test sets start angles or holds axes, runs steps and then reads angles
// and state fields. A held axis keeps its value until it is set again.
class Excavator : public MachineTest {
protected:
    Excavator() : digger(part("Excavator").addComponent<ExcavatorControl>()) {
        Object& root = digger.object();
        body = &root.addChild("Body").transform();
        boom = &body->object().addChild("LBow").transform();
        arm = &boom->object().addChild("Arm").transform();
        bucket = &arm->object().addChild("Hand").transform();
        digger.body = body;
        digger.lBow = boom;
        digger.arm = arm;
        digger.hand = bucket;
        digger.minBody = -90, digger.maxBody = 90;
        digger.minLBow = -20, digger.maxLBow = 20;
        digger.minArm = -40, digger.maxArm = 40;
        digger.minHand = -60, digger.maxHand = 60;
        // The boom, arm and bucket turn about z and the body about y. With these unit vectors a
        // full push turns the body, boom or arm by 1 degree a step and the bucket by 2.
        digger.value = {0, 0, 1};
        digger.bodyvalue = {0, 1, 0};
    }
    // Folded to signed degrees, so that a joint at its lower limit compares with -20 and not with
    // 340.
    float z(Transform* t) { return foldAngle(t->localEuler().z); }
    ExcavatorControl& digger;
    Transform *body, *boom, *arm, *bucket;
};

TEST_F(Excavator, HoldingTheBoomCarriesOnWithTheArmAtTheBoomsLimit) {
    // In the last two rows the arm gets the boom's handed-over step and its own. From -39.5 the
    // first is allowed and reaches -40.5; the second finds the arm past -40 and does nothing,
    // where an untested one would end at -41.5.
    const struct {
        const char* what;
        float boomStart, armStart, axis, foreArm;
        float boomAfter, armAfter;
    } table[] = {
        {"inside its limits the boom moves alone", 0, 0, -1, 0, -1, 0},
        {"at its lower limit the arm goes down instead", -20, 10, -1, 0, -20, 9},
        {"at its upper limit the arm goes up instead", 20, 10, 1, 0, 20, 11},
        {"with boom and arm at their limits nothing moves", -20, -40, -1, 0, -20, -40},
        {"boom at its limit and both arm axes held: the arm steps twice", -20, 10, -1, -1, -20, 8},
        {"the second move tests the limit again", -20, -39.5f, -1, -1, -20, -40.5f},
    };
    for (auto& row : table) {
        SCOPED_TRACE(row.what);
        boom->setLocalEuler({0, 0, row.boomStart});
        arm->setLocalEuler({0, 0, row.armStart});
        // Both axes are set for each row, because a push from the row before would otherwise still
        // be held.
        hold("ExcvatorArm", row.axis);
        hold("ExcvatorForeArm", row.foreArm);
        steps(1);
        EXPECT_NEAR(z(boom), row.boomAfter, 1e-3);
        EXPECT_NEAR(z(arm), row.armAfter, 1e-3);
    }
}

TEST_F(Excavator, AllFourAxesAreReadBeforeAnyJointMovesAndKeptInTheStateFields) {
    hold("ExcvatorBody", -1);
    // A push just short of full counts as 0, so the boom rests while the other three joints move.
    hold("ExcvatorArm", 0.99f);
    hold("ExcvatorForeArm", 1);
    hold("ExcvatorHand", -1);
    steps(1);
    EXPECT_EQ(digger.StateBody, -1);
    EXPECT_EQ(digger.StateLBow, 0);
    EXPECT_EQ(digger.StateArm, 1);
    EXPECT_EQ(digger.StateHand, -1);
    EXPECT_NEAR(foldAngle(body->localEuler().y), -1, 1e-3);
    EXPECT_NEAR(z(boom), 0, 1e-3);
    EXPECT_NEAR(z(arm), 1, 1e-3);
    EXPECT_NEAR(z(bucket), -2, 1e-3);
}

TEST_F(Excavator, ComponentsBesideTheTestedOneTurnWithoutLimit) {
    digger.bodyvalue = {0, 1, 5};   // the turntable also rolls about z, and z is never tested
    hold("ExcvatorBody", 1);
    // Twenty steps turn y by 20 degrees, inside the limit of 90, and z by 20 * 5 = 100, which is
    // beyond it.
    steps(20);
    const glm::vec3 e = body->localEuler();
    EXPECT_NEAR(foldAngle(e.y), 20, 1e-2);
    EXPECT_NEAR(foldAngle(e.z), 100, 1e-2);
}

TEST_F(Excavator, TheProjectorFollowsItsPointWhenBothAreThere) {
    Object& spot = bucket->object().addChild("Pos");
    spot.transform().setLocalPosition({0, 0, 3});
    Object& projector = part("Projector");
    digger.pos = &spot.transform();
    steps(1);
    EXPECT_EQ(projector.transform().position(), glm::vec3(0));   // no projector assigned yet
    digger.projector = &projector.transform();
    hold("ExcvatorBody", 1);
    steps(1);
    // Placed before the joints move this step.
    EXPECT_NEAR(glm::distance(projector.transform().position(), glm::vec3(0, 0, 3)), 0, 1e-4);
    steps(1);
    // The projector trails by one step: the body has turned 2 degrees, the projector stands where
    // the point was at 1. At 3 units out that is a chord of 2 * 3 * sin(0.5 degrees), about
    // 0.0524.
    EXPECT_NEAR(glm::distance(projector.transform().position(), spot.transform().position()), 0.0524, 1e-3);
}

class Cutter : public MachineTest {
protected:
    Cutter() : cutter(part("Cutter").addComponent<ExcavatorCutterControl>()) {
        Object& root = cutter.object();
        cutter.body = &root.addChild("Body").transform();
        boom = &root.addChild("LBow").transform();
        arm = &root.addChild("Arm").transform();
        cutter.lBow = boom;
        cutter.arm = arm;
        cutter.minLBow = -20, cutter.maxLBow = 20;
        cutter.minArm = -40, cutter.maxArm = 40;
        cutter.value = {0, 0, 1};
    }
    ExcavatorCutterControl& cutter;
    Transform *boom, *arm;
};

TEST_F(Cutter, TheBoomAtItsLimitDoesNotHandOverToTheArm) {
    boom->setLocalEuler({0, 0, -20});
    hold("ExcvatorArm", -1);
    steps(3);
    // The state field still shows the push, so the arm rests because nothing is handed over and
    // not because the input was missed.
    EXPECT_EQ(cutter.StateLBow, -1);
    EXPECT_NEAR(foldAngle(boom->localEuler().z), -20, 1e-3);
    EXPECT_NEAR(foldAngle(arm->localEuler().z), 0, 1e-3);
}

TEST_F(Cutter, TheBucketAxisMovesNothing) {
    hold("ExcvatorHand", 1);
    steps(3);
    EXPECT_EQ(boom->localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(arm->localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(cutter.body->localRotation(), glm::quat(1, 0, 0, 0));
}

} // namespace
} // namespace sw::test
