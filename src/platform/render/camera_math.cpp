/*
 * Converts between world points and viewport pixels. The view matrix and the projection together
 * take a point to the screen; the way back needs no matrix inverse, since it rebuilds the
 * view-space direction from the field of view and rotates it into the world.
 */
#include "platform/render/camera_math.h"

#include <cassert>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sw::render {

glm::mat4 viewMatrix(const Camera& camera) {
    // Normalizing keeps the rotation free of scale, so view z stays a true distance.
    const glm::mat4 worldFromCamera =
        glm::translate(glm::mat4(1.0f), camera.position) * glm::mat4_cast(glm::normalize(camera.rotation));
    return glm::inverse(worldFromCamera);
}

glm::mat4 projectionMatrix(const Camera& camera, float aspect) {
    assert(aspect > 0.0f && camera.nearPlane > 0.0f && camera.farPlane > camera.nearPlane);
    return glm::perspectiveLH_NO(glm::radians(camera.verticalFovDegrees), aspect, camera.nearPlane,
                                 camera.farPlane);
}

std::optional<ScreenPoint> worldToScreen(const Camera& camera, glm::vec2 viewportSize, glm::vec3 world) {
    assert(viewportSize.x > 0.0f && viewportSize.y > 0.0f);
    const glm::vec4 view = viewMatrix(camera) * glm::vec4(world, 1.0f);
    // Must precede the divide: clip.w equals view.z here, so zero would divide by zero and a
    // negative would mirror the point.
    if (view.z <= 0.0f) {
        return std::nullopt;
    }
    const glm::vec4 clip = projectionMatrix(camera, viewportSize.x / viewportSize.y) * view;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return ScreenPoint{(ndc * 0.5f + 0.5f) * viewportSize, view.z};
}

Ray screenToRay(const Camera& camera, glm::vec2 viewportSize, glm::vec2 pixel) {
    assert(viewportSize.x > 0.0f && viewportSize.y > 0.0f);
    const glm::vec2 ndc = pixel / viewportSize * 2.0f - 1.0f;
    const float aspect = viewportSize.x / viewportSize.y;
    const float tanHalf = glm::tan(glm::radians(camera.verticalFovDegrees) * 0.5f);
    // Undoes the projection's scaling at depth 1: with 90 degrees and aspect 2, the right edge
    // (ndc.x = 1) gives x = 2.
    const glm::vec3 viewDirection(ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.0f);
    const glm::vec3 direction = glm::normalize(glm::normalize(camera.rotation) * viewDirection);
    return {camera.position, direction};
}

} // namespace sw::render
