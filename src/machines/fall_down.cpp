/*
 * Checks the part's tilt every frame and, once it is past the threshold, detaches the load and
 * lets it fall.
 */
#include "machines/fall_down.h"

#include "platform/core/object.h"
#include "platform/physics/rigid_body.h"

namespace sw {

SW_REGISTER(FallDown) { type.field("mud", &FallDown::mud); }
SW_REGISTER(FallDown2) {}

void FallDown::onFrame(float) {
    if (tippedOut(transform().localRotation().z)) release();
}

void FallDown::release() {
    if (!mud->activeSelf() || !object().parent()) return;
    mud->detach();
    // A load that already has a body keeps it with its own settings.
    if (mud->getComponent<RigidBody>()) return;
    mud->addComponent<RigidBody>().useGravity = true;
}

} // namespace sw
