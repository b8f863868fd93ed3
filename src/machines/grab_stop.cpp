/*
 * Tests the grab's boxes where the hang point now is, then either accepts the arm's new pose or
 * puts the last kept one back. Each step ends by keeping the pose in force, which the next step
 * falls back on.
 */
#include "machines/grab_stop.h"

#include "machines/grab_shape.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(GrabStop) {
    type.field("parts", &GrabStop::parts).field("hangPoint", &GrabStop::hangPoint).field("grab", &GrabStop::grab);
}

void GrabStop::onFirstFrame() { keepPoses(); }

void GrabStop::onPhysicsStep() {
    if (grabWouldMeet(*grab, toHang())) {
        // Already in something (loads taken up where they meet it): only a lift gets it out.
        const bool liftedOut = stuck_ && hangPoint->position().y > keptHeight_;
        if (!liftedOut) {
            for (std::size_t i = 0; i < parts.size(); ++i) {
                parts[i]->setLocalEuler(kept_[i].euler);
                parts[i]->setLocalScale(kept_[i].scale);
            }
            // Asked again with the old pose back: if the grab still meets something, only a higher
            // hang point gets past the next test.
            stuck_ = grabWouldMeet(*grab, toHang());
        }
    } else {
        stuck_ = false;
    }
    keepPoses();
}

glm::vec3 GrabStop::toHang() const { return hangPoint->position() - grab->transform().position(); }

void GrabStop::keepPoses() {
    kept_.clear();
    for (Ref<Transform>& part : parts) kept_.push_back({part->localEuler(), part->localScale()});
    keptHeight_ = hangPoint->position().y;
}

} // namespace sw
