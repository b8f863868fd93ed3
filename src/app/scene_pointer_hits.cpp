/*
 * Turns a screen point into a ray from the drawing camera and returns the object it hits, or null
 * without a camera or a hit within the far clip distance.
 */
#include "app/scene_pointer_hits.h"

#include "platform/input/screen.h"
#include "platform/physics/physics.h"
#include "platform/render/scene/camera.h"

namespace sw {

Object* ScenePointerHits::hitTest(glm::vec2 screenPoint) {
    const Camera* camera = Camera::drawing();
    if (!camera) return nullptr;
    const render::Ray ray = camera->screenToRay(screenPoint, Screen::get().size());
    const auto hit = physics::raycast(ray.origin, ray.direction, camera->farClip);
    return hit ? hit->object : nullptr;
}

} // namespace sw
