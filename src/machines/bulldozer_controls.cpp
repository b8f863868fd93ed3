/*
 * Turns two axis readings into states on each physics step and moves the arm and the hand by the
 * same increment within their own limits. The arm has its own stepping code, for its reversed
 * direction and its logging, while the hand goes through the shared stepJoint. Both work through
 * the one angle field, so it holds no lasting reading of either joint.
 */
#include "machines/bulldozer_controls.h"

#include "machines/number_text.h"
#include "machines/stepped_joint.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"

namespace sw {

SW_REGISTER(BullDozerControls) {
    type.field("arm", &BullDozerControls::arm)
        .field("hand", &BullDozerControls::hand)
        .field("minArm", &BullDozerControls::minArm)
        .field("maxArm", &BullDozerControls::maxArm)
        .field("minHand", &BullDozerControls::minHand)
        .field("maxHand", &BullDozerControls::maxHand)
        .field("StateArm", &BullDozerControls::StateArm)
        .field("StateHand", &BullDozerControls::StateHand)
        .field("value", &BullDozerControls::value);
}

void BullDozerControls::onPhysicsStep() {
    const VirtualAxes& axes = VirtualAxes::get();
    StateArm = axisState(axes.value("BulldozerArm"));
    StateHand = axisState(axes.value("BulldozerHand"));
    stepArm();
    stepJoint(*hand, StateHand, EulerAxis::X, minHand, maxHand, value, angle);
}

void BullDozerControls::stepArm() {
    // Leaving here at rest also keeps the log quiet while the arm is not being driven.
    if (StateArm != 1 && StateArm != -1) return;
    // The raw reading is logged before it is folded, as the level authors tune the arm by it.
    angle = arm->localEuler().x;
    log(num(angle));
    angle = testedAngle(*arm, EulerAxis::X);
    // StateArm 1 gives direction -1, towards minArm; StateArm -1 gives +1, towards maxArm.
    const int direction = -StateArm;
    if (!stepAllowed(direction, angle, minArm, maxArm)) return;
    turnJoint(*arm, direction, value);
    if (StateArm == 1) {
        log("it is in min arm");
        log(vectorText(value));
        // This is still the angle tested before the turn, not the one the arm has now.
        log(num(angle));
        log(num(minArm));
    } else {
        log(vectorText(arm->localEuler()));
        log("it is in max arm");
    }
}

} // namespace sw
