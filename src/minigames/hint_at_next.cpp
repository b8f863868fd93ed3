/*
 * Projects the first active marker into screen pixels and puts its own object there, doing nothing
 * while no camera draws.
 */
#include "minigames/hint_at_next.h"

#include "platform/core/object.h"
#include "platform/input/screen.h"
#include "platform/render/scene/camera.h"

namespace sw {

SW_REGISTER(HintAtNext) { type.field("places", &HintAtNext::places).field("offset", &HintAtNext::offset); }

void HintAtNext::onAfterFrame() {
    const Camera* camera = Camera::drawing();
    if (!camera) return;
    for (Ref<Object>& place : places) {
        if (!place->activeInHierarchy()) continue;
        if (const auto onScreen = camera->worldToScreen(place->transform().position(), Screen::get().size())) {
            transform().setPosition(glm::vec3(onScreen->pixel + glm::vec2(offset), 0));
        }
        // Reached even when the marker has no screen point, so the pointer waits instead of
        // skipping to a later place.
        return;
    }
}

} // namespace sw
