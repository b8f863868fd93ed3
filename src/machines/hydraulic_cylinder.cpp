/*
 * Works out the barrel's position and turn and the rod's offset afresh from the two mounts on
 * every call, so no error builds up from frame to frame.
 */
#include "machines/hydraulic_cylinder.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/object.h"

namespace sw {

SW_REGISTER(HydraulicCylinder) {
    type.field("from", &HydraulicCylinder::from)
        .field("to", &HydraulicCylinder::to)
        .field("rod", &HydraulicCylinder::rod)
        .field("rodLength", &HydraulicCylinder::rodLength);
}

namespace {
// The shortest turn that brings +y onto `direction` (a unit vector).
glm::quat turnUpTo(const glm::vec3& direction) {
    const glm::vec3 up{0, 1, 0};
    const float c = glm::dot(up, direction);
    // Here 1 + c and the cross product both shrink towards zero, which would leave nothing to
    // normalize.
    if (c < -0.9999f) return glm::quat(0, 1, 0, 0);   // straight down: half a turn about x
    const glm::vec3 axis = glm::cross(up, direction);
    // For +x, c is 0 and the axis is (0, 0, -1), giving a turn of -90 degrees about z.
    return glm::normalize(glm::quat(1 + c, axis.x, axis.y, axis.z));
}
} // namespace

void HydraulicCylinder::follow() {
    const glm::vec3 a = from->position();
    const glm::vec3 b = to->position();
    const glm::vec3 span = b - a;
    const float length = glm::length(span);
    Transform& barrel = transform();
    barrel.setPosition(a);
    // When the mounts coincide there is no direction, so the barrel keeps its last turn.
    if (length > 1e-5f) barrel.setRotation(turnUpTo(span / length));
    // The rod is placed by its middle: with a span of 3 and a rod of 1 it sits at 2.5 and covers 2
    // to 3.
    rod->setLocalPosition({0, length - rodLength * 0.5f, 0});
}

} // namespace sw
