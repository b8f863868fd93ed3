/*
 * Builds the sun's shadow matrix from the camera: it finds the corners of the visible volume out
 * to the shadow distance, wraps them in a sphere and looks at that sphere along the light. The
 * result is then shifted by less than a texel to hold the map's grid still in the world.
 */
#include "platform/render/passes/shadow_fit.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace sw::render {
namespace {

// Objects this far beyond the view towards the sun (a crane's jib) still cast into it.
constexpr float kCasterReach = 30.0f;

} // namespace

ShadowProjection fitShadow(const Camera& camera, float aspect, glm::vec3 sunDirection, float shadowDistance,
                           int mapSize) {
    assert(mapSize > 0 && aspect > 0.0f);
    const float nearZ = camera.nearPlane;
    // Kept beyond the near plane, so a tiny shadow distance still gives a volume with some depth.
    const float farZ = std::max(std::min(shadowDistance, camera.farPlane), nearZ + 0.01f);
    const float tanHalf = std::tan(glm::radians(camera.verticalFovDegrees) * 0.5f);
    const glm::quat rotation = glm::normalize(camera.rotation);

    std::array<glm::vec3, 8> corners;
    std::size_t n = 0;
    for (float z : {nearZ, farZ}) {
        for (float sx : {-1.0f, 1.0f}) {
            for (float sy : {-1.0f, 1.0f}) {
                const glm::vec3 view(sx * z * tanHalf * aspect, sy * z * tanHalf, z);
                corners[n++] = camera.position + rotation * view;
            }
        }
    }
    glm::vec3 centre(0.0f);
    for (const glm::vec3& c : corners) {
        centre += c / 8.0f;
    }
    float radius = 0.0f;
    for (const glm::vec3& c : corners) {
        radius = std::max(radius, glm::length(c - centre));
    }
    // Rounding up to a sixteenth absorbs float noise, which would otherwise change the texel size
    // between frames: 20.03 becomes 20.0625.
    radius = std::ceil(radius * 16.0f) / 16.0f; // steady size as the camera turns

    const glm::vec3 towardsLight = -glm::normalize(sunDirection);
    // A light along the up vector would leave lookAt with a zero cross product, so a nearly
    // vertical sun uses z.
    const glm::vec3 up = std::abs(towardsLight.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    // The eye sits outside the sphere by the caster reach; with near at 0, the depth range covers
    // those casters and the whole sphere.
    const float back = radius + kCasterReach;
    const glm::mat4 view = glm::lookAtLH(centre + towardsLight * back, centre, up);
    glm::mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, back + radius);

    // Snap the world origin to a texel so the whole map moves in texel steps.
    const glm::vec4 origin = projection * view * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    // Clip space is 2 wide, so a texel is 2 / mapSize. With 2048 texels, an origin at 307.25
    // texels moves by -0.25, or about -0.00024 in clip space.
    const glm::vec2 texels = glm::vec2(origin) * (static_cast<float>(mapSize) * 0.5f);
    const glm::vec2 offset = (glm::round(texels) - texels) * (2.0f / static_cast<float>(mapSize));
    // The translation column is added after scaling, so the offset applies directly in clip units.
    projection[3][0] += offset.x;
    projection[3][1] += offset.y;

    return {projection * view, 2.0f * radius / static_cast<float>(mapSize), back + radius};
}

} // namespace sw::render
