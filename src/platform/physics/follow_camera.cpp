#include "platform/physics/follow_camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/physics.h"

namespace sw {

namespace {
// The ground is looked for from this far above the camera or the target.
constexpr float kProbeHeight = 2;
constexpr float kGroundSearch = 1000;
} // namespace

SW_REGISTER(FollowCamera) {
    type.optionalField("target", &FollowCamera::target)
        .field("distance", &FollowCamera::distance)
        .field("height", &FollowCamera::height)
        .field("lookHeight", &FollowCamera::lookHeight)
        .field("smoothing", &FollowCamera::smoothing)
        .field("groundClearance", &FollowCamera::groundClearance)
        .method("snap", &FollowCamera::snap);
}

glm::vec3 FollowCamera::wanted() const {
    const Transform* t = target.get();
    glm::vec3 back = -t->forward();
    back.y = 0;
    back = glm::length(back) > 1e-4f ? glm::normalize(back) : glm::vec3(0, 0, -1);
    return t->position() + back * distance + glm::vec3(0, height, 0);
}

void FollowCamera::place(const glm::vec3& position) {
    glm::vec3 p = position;
    // Above the ground under it, whatever the glide asked. The ground is looked for from a little
    // above the camera or the target, whichever is higher, so that a jib overhead does not count.
    const Transform* t = target.get();
    const glm::vec3 probe(p.x, std::max(p.y, t->position().y) + kProbeHeight, p.z);
    if (auto ground = physics::raycast(probe, {0, -1, 0}, kGroundSearch)) {
        const float lowest = ground->point.y + groundClearance;
        if (p.y < lowest) p.y = lowest;
    }
    Transform& me = transform();
    me.setPosition(p);
    const glm::vec3 look = t->position() + glm::vec3(0, lookHeight, 0) - p;
    if (glm::length(look) > 1e-4f && std::abs(glm::normalize(look).y) < 0.9999f)
        me.setRotation(glm::quatLookAtLH(glm::normalize(look), glm::vec3(0, 1, 0)));
}

void FollowCamera::snap() {
    if (target.get()) place(wanted());
}

void FollowCamera::onFirstFrame() { snap(); }

void FollowCamera::onAfterFrame() {
    if (!target.get()) return;
    const float dt = engine().time().delta();
    const float k = 1 - std::exp(-smoothing * dt);
    place(glm::mix(transform().position(), wanted(), k));
}

} // namespace sw
