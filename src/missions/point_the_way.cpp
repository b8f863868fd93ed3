/*
 * Places and turns the guidance arrow from the machine's and the place's positions, measuring on
 * the ground plane so that a difference in height does not count.
 */
#include "missions/point_the_way.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/object.h"
#include "platform/core/portable_maths.h"
#include "platform/physics/collider.h"

namespace sw {

SW_REGISTER(PointTheWay) {
    type.field("machine", &PointTheWay::machine)
        .field("place", &PointTheWay::place)
        .field("ahead", &PointTheWay::ahead)
        .field("height", &PointTheWay::height)
        .field("near", &PointTheWay::near);
}

void PointTheWay::onAfterFrame() {
    const glm::vec3 from = machine->position();
    const glm::vec3 to = place->transform().position();
    const glm::vec2 way(to.x - from.x, to.z - from.z);
    // With near at 0 or more, a way of zero length is not shown and so never reaches normalize
    // below.
    const bool shown = place->enabled() && glm::length(way) > near;
    object().child(0).setActive(shown);
    if (!shown) return;
    const glm::vec2 along = glm::normalize(way);
    // For a way of (6, 8), along is (0.6, 0.8); an ahead of 5 shifts the arrow by 3 in x and 4 in
    // z.
    transform().setPosition(from + glm::vec3(along.x * ahead, height, along.y * ahead));
    // Turned about the vertical only, its +z along the way.
    transform().setRotation(glm::angleAxis(maths::atan2(way.x, way.y), glm::vec3(0, 1, 0)));
}

} // namespace sw
