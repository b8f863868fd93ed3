/*
 * Each physics step, while `control` is set, reads four axes into states, then slews the body,
 * luffs the boom, telescopes the two sections and drives the rope. Slewing and luffing go through
 * the shared joint step, while the sections slide by changing their local position. The rope's
 * target is kept between steps and replaced by what the rope drive returns.
 */
#include "machines/mobile_crane.h"

#include "machines/rope_drive.h"
#include "machines/stepped_joint.h"
#include "platform/core/engine.h"
#include "platform/physics/rope.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"

namespace sw {

SW_REGISTER(MobileCrane) {
    type.field("body", &MobileCrane::body)
        .field("lBow", &MobileCrane::lBow)
        .field("arm2", &MobileCrane::arm2)
        .field("arm3", &MobileCrane::arm3)
        .field("minBody", &MobileCrane::minBody)
        .field("maxBody", &MobileCrane::maxBody)
        .field("minLBow", &MobileCrane::minLBow)
        .field("maxLBow", &MobileCrane::maxLBow)
        .field("maxArmEx", &MobileCrane::maxArmEx)
        .field("minArmEx", &MobileCrane::minArmEx)
        .field("StateBody", &MobileCrane::StateBody)
        .field("StateLBow", &MobileCrane::StateLBow)
        .field("StateRope", &MobileCrane::StateRope)
        .field("StateArm", &MobileCrane::StateArm)
        .optionalField("position", &MobileCrane::position)
        .optionalField("projector", &MobileCrane::projector)
        .field("bodycontroll", &MobileCrane::bodycontroll)
        .field("LBowRotation", &MobileCrane::LBowRotation)
        .field("ropecontroll", &MobileCrane::ropecontroll)
        .optionalField("Rope", &MobileCrane::Rope)
        .field("RopeExtensionSpeed", &MobileCrane::RopeExtensionSpeed)
        .field("RopeShortenSpeed", &MobileCrane::RopeShortenSpeed)
        .field("ArmEx", &MobileCrane::ArmEx)
        .field("speedY", &MobileCrane::speedY)
        .field("speedX", &MobileCrane::speedX)
        .field("armspeed", &MobileCrane::armspeed)
        .field("control", &MobileCrane::control);
}

void MobileCrane::onPhysicsStep() {
    // Returning here leaves everything as it was: the states keep their last values, the marker
    // stays put and the rope is not driven.
    if (!control) return;
    // Placed before the joints move, so the marker shows where `position` was at the start of the
    // step.
    if (position && projector) projector->setPosition(position->position());

    const VirtualAxes& axes = VirtualAxes::get();
    StateBody = axisState(axes.value(bodycontroll));
    StateLBow = axisState(axes.value(LBowRotation));
    StateRope = axisState(axes.value(ropecontroll));
    StateArm = axisState(axes.value(ArmEx));

    stepJoint(*body, StateBody, EulerAxis::Y, minBody, maxBody, speedY, angle);
    stepJoint(*lBow, StateLBow, EulerAxis::X, minLBow, maxLBow, speedX, angle);
    telescope();
    // Read in the physics step, so the target moves by the step's length per step.
    m_fRopeExtension = driveRopeInStep(m_fRopeExtension, StateRope, engine().time().delta(), RopeExtensionSpeed,
                                       RopeShortenSpeed, Rope.get());
}

void MobileCrane::telescope() {
    // Extending lowers z, so the section's travel runs from minArmEx (in) down to maxArmEx (out).
    auto slide = [&](Transform& section, int direction) {
        // The direction is negated because extending lowers z, and maxArmEx is passed as the lower
        // bound. With maxArmEx -5 and minArmEx 0, extending from z -2 is tested as a step of -1
        // within -5 to 0.
        if (!stepAllowed(-direction, section.localPosition().z, maxArmEx, minArmEx)) return false;
        // With the default `armspeed`, z -2.00 becomes -2.01 when extending and -1.99 when
        // retracting. The limits look at z alone.
        section.setLocalPosition(section.localPosition() - static_cast<float>(direction) * armspeed);
        return true;
    };
    // A section that refuses the step passes it to the other one, so at most one section slides
    // per step and the boom's speed does not double at the handover. Both sections use the same
    // two limits.
    if (StateArm == 1) {
        if (!slide(*arm2, 1)) slide(*arm3, 1);
    } else if (StateArm == -1) {
        if (!slide(*arm3, -1)) slide(*arm2, -1);
    }
}

} // namespace sw
