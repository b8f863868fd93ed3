#include "machines/trailer_controls.h"

#include "machines/stepped_joint.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"

namespace sw {

SW_REGISTER(TrailerControls) {
    type.field("body", &TrailerControls::body)
        .field("minBody", &TrailerControls::minBody)
        .field("maxBody", &TrailerControls::maxBody)
        .field("minBodyverti", &TrailerControls::minBodyverti)
        .field("maxBodyvertcal", &TrailerControls::maxBodyvertcal)
        .field("StateBodyHori", &TrailerControls::StateBodyHori)
        .field("StateBodyVert", &TrailerControls::StateBodyVert)
        .field("StateRop", &TrailerControls::StateRop)
        .field("bodyvalue", &TrailerControls::bodyvalue)
        .field("bodyvalueVerical", &TrailerControls::bodyvalueVerical)
        .field("Ropvalue", &TrailerControls::Ropvalue)
        .field("RopTransformvalue", &TrailerControls::RopTransformvalue)
        .field("Rop", &TrailerControls::Rop)
        .field("position", &TrailerControls::position)
        .field("picker", &TrailerControls::picker);
}

void TrailerControls::onPhysicsStep() {
    const VirtualAxes& axes = VirtualAxes::get();
    StateBodyVert = axisState(axes.value("TrailerVertical"));
    StateBodyHori = axisState(axes.value("TrailerHorizontal"));
    StateRop = axisState(axes.value("RopeVertical"));
    // Placed before the arm moves, so the picker trails the arm by one step.
    picker->transform().setPosition(position->transform().position());
    stepJoint(*body, StateBodyHori, EulerAxis::Y, minBody, maxBody, bodyvalue, angle);
    tilt();
    reelRope();
}

void TrailerControls::tilt() {
    if (StateBodyVert != 1 && StateBodyVert != -1) return;
    angle = testedAngle(*body, EulerAxis::Z);
    // The tilt's bounds work crosswise: -1 raises the angle up to minBodyverti, +1 lowers it down
    // to maxBodyvertcal.
    const int direction = -StateBodyVert;
    if (!stepAllowed(direction, angle, maxBodyvertcal, minBodyverti)) return;
    turnJoint(*body, direction, bodyvalueVerical);
    turnJoint(Rop->transform(), direction, RopTransformvalue);
    turnJoint(picker->transform(), direction, RopTransformvalue);
    if (StateBodyVert == 1) log(num(angle));
}

void TrailerControls::reelRope() {
    Transform& rope = Rop->transform();
    // Compared in double with the decimal bounds: a scale of 5.13 stored as a float is a hair
    // above 5.13 and no longer lengthens.
    // The rope axis runs against the scale: -1 lengthens, +1 shortens.
    const int direction = -StateRop;
    if (!stepAllowed(direction, rope.localScale().y, kRopeShortest, kRopeLongest)) return;
    rope.setLocalScale(rope.localScale() + static_cast<float>(direction) * Ropvalue);
}

} // namespace sw
