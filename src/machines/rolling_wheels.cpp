#include "machines/rolling_wheels.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/object.h"
#include "platform/physics/vehicle_controller.h"

namespace sw {

SW_REGISTER(RollingWheels) {
    type.field("vehicle", &RollingWheels::vehicle)
        .field("wheels", &RollingWheels::wheels)
        .field("radius", &RollingWheels::radius)
        .field("axle", &RollingWheels::axle);
}

void RollingWheels::onFrame(float dt) {
    if (radius <= 0 || glm::length(axle) < 1e-6f) return;
    // Rolling forward turns the top of the wheel forward: a positive turn about the right-hand axle.
    const float turn = vehicle->forwardSpeed() * dt / radius;
    const glm::quat spin = glm::angleAxis(turn, glm::normalize(axle));
    for (const Ref<Transform>& wheel : wheels)
        if (wheel) wheel->setLocalRotation(wheel->localRotation() * spin);
}

} // namespace sw
