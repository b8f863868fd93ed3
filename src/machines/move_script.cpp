/*
 * Reads one axis into a state each physics step and offers it to the main arm, then to the second
 * arm if the main arm's step is refused.
 */
#include "machines/move_script.h"

#include "machines/stepped_joint.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"

namespace sw {

SW_REGISTER(MoveScript) {
    type.field("armmain", &MoveScript::armmain)
        .field("arm", &MoveScript::arm)
        .field("StateBody", &MoveScript::StateBody)
        .field("maxLBow", &MoveScript::maxLBow)
        .field("maxArm", &MoveScript::maxArm)
        .field("minLBow", &MoveScript::minLBow)
        .field("minArm", &MoveScript::minArm)
        .field("value", &MoveScript::value);
}

void MoveScript::onPhysicsStep() {
    StateBody = axisState(VirtualAxes::get().value("Mixture"));
    if (StateBody == 1) log("It is here");
    // The order is the same in both directions, so on the way back the main arm also moves first.
    // Both joints share `value`.
    if (!stepJoint(*armmain, StateBody, EulerAxis::Z, minLBow, maxLBow, value, angle))
        stepJoint(*arm, StateBody, EulerAxis::Z, minArm, maxArm, value, angle);
}

} // namespace sw
