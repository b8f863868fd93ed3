/*
 * Each physics step reads three axes into states, moves the rope's object, slews the
 * superstructure, resizes the rod and then drives the rope. The rope's target is kept between
 * steps: it goes into the rope drive and is replaced by what comes back. The limits and the axis
 * names are registered fields, while the slewing and rod steps are constants.
 */
#include "machines/mobile_cran.h"

#include "machines/rope_drive.h"
#include "machines/stepped_joint.h"
#include "platform/core/engine.h"
#include "platform/physics/rope.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"

namespace sw {

SW_REGISTER(MobileCran) {
    type.field("body", &MobileCran::body)
        .field("minBody", &MobileCran::minBody)
        .field("maxBody", &MobileCran::maxBody)
        .field("StateBody", &MobileCran::StateBody)
        .field("StateLBow", &MobileCran::StateLBow)
        .field("StateRope", &MobileCran::StateRope)
        .field("cranRod", &MobileCran::cranRod)
        .field("rope", &MobileCran::rope)
        .field("maxrod", &MobileCran::maxrod)
        .field("minrod", &MobileCran::minrod)
        .field("currentsize", &MobileCran::currentsize)
        .field("position", &MobileCran::position)
        .field("bodycontroll", &MobileCran::bodycontroll)
        .field("RopeTrollycontroll", &MobileCran::RopeTrollycontroll)
        .field("ropecontroll", &MobileCran::ropecontroll)
        .optionalField("Rope", &MobileCran::Rope)
        .field("RopeExtensionSpeed", &MobileCran::RopeExtensionSpeed)
        .field("RopeShortenSpeed", &MobileCran::RopeShortenSpeed);
}

void MobileCran::onPhysicsStep() {
    // A rope object switched off by the scene stays off; the crane works on.
    const VirtualAxes& axes = VirtualAxes::get();
    StateBody = axisState(axes.value(bodycontroll));
    StateLBow = axisState(axes.value(RopeTrollycontroll));
    StateRope = axisState(axes.value(ropecontroll));
    // Placed before slewing and rod growth, so the rope's object stands where `position` was at
    // the start of the step.
    rope->transform().setPosition(position->position());
    stepJoint(*body, StateBody, EulerAxis::Y, minBody, maxBody, {0, kSlewStep, 0}, angle);
    growRod();
    // Read in the physics step, so the target moves by the step's length per step.
    m_fRopeExtension = driveRopeInStep(m_fRopeExtension, StateRope, engine().time().delta(), RopeExtensionSpeed,
                                       RopeShortenSpeed, Rope.get());
}

void MobileCran::growRod() {
    Transform& rod = cranRod->transform();
    // Read back from the rod every step, so the limits are tested against its real scale and a
    // value set in the scene is overwritten. It holds the size before this step's change.
    currentsize = rod.localScale().y;
    if (!stepAllowed(StateLBow, currentsize, minrod, maxrod)) return;
    // Only y changes: from 1.00 the rod goes to 1.04 with state 1 and to 0.96 with state -1.
    rod.setLocalScale(rod.localScale() + glm::vec3(0, static_cast<float>(StateLBow) * kRodStep, 0));
}

} // namespace sw
