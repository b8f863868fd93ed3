/*
 * Applies the same signed step, direction times turnSpeed, to each chosen axis and leaves the
 * frame time unused.
 */
#include "machines/wheel_mover.h"

#include "platform/core/object.h"

namespace sw {

SW_REGISTER(WheelMover) {
    type.field("turnSpeed", &WheelMover::turnSpeed)
        .field("X", &WheelMover::X)
        .field("Y", &WheelMover::Y)
        .field("Z", &WheelMover::Z)
        .field("direction", &WheelMover::direction);
}

void WheelMover::onFrame(float) {
    const float turn = direction * turnSpeed;
    // The turns are applied one after another, so with several axes chosen their order matters.
    if (X) transform().rotateLocal({turn, 0, 0});
    if (Y) transform().rotateLocal({0, turn, 0});
    if (Z) transform().rotateLocal({0, 0, turn});
}

} // namespace sw
