/*
 * Shrinks the held load's sideways offset from the hook a little each frame.
 */
#include "machines/centre_under_hook.h"

#include <cmath>

#include "machines/attach_on_collision_qr2.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(CentreUnderHook) {
    type.field("hook", &CentreUnderHook::hook).field("smoothing", &CentreUnderHook::smoothing);
}

void CentreUnderHook::onFrame(float dt) {
    Object* load = hook->picked.get();
    if (!load) return;
    Transform& t = load->transform();
    glm::vec3 p = t.localPosition();
    // The exponential makes the glide independent of frame rate: at smoothing 6, 0.1 seconds
    // leaves exp(-0.6), about 55%, of the offset.
    const float keep = std::exp(-smoothing * dt);
    p.x *= keep;
    p.z *= keep;
    t.setLocalPosition(p);
}

} // namespace sw
