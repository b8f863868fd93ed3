// The small movers: the mixer's chute arm, wheels and beacons, and the road roller's drum.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "machine_fixture.h"
#include "machines/move_script.h"
#include "machines/road_roller.h"
#include "machines/rotate.h"
#include "machines/wheel_mover.h"
#include "platform/core/euler.h"

namespace sw::test {
namespace {

// Each fixture builds the small tree of transforms its component works on and hands it the
// pointers before the first step. The tests then hold an axis or just let time pass, and compare
// the angles reached with angles worked out by hand. The chute and the roller are run with
// steps(), so n steps are n moves of a fixed size; the wheel and the beacon are run with
// runFrames(), with the frame length given where the speed is per second.
class Chute : public MachineTest {
protected:
    Chute() : chute(part("Mixer").addComponent<MoveScript>()) {
        main = &chute.object().addChild("MainArm").transform();
        arm = &main->object().addChild("Arm").transform();
        chute.armmain = main;
        chute.arm = arm;
        chute.minLBow = -10, chute.maxLBow = 10;
        chute.minArm = -20, chute.maxArm = 20;
        // One degree about z per step at full push, so the step counts in the tests read directly
        // as degrees.
        chute.value = {0, 0, 1};
    }
    MoveScript& chute;
    Transform *main, *arm;
};

TEST_F(Chute, TheMainArmGoesToItsLimitThenTheArmCarriesOn) {
    hold("Mixture", 1);
    steps(10);
    EXPECT_NEAR(foldAngle(main->localEuler().z), 10, 1e-3);
    EXPECT_NEAR(foldAngle(arm->localEuler().z), 0, 1e-3);
    steps(5);
    EXPECT_NEAR(foldAngle(main->localEuler().z), 10, 1e-3);
    EXPECT_NEAR(foldAngle(arm->localEuler().z), 5, 1e-3);
    hold("Mixture", -1);
    // Coming back, the main arm again moves first: 20 of the 25 steps take it from 10 to -10 and
    // the last 5 bring the arm from 5 to 0.
    steps(25);
    EXPECT_NEAR(foldAngle(main->localEuler().z), -10, 1e-3);
    EXPECT_NEAR(foldAngle(arm->localEuler().z), 0, 1e-3);
}

TEST_F(Chute, PushingUpLogsEveryStepEvenAtBothLimitsAndNothingElseLogs) {
    main->setLocalEuler({0, 0, 10});
    arm->setLocalEuler({0, 0, 20});
    hold("Mixture", 1);
    steps(3);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"It is here", "It is here", "It is here"}));
    EXPECT_NEAR(foldAngle(arm->localEuler().z), 20, 1e-3);
    // Emptied so that the check below covers the 0.99 and -1 pushes alone; even just short of a
    // full push nothing is logged.
    Log::get().clear();
    hold("Mixture", 0.99f);
    steps(3);
    hold("Mixture", -1);
    steps(3);
    EXPECT_TRUE(logLines().empty());
    EXPECT_EQ(chute.StateBody, -1);
}

class Movers : public MachineTest {};

TEST_F(Movers, AWheelTurnsByItsSpeedEveryFrameAboutEachChosenAxisInTurn) {
    const struct {
        const char* what;
        bool x, y, z;
        float direction;
    } table[] = {
        {"a wheel on x and z, backwards", true, false, true, -1},
        {"the mixer's drum, on y alone", false, true, false, 1},
        {"all three in turn", true, true, true, 1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        WheelMover& wheel = part(row.what).addComponent<WheelMover>();
        wheel.X = row.x, wheel.Y = row.y, wheel.Z = row.z;
        wheel.direction = row.direction;
        runFrames(3);
        const float turn = 10 * row.direction;
        glm::quat expected(1, 0, 0, 0);
        for (int i = 0; i < 3; ++i) {
            // Turns about different axes do not commute, so x, y and z must be applied in this
            // order within each frame, each about the axis as the earlier turns left it.
            if (row.x) expected = expected * quatFromEuler({turn, 0, 0});
            if (row.y) expected = expected * quatFromEuler({0, turn, 0});
            if (row.z) expected = expected * quatFromEuler({0, 0, turn});
        }
        const glm::quat q = wheel.transform().localRotation();
        // q and -q are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-5f);
        wheel.object().setActive(false);
    }
}

TEST_F(Movers, RotateSpinsAboutTheVerticalAtAHundredDegreesASecondFromItsStartingHeading) {
    Object& sign = part("Beacon");
    sign.transform().setEuler({0, 30, 0});
    sign.addComponent<Rotate>();
    runFrames(1, 0.1);    // the first frame takes the heading, then turns
    // Three frames of 0.1 s at 100 degrees a second add 30 to the starting heading of 30.
    runFrames(2, 0.1);
    EXPECT_NEAR(sign.transform().euler().y, 60, 1e-3);
}

class Roller : public MachineTest {
protected:
    Roller() : roller(part("Roller").addComponent<RoadRoller>()) {
        roller.wheel = &wheel.transform();
        roller.roller = &drum.transform();
        roller.other = &other.transform();
    }
    RoadRoller& roller;
    // These three are built from roller.object(), so they must stay declared after roller.
    Object& wheel = roller.object().addChild("Wheel");
    Object& drum = roller.object().addChild("Drum");
    Object& other = roller.object().addChild("Other");
};

TEST_F(Roller, TheDrumFollowsItsReferenceByTwoPercentOfTheGapPerStep) {
    other.transform().setEuler({40, 0, 0});
    wheel.transform().setEuler({0, 0, 0});
    steps(1);
    // The drum has closed about 2 percent of the 40 degrees (a normalised blend falls a little
    // short of the straight share, 0.785 rather than 0.8).
    EXPECT_NEAR(drum.transform().euler().x, 0.785f, 1e-3f);
    // The reference now keeps only a heading about the vertical, the wheel's (none here).
    EXPECT_NEAR(glm::angle(other.transform().rotation()), 0.0f, 1e-5f);
}

TEST_F(Roller, TheReferenceTakesTheWheelsHeading) {
    wheel.transform().setEuler({0, 90, 0});
    // The wheel's quarter turn has y = w = 0.707. With w = 1 from the reference, normalising gives
    // y = 0.577 and w = 0.816, a heading of about 70.5 degrees rather than 90.
    steps(1);
    const glm::quat q = other.transform().rotation();
    EXPECT_NEAR(q.x, 0.0f, 1e-6f);
    EXPECT_NEAR(q.z, 0.0f, 1e-6f);
    // y from the wheel's (sin 45), w the reference's own (1), normalised together.
    EXPECT_NEAR(q.y / q.w, std::sqrt(0.5f), 1e-5f);
}

} // namespace
} // namespace sw::test
