/*
 * Sets the marker kLift above the hit that surfaceUnder finds, whose ray starts below the grab's
 * own boxes.
 */
#include "machines/grab_marker.h"

#include "machines/grab_shape.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(GrabMarker) { type.field("point", &GrabMarker::point).field("grab", &GrabMarker::grab); }

void GrabMarker::onAfterFrame() {
    if (const auto surface = surfaceUnder(*grab, point->position(), kReach)) {
        transform().setPosition(*surface + glm::vec3(0, kLift, 0));
    }
}

} // namespace sw
