/*
 * Moves an object along its waypoints by a fixed distance per physics step, carrying what is left
 * past one waypoint on towards the next. A pause is counted down in the same step and holds back
 * all movement. The position is worked out locally and written to the transform once, at the end.
 */
#include "platform/physics/path_mover.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/physics/value_checks.h"

namespace sw {

SW_REGISTER(PathMover) {
    type.field("waypoints", &PathMover::waypoints)
        .field("speed", &PathMover::speed)
        .field("loop", &PathMover::loop)
        .field("faceAlongPath", &PathMover::faceAlongPath)
        .field("startPaused", &PathMover::startPaused)
        .check([](const PathMover& m, std::vector<FieldProblem>& out) {
            checks::notNegative(out, "speed", m.speed);
            if (m.waypoints.empty()) out.push_back({"waypoints", "a path mover needs at least one waypoint"});
        })
        .method("pause", &PathMover::pauseUntilResumed)
        .method("resume", &PathMover::resume);
}

void PathMover::pause(float seconds) {
    paused_ = true;
    // A negative time becomes 0, which means waiting for resume().
    pauseLeft_ = seconds > 0 ? seconds : 0;
}

void PathMover::resume() {
    paused_ = false;
    pauseLeft_ = 0;
}

void PathMover::onCreate() {
    if (startPaused) pause(0);
}

void PathMover::onPhysicsStep() {
    const float step = static_cast<float>(Time::kPhysicsStep);
    if (paused_) {
        if (pauseLeft_ <= 0) return;
        pauseLeft_ -= step;
        // The small tolerance keeps a rounding remainder from costing an extra step. The step that
        // ends the pause does not move the object.
        if (pauseLeft_ > 1e-6f) return;
        resume();
        return;
    }
    const int count = static_cast<int>(waypoints.size());
    if (count == 0 || finished_ || speed <= 0) return;
    Transform& t = transform();
    glm::vec3 position = t.position();
    glm::vec3 heading{0.0f};
    float left = speed * step;
    // At most one lap per step, so a path of points on one spot cannot hold the loop forever.
    for (int visited = 0; left > 0 && visited <= count; ++visited) {
        // The remainder keeps the index in range if the list has become shorter.
        Transform* target = waypoints[static_cast<std::size_t>(next_ % count)].get();
        if (!target) break;
        const glm::vec3 to = target->position() - position;
        const float dist = glm::length(to);
        // A waypoint at the current position gives no direction, so the previous heading stays and
        // a division by zero is avoided.
        if (dist > 1e-6f) heading = to / dist;
        if (dist > left) {
            position += heading * left;
            left = 0;
            break;
        }
        position = target->position();
        // With 0.10 m to go and a waypoint 0.04 m away, 0.06 m is left for the next stretch.
        left -= dist;
        if (next_ + 1 < count) {
            ++next_;
        } else if (loop) {
            next_ = 0;
        } else {
            finished_ = true;
            break;
        }
    }
    t.setPosition(position);
    // A nearly vertical heading is skipped because, with the up axis along it, no facing could be
    // worked out.
    if (faceAlongPath && glm::length(heading) > 0 && std::abs(heading.y) < 0.999f) t.setRotation(glm::quatLookAtLH(heading, glm::vec3(0, 1, 0)));
}

} // namespace sw
