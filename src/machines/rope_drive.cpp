/*
 * Moves a target extension by the input and makes the rope follow it; the target is passed in and
 * handed back, so the caller keeps it between steps.
 */
#include "machines/rope_drive.h"

#include <algorithm>

#include "platform/physics/rope.h"

namespace sw {

float ropeTargetAfterInput(float target, int state, float dt, float extensionSpeed, float shortenSpeed) {
    // With an extension speed of 3 and a shorten speed of 1, the target falls by 2 per second.
    if (state == -1) return target - dt * (extensionSpeed - shortenSpeed);
    if (state == 1) return target + dt * extensionSpeed;
    return target;
}

float applyRopeTarget(float target, Rope& rope) {
    const float clamped = std::clamp(target, 0.0f, rope.maxExtension);
    rope.extend(clamped - rope.extension());
    return clamped;
}

float driveRopeInStep(float target, int state, float dt, float extensionSpeed, float shortenSpeed, Rope* rope) {
    const float moved = ropeTargetAfterInput(target, state, dt, extensionSpeed, shortenSpeed);
    return rope ? applyRopeTarget(moved, *rope) : moved;
}

} // namespace sw
