/*
 * Each physics step reads four virtual axes into states and then turns the joints in order, from
 * the turntable out to the bucket. The states are all read before any joint moves, and they stay
 * in public fields until the next step overwrites them. The boom's state can serve two joints:
 * when the boom's step is refused it is offered to the arm, which also gets its own state
 * afterwards.
 */
#include "machines/excavator_control.h"

#include "machines/stepped_joint.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"

namespace sw {

SW_REGISTER(ExcavatorControl) {
    type.field("body", &ExcavatorControl::body)
        .field("lBow", &ExcavatorControl::lBow)
        .field("arm", &ExcavatorControl::arm)
        .field("hand", &ExcavatorControl::hand)
        .field("minBody", &ExcavatorControl::minBody)
        .field("maxBody", &ExcavatorControl::maxBody)
        .field("minLBow", &ExcavatorControl::minLBow)
        .field("maxLBow", &ExcavatorControl::maxLBow)
        .field("minArm", &ExcavatorControl::minArm)
        .field("maxArm", &ExcavatorControl::maxArm)
        .field("minHand", &ExcavatorControl::minHand)
        .field("maxHand", &ExcavatorControl::maxHand)
        .field("StateBody", &ExcavatorControl::StateBody)
        .field("StateLBow", &ExcavatorControl::StateLBow)
        .field("StateArm", &ExcavatorControl::StateArm)
        .field("StateHand", &ExcavatorControl::StateHand)
        .optionalField("projector", &ExcavatorControl::projector)
        .optionalField("pos", &ExcavatorControl::pos)
        .field("value", &ExcavatorControl::value)
        .field("bodyvalue", &ExcavatorControl::bodyvalue);
}

void ExcavatorControl::onPhysicsStep() {
    // Done before the joints turn, so the marker stands where `pos` was at the start of this step.
    if (projector && pos) projector->setPosition(pos->position());

    const VirtualAxes& axes = VirtualAxes::get();
    StateBody = axisState(axes.value("ExcvatorBody"));
    StateLBow = axisState(axes.value("ExcvatorArm"));
    StateArm = axisState(axes.value("ExcvatorForeArm"));
    StateHand = axisState(axes.value("ExcvatorHand"));

    stepJoint(*body, StateBody, EulerAxis::Y, minBody, maxBody, bodyvalue, angle);
    // The boom goes to its limit first; from there the same input carries on with the arm.
    if (!stepJoint(*lBow, StateLBow, EulerAxis::Z, minLBow, maxLBow, value, angle))
        stepJoint(*arm, StateLBow, EulerAxis::Z, minArm, maxArm, value, angle);
    // This comes on top of the handed-over step, so with the boom at its limit and both axes held
    // the same way the arm can step twice in one physics step.
    stepJoint(*arm, StateArm, EulerAxis::Z, minArm, maxArm, value, angle);
    // The bucket gets double the shared step vector: a `value` of (0, 0, 0.5) becomes (0, 0, 1).
    stepJoint(*hand, StateHand, EulerAxis::Z, minHand, maxHand, value * 2.0f, angle);
}

} // namespace sw
