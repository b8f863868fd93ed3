#include "machines/road_roller.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(RoadRoller) {
    type.field("wheel", &RoadRoller::wheel).field("roller", &RoadRoller::roller).field("other", &RoadRoller::other);
}

void RoadRoller::onPhysicsStep() {
    // A plain normalised blend by the step's length: the drum closes 2 percent of the remaining
    // gap per step at 50 steps per second.
    const float t = engine().time().delta();
    const glm::quat from = roller->rotation();
    glm::quat to = other->rotation();
    if (glm::dot(from, to) < 0.0f) to = -to;
    roller->setRotation(glm::normalize(from * (1.0f - t) + to * t));

    const glm::quat wheelTurn = wheel->rotation();
    const glm::quat own = other->rotation();
    other->setRotation(glm::normalize(glm::quat(own.w, 0.0f, wheelTurn.y, 0.0f)));
}

} // namespace sw
