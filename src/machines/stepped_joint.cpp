/*
 * Splits a limited joint step into parts that can be used alone or together through stepJoint():
 * read the angle, compare it with a bound, then turn.
 */
#include "machines/stepped_joint.h"

#include "platform/core/euler.h"
#include "platform/core/transform.h"

namespace sw {

int axisState(float axisValue) { return static_cast<int>(axisValue); }

bool stepAllowed(int direction, double value, double lo, double hi) {
    // Only the bound ahead is tested, so a part already past one limit can still move back.
    if (direction == -1) return value > lo;
    if (direction == 1) return value < hi;
    return false;
}

float testedAngle(const Transform& joint, EulerAxis component) {
    const glm::vec3 e = joint.localEuler();
    const float raw = component == EulerAxis::X ? e.x : component == EulerAxis::Y ? e.y : e.z;
    return foldAngle(raw);
}

void turnJoint(Transform& joint, int direction, const glm::vec3& increment) {
    joint.setLocalEuler(joint.localEuler() + static_cast<float>(direction) * increment);
}

bool stepJoint(Transform& joint, int direction, EulerAxis component, float lo, float hi,
               const glm::vec3& increment, float& angle) {
    if (direction != -1 && direction != 1) return false;
    // Holds the angle from before the turn: with hi 30 and an increment of 2, a joint at 29
    // reports 29 and ends at 31.
    angle = testedAngle(joint, component);
    if (!stepAllowed(direction, angle, lo, hi)) return false;
    turnJoint(joint, direction, increment);
    return true;
}

} // namespace sw
