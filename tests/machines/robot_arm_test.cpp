// The robot arm's hand: three boxed axes and the reach sphere that every try must stay inside.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "machines/robot_arm_control.h"

namespace sw::test {
namespace {

class RobotArm : public MachineTest {
protected:
    RobotArm() : robot(part("Robot").addComponent<RobotArmControl>()) {
        hand = &robot.object().addChild("Hand").transform();
        robot.hand = hand;
        robot.point = &robot.object().addChild("Centre").transform();
        robot.Left = 1, robot.Right = -1;
        robot.Up = 1, robot.Down = -1;
        robot.Front = 1, robot.Back = -1;
        robot.radius = 0.55f;
        robot.updown = "ArmUD";
        robot.leftright = "ArmLR";
        robot.forback = "ArmFB";
    }
    RobotArmControl& robot;
    Transform* hand;
};

TEST_F(RobotArm, EachAxisMovesTheHandInsideItsBoxAndTheSphere) {
    const struct {
        const char* what;
        glm::vec3 start;
        float ud, lr, fb;
        // Tries run one axis after another and build on each other: from (0.3, 0.4, 0) the y try
        // of 0.5 lies 0.583 out and is refused, but the x try that follows, (0.2, 0.5, 0), lies
        // 0.539 out and carries the raised y with it.
        glm::vec3 after;
    } table[] = {
        {"up raises y", {0, 0, 0}, 1, 0, 0, {0, 0.1f, 0}},
        {"down lowers y", {0, 0, 0}, -1, 0, 0, {0, -0.1f, 0}},
        {"+1 on left-right lowers z toward Right", {0, 0, 0}, 0, 1, 0, {0, 0, -0.1f}},
        {"-1 raises z toward Left", {0, 0, 0}, 0, -1, 0, {0, 0, 0.1f}},
        {"forward raises x", {0, 0, 0}, 0, 0, 1, {0.1f, 0, 0}},
        {"all three at once move on all three", {0, 0, 0}, 1, 1, 1, {0.1f, 0.1f, -0.1f}},
        {"at the rim the hand cannot go outward", {0, 0.5f, 0}, 1, 0, 0, {0, 0.5f, 0}},
        {"but it slides along the rim while each try stays inside", {0, 0.5f, 0}, 0, 0, 1, {0.1f, 0.5f, 0}},
        {"a refused try reaches the hand through a later accepted one", {0.3f, 0.4f, 0}, 1, 0, -1, {0.2f, 0.5f, 0}},
        {"short of full deflection nothing moves", {0, 0, 0}, 0.9f, -0.9f, 0.9f, {0, 0, 0}},
    };
    for (auto& row : table) {
        SCOPED_TRACE(row.what);
        // The rows share one robot, so the position and the three axes are set afresh for each.
        hand->setLocalPosition(row.start);
        hold("ArmUD", row.ud);
        hold("ArmLR", row.lr);
        hold("ArmFB", row.fb);
        steps(1);
        EXPECT_NEAR(glm::distance(hand->localPosition(), row.after), 0, 1e-4);
    }
}

TEST_F(RobotArm, TheBoxStopsTheHandBeforeTheSphereDoes) {
    // A radius of 10 takes the sphere out of play, leaving Up as the bound that stops the hand.
    robot.radius = 10;
    robot.Up = 0.25f;
    hold("ArmUD", 1);
    steps(10);
    // 0.2 is below Up, so one more step passes it to 0.3 and no further.
    EXPECT_NEAR(hand->localPosition().y, 0.3f, 1e-4);
    // The state follows the held axis, not the motion: it is still 1 though the hand has stood
    // still since the third step.
    EXPECT_EQ(robot.ArmUpDown, 1);
}

} // namespace
} // namespace sw::test
