/*
 * Each physics step reads three virtual axes into states and passes each state to exactly one
 * joint. The turntable turns about y by `bodyvalue`, while boom and arm turn about z and share
 * `value`, so changing that vector alters both. Nothing is carried from one joint to the next, and
 * the result of each step is ignored.
 */
#include "machines/excavator_cutter_control.h"

#include "machines/stepped_joint.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"

namespace sw {

// The three axis names are private and not registered here, so they keep the values set in the
// class, unlike the limits and step vectors.
SW_REGISTER(ExcavatorCutterControl) {
    type.field("body", &ExcavatorCutterControl::body)
        .field("lBow", &ExcavatorCutterControl::lBow)
        .field("arm", &ExcavatorCutterControl::arm)
        .field("minBody", &ExcavatorCutterControl::minBody)
        .field("maxBody", &ExcavatorCutterControl::maxBody)
        .field("minLBow", &ExcavatorCutterControl::minLBow)
        .field("maxLBow", &ExcavatorCutterControl::maxLBow)
        .field("minArm", &ExcavatorCutterControl::minArm)
        .field("maxArm", &ExcavatorCutterControl::maxArm)
        .field("StateBody", &ExcavatorCutterControl::StateBody)
        .field("StateLBow", &ExcavatorCutterControl::StateLBow)
        .field("StateArm", &ExcavatorCutterControl::StateArm)
        .field("value", &ExcavatorCutterControl::value)
        .field("bodyvalue", &ExcavatorCutterControl::bodyvalue);
}

void ExcavatorCutterControl::onPhysicsStep() {
    const VirtualAxes& axes = VirtualAxes::get();
    StateBody = axisState(axes.value(bodyRot));
    StateLBow = axisState(axes.value(arm1));
    StateArm = axisState(axes.value(arm2));
    stepJoint(*body, StateBody, EulerAxis::Y, minBody, maxBody, bodyvalue, angle);
    stepJoint(*lBow, StateLBow, EulerAxis::Z, minLBow, maxLBow, value, angle);
    stepJoint(*arm, StateArm, EulerAxis::Z, minArm, maxArm, value, angle);
}

} // namespace sw
