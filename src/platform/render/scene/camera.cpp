/*
 * Turns a scene camera's fields and its object's transform into the plain render::Camera that the
 * renderer and the projection helpers work with. The conversions between world and screen build a
 * new view() on each call, so they follow changes to the camera at once.
 */
#include "platform/render/scene/camera.h"

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(Camera) {
    type.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("depth", &Camera::depth)
        .enumField("background", &Camera::background, {"Sky", "SolidColour"})
        .field("backgroundColor", &Camera::backgroundColor);
}

// The sky colours keep their defaults here; SceneLighting::applyTo sets zenith and horizon in the
// frame.
render::Camera Camera::view() const {
    render::Camera c;
    c.position = transform().position();
    c.rotation = transform().rotation();
    c.verticalFovDegrees = fieldOfView;
    c.nearPlane = nearClip;
    c.farPlane = farClip;
    c.background = background == CameraBackground::Sky ? render::Background::Sky : render::Background::SolidColour;
    c.clearColour = {backgroundColor.r, backgroundColor.g, backgroundColor.b, backgroundColor.a};
    return c;
}

std::optional<render::ScreenPoint> Camera::worldToScreen(const glm::vec3& world, glm::vec2 viewport) const {
    return render::worldToScreen(view(), viewport, world);
}

render::Ray Camera::screenToRay(glm::vec2 pixel, glm::vec2 viewport) const {
    return render::screenToRay(view(), viewport, pixel);
}

glm::vec3 Camera::screenToWorld(glm::vec2 pixel, float depth, glm::vec2 viewport) const {
    const render::Ray ray = screenToRay(pixel, viewport);
    // The depth is measured along the forward axis; the ray leans off it away from the centre.
    const float along = glm::dot(ray.direction, transform().forward());
    // With depth 10 and along 0.8 the point lies 10 / 0.8 = 12.5 direction lengths down the ray.
    return ray.origin + ray.direction * (depth / along);
}

Camera* Camera::drawing() {
    Camera* best = nullptr;
    // The strict comparison keeps the first of equal depths. The result is null when no camera is
    // active and enabled.
    for (Camera* c : Engine::current().world().findAll<Camera>())
        if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

} // namespace sw
