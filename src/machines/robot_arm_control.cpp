/*
 * Each physics step copies the hand's local position into working_ and lets move() step y, then z,
 * then x in that copy. After each axis that has input, CheckPos() offers the whole copy to the
 * hand, so the order of the three calls decides which partial moves the sphere test sees.
 */
#include "machines/robot_arm_control.h"

#include <glm/geometric.hpp>

#include "machines/stepped_joint.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"

namespace sw {

SW_REGISTER(RobotArmControl) {
    type.field("hand", &RobotArmControl::hand)
        .field("point", &RobotArmControl::point)
        .field("Left", &RobotArmControl::Left)
        .field("Right", &RobotArmControl::Right)
        .field("Up", &RobotArmControl::Up)
        .field("Down", &RobotArmControl::Down)
        .field("Front", &RobotArmControl::Front)
        .field("Back", &RobotArmControl::Back)
        .field("speed", &RobotArmControl::speed)
        .field("radius", &RobotArmControl::radius)
        .field("leftright", &RobotArmControl::leftright)
        .field("updown", &RobotArmControl::updown)
        .field("forback", &RobotArmControl::forback)
        .field("ArmUpDown", &RobotArmControl::ArmUpDown)
        .field("ArmLeftRight", &RobotArmControl::ArmLeftRight)
        .field("ArmForwardBack", &RobotArmControl::ArmForwardBack);
}

void RobotArmControl::onPhysicsStep() {
    const VirtualAxes& axes = VirtualAxes::get();
    ArmUpDown = axisState(axes.value(updown));
    ArmLeftRight = axisState(axes.value(leftright));
    ArmForwardBack = axisState(axes.value(forback));

    // Reloaded on each step, so a move that the sphere refused on every try is forgotten here and
    // does not build up.
    working_ = hand->localPosition();
    move(working_.y, ArmUpDown, Down, Up);
    // Left is the larger z: +1 goes toward Right.
    move(working_.z, -ArmLeftRight, Right, Left);
    move(working_.x, ArmForwardBack, Back, Front);
}

void RobotArmControl::move(float& coordinate, int direction, float lo, float hi) {
    if (direction != 1 && direction != -1) return;
    // The bound is tested before the step: with speed 0.1 and hi 1.0, a coordinate at 0.95 goes to
    // 1.05 and then stops.
    if (stepAllowed(direction, coordinate, lo, hi)) coordinate += static_cast<float>(direction) * speed;
    // `coordinate` refers into working_, so the step just made is already in these values.
    CheckPos(working_.x, working_.y, working_.z);
}

void RobotArmControl::CheckPos(float x, float y, float z) {
    const glm::vec3 p{x, y, z};
    if (glm::distance(p, point->localPosition()) < radius) hand->setLocalPosition(p);
}

} // namespace sw
