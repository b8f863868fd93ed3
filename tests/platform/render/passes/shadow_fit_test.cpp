/*
 * Puts world points through the matrix that fitShadow returns and checks where they land in the
 * shadow map. The corners of the shadowed part of the view must stay inside the map, or the ground
 * there would have no shadow data. A fixed world point must stay on whole texels while the camera
 * moves, or shadow edges would shimmer.
 */
#include "platform/render/passes/shadow_fit.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace sw::render {
namespace {

struct FitCase {
    glm::vec3 position;
    glm::vec3 forward;
    // Handed to fitShadow without being normalised. One case points straight down, where +y can't
    // serve as the light's up direction because the two are parallel.
    glm::vec3 sun;
    float shadowDistance;
};

TEST(ShadowFit, TheShadowedPartOfTheViewLiesInsideTheShadowMap) {
    const FitCase cases[] = {
        {{0, 10, -20}, {0, -0.4f, 1}, {0.4f, -1, 0.6f}, 60},
        {{5, 2, 5}, {1, 0, 0}, {0, -1, 0}, 30},
        {{-30, 40, 12}, {0.3f, -1, 0.2f}, {-1, -0.2f, 0}, 80},
        {{0, 1, 0}, {0, 0, 1}, {0.7f, -0.8f, 0.4f}, 1000},
    };
    const float aspect = 16.0f / 9.0f;
    const int mapSize = 1024;
    for (const FitCase& c : cases) {
        Camera camera;
        camera.position = c.position;
        camera.rotation = glm::quatLookAtLH(glm::normalize(c.forward), glm::vec3(0, 1, 0));
        camera.farPlane = 400.0f;
        const ShadowProjection fit = fitShadow(camera, aspect, c.sun, c.shadowDistance, mapSize);
        // The last case asks for 1000 units with the far plane at 400, so the map need only cover
        // 400.
        const float reach = std::min(c.shadowDistance, camera.farPlane);
        const float tanHalf = std::tan(glm::radians(camera.verticalFovDegrees) * 0.5f);
        for (float z : {camera.nearPlane, reach}) {
            for (float sx : {-1.0f, 1.0f}) {
                for (float sy : {-1.0f, 1.0f}) {
                    // At depth z the view reaches z * tanHalf up and down, and aspect times that
                    // to the sides. With a 60 degree view and z = 30 that is about 17.3 and 30.8.
                    const glm::vec3 world = camera.position + camera.rotation * glm::vec3(sx * z * tanHalf * aspect, sy * z * tanHalf, z);
                    // There is no divide by w, which is right only for a parallel projection,
                    // where w stays 1.
                    const glm::vec4 clip = fit.lightViewProjection * glm::vec4(world, 1.0f);
                    EXPECT_LE(std::abs(clip.x), 1.0f + 1e-4f);
                    EXPECT_LE(std::abs(clip.y), 1.0f + 1e-4f);
                    EXPECT_LE(std::abs(clip.z), 1.0f + 1e-4f);
                }
            }
        }
        EXPECT_GT(fit.texelWorldSize, 0.0f);
        EXPECT_GT(fit.depth, 0.0f);
    }
}

TEST(ShadowFit, TheMapMovesInWholeTexels) {
    Camera camera;
    camera.position = {0.0f, 10.0f, 0.0f};
    camera.rotation = glm::quatLookAtLH(glm::normalize(glm::vec3(0, -0.5f, 1)), glm::vec3(0, 1, 0));
    const int mapSize = 512;
    auto texelOfOrigin = [&](const ShadowProjection& fit) {
        const glm::vec4 clip = fit.lightViewProjection * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
        // Clip space is 2 wide across the whole map, so one unit of it is 256 texels of 512.
        return glm::vec2(clip) * (mapSize * 0.5f);
    };
    for (float step : {0.013f, 0.37f, 2.9f}) {
        // The steps add up, so the camera stands at x = 0.013, 0.383 and then 3.283.
        camera.position.x += step;
        const glm::vec2 texel = texelOfOrigin(fitShadow(camera, 1.5f, {0.3f, -1.0f, 0.2f}, 50.0f, mapSize));
        EXPECT_NEAR(texel.x, std::round(texel.x), 1e-2f);
        EXPECT_NEAR(texel.y, std::round(texel.y), 1e-2f);
    }
}

} // namespace
} // namespace sw::render
