/*
 * Answers the UI event system's hit tests with a ray from the drawing camera, and stays registered
 * for exactly its own lifetime.
 */
#include "platform/physics/view/pointer_hits.h"

#include "platform/input/screen.h"
#include "platform/physics/physics.h"
#include "platform/render/scene/camera.h"
#include "platform/ui/ui_system.h"

namespace sw {

PointerHits::PointerHits(UiSystem& ui) : ui_(ui) { ui_.events().addWorldHitTest(*this); }

PointerHits::~PointerHits() { ui_.events().removeWorldHitTest(*this); }

Object* PointerHits::hitTest(glm::vec2 screenPoint) {
    const Camera* camera = Camera::drawing();
    if (!camera) return nullptr;
    const render::Ray ray = camera->screenToRay(screenPoint, Screen::get().size());
    // The far clip distance bounds the ray, so colliders beyond it take no press.
    const auto hit = physics::raycast(ray.origin, ray.direction, camera->farClip);
    return hit ? hit->object : nullptr;
}

} // namespace sw
