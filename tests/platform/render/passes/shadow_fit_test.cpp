/*
 * Checks how a directional light's shadow map is fitted to the camera's view. ShadowFitKeeper::fit
 * gives a light matrix, a texel size and a depth, or nothing when no shadow could show; the
 * receivers' heights and the casters' box narrow the area when given. A keeper may hand back its
 * earlier box, so most tests make a new one for each fit, and the last keeps one to check that
 * reuse. Casters are measured in the space of sunView, so box and fit need the same sun.
 */
#include "platform/render/passes/shadow_fit.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace sw::render {
namespace {

// The directions need not have unit length: forward is normalised before use, while the sun goes
// to the fit as it stands.
struct FitCase {
    glm::vec3 position;
    glm::vec3 forward;
    glm::vec3 sun;
    float shadowDistance;
};

TEST(ShadowFit, TheShadowedPartOfTheViewLiesInsideTheShadowMap) {
    // The second sun shines straight down, parallel to the world's up axis, where a light view
    // built on that axis alone would have no defined sideways direction. The last shadow distance,
    // 1000, lies beyond the far plane.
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
        const ShadowProjection fit = *ShadowFitKeeper().fit(camera, aspect, c.sun, c.shadowDistance, mapSize, std::nullopt);
        // The view ends at whichever comes first: for the last case that is the far plane at 400,
        // not the shadow distance of 1000.
        const float reach = std::min(c.shadowDistance, camera.farPlane);
        const float tanHalf = std::tan(glm::radians(camera.verticalFovDegrees) * 0.5f);
        // Two depths with four corners each give the eight corners of the shadowed view.
        // Everything between them lies inside too, because the view section is convex and the
        // light's projection is linear.
        for (float z : {camera.nearPlane, reach}) {
            for (float sx : {-1.0f, 1.0f}) {
                for (float sy : {-1.0f, 1.0f}) {
                    const glm::vec3 world = camera.position + camera.rotation * glm::vec3(sx * z * tanHalf * aspect, sy * z * tanHalf, z);
                    const glm::vec4 clip = fit.lightViewProjection * glm::vec4(world, 1.0f);
                    // The coordinates are compared without dividing by w, which is right only
                    // because the light's projection is orthographic and leaves w at 1.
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
        // Clip space is 2 wide and spans the whole map, so one clip unit is 256 texels here: a
        // clip x of 0.25 is texel 64 from the middle. If a fixed world point stays on whole
        // texels, shadow edges don't crawl as the camera moves.
        return glm::vec2(clip) * (mapSize * 0.5f);
    };
    for (float step : {0.013f, 0.37f, 2.9f}) {
        camera.position.x += step;
        // A new keeper forces a new fit at every step; one kept from the step before could return
        // its old box and hide a map that moved by part of a texel. The steps add up, to x =
        // 0.013, 0.383 and 3.283.
        const glm::vec2 texel = texelOfOrigin(*ShadowFitKeeper().fit(camera, 1.5f, {0.3f, -1.0f, 0.2f}, 50.0f, mapSize, std::nullopt));
        EXPECT_NEAR(texel.x, std::round(texel.x), 1e-2f);
        EXPECT_NEAR(texel.y, std::round(texel.y), 1e-2f);
    }
}

// The direction must not run straight up or down, parallel to the up vector, or the rotation is
// undefined; steep views therefore keep some forward part.
Camera cameraAt(glm::vec3 position, glm::vec3 forward) {
    Camera camera;
    camera.position = position;
    camera.rotation = glm::quatLookAtLH(glm::normalize(forward), glm::vec3(0, 1, 0));
    camera.farPlane = 400.0f;
    return camera;
}

// Whether every point the camera sees between the heights, out to the shadow distance, lies in
// the map: rays through a grid of pixels, met with planes at the two heights and between them.
// With casters, only the points under them (seen along the light) count.
bool holdsTheReceiversOnScreen(const ShadowProjection& fit, const Camera& camera, float aspect, float shadowDistance,
                               ReceiverHeights heights, const std::optional<ShadowBox>& casters = std::nullopt,
                               glm::vec3 sun = {}) {
    const float tanHalf = std::tan(glm::radians(camera.verticalFovDegrees) * 0.5f);
    bool all = true;
    // Nine steps each way run from -1 to 1, so the edges of the picture and its middle (i = 4) are
    // all sampled.
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            const glm::vec3 ray = camera.rotation * glm::vec3((i / 4.0f - 1.0f) * tanHalf * aspect, (j / 4.0f - 1.0f) * tanHalf, 1.0f);
            for (float share : {0.0f, 0.5f, 1.0f}) {
                const float h = heights.lowest + (heights.highest - heights.lowest) * share;
                // A level ray never meets a horizontal plane, and the division below would be by
                // zero.
                if (ray.y == 0.0f) continue;
                // The ray is 1 long along the camera's forward axis, so the factor that reaches
                // the plane is also the depth. From a height of 20 with ray.y at -0.5, the ground
                // is met at depth 40. Planes behind the camera give a negative depth and drop out
                // at the next check.
                const float z = (h - camera.position.y) / ray.y; // distance along the forward axis
                if (z < camera.nearPlane || z > shadowDistance) continue;
                const glm::vec3 world = camera.position + ray * z;
                if (casters) {
                    // Only x and y are compared, as a shadow can fall at any distance along the
                    // light. The default sun has no direction, so a caller that passes casters
                    // must also pass the sun their box was made with.
                    const glm::vec3 inSun(sunView(sun) * glm::vec4(world, 1.0f));
                    if (inSun.x < casters->min.x || inSun.x > casters->max.x || inSun.y < casters->min.y ||
                        inSun.y > casters->max.y) {
                        continue;
                    }
                }
                const glm::vec4 clip = fit.lightViewProjection * glm::vec4(world, 1.0f);
                const bool inside = std::abs(clip.x) <= 1.0f + 1e-4f && std::abs(clip.y) <= 1.0f + 1e-4f &&
                                    std::abs(clip.z) <= 1.0f + 1e-4f;
                // ASSERT macros can't be used in a function that returns a value, so each miss is
                // reported here and the result is handed back to the caller as well.
                EXPECT_TRUE(inside) << "pixel " << i << "," << j << " at height " << h;
                all = all && inside;
            }
        }
    }
    return all;
}

TEST(ShadowFit, TheMapHoldsEveryReceiverOnScreenAndIsSmallerForIt) {
    struct Case {
        glm::vec3 position, forward, sun;
        ReceiverHeights heights;
        bool finer; // than a map of the whole view
    };
    // In the first case the middle of the picture meets the ground about 12 units away, well short
    // of the 60 the whole view would cover, so its map must be finer. The others need only be no
    // coarser.
    const Case cases[] = {
        {{0, 10, -10}, {0, -1, 0.7f}, {0.4f, -1, 0.6f}, {0, 0}, true},         // a flat site from above
        {{0, 20, -30}, {0, -0.5f, 1}, {0.4f, -1, 0.6f}, {0, 0}, false},        // and out to the horizon
        {{0, 12, -25}, {0, -0.3f, 1}, {-0.7f, -0.6f, 0.2f}, {0, 14}, false},   // a site with a crane, a low sun
        {{3, 1.5f, 0}, {1, -0.05f, 0.2f}, {0.2f, -1, 0.1f}, {-1, 4}, false},   // near the ground, looking along it
    };
    const float aspect = 16.0f / 9.0f;
    const float distance = 60.0f;
    for (const Case& c : cases) {
        const Camera camera = cameraAt(c.position, c.forward);
        const std::optional<ShadowProjection> fit = ShadowFitKeeper().fit(camera, aspect, c.sun, distance, 1024, c.heights);
        ASSERT_TRUE(fit);
        EXPECT_TRUE(holdsTheReceiversOnScreen(*fit, camera, aspect, distance, c.heights));
        // Without receiver heights the fit covers the view out to the shadow distance, which is
        // the yardstick for the texel size.
        const ShadowProjection whole = *ShadowFitKeeper().fit(camera, aspect, c.sun, distance, 1024, std::nullopt);
        EXPECT_LE(fit->texelWorldSize, whole.texelWorldSize);
        if (c.finer) {
            EXPECT_LT(fit->texelWorldSize, whole.texelWorldSize) << "cut to the receivers, the texels are finer";
        }
    }
}

TEST(ShadowFit, TheMapHoldsTheReceiversUnderTheCastersAndReachesBackToThem) {
    const glm::vec3 sun{0.4f, -1, 0.6f};
    const Camera camera = cameraAt({0, 20, -30}, {0, -0.5f, 1});
    const ReceiverHeights ground{0, 0};
    // A crane 20 m high on a site 10 m across, in the middle of the view.
    const glm::mat4 toSun = sunView(sun);
    // Starting from an inside-out box lets the first corner set both ends.
    ShadowBox casters{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
    for (glm::vec3 corner : {glm::vec3(-5, 0, 5), glm::vec3(5, 20, 15), glm::vec3(-5, 20, 5), glm::vec3(5, 0, 15)}) {
        const glm::vec3 p(toSun * glm::vec4(corner, 1.0f));
        casters.min = glm::min(casters.min, p);
        casters.max = glm::max(casters.max, p);
    }
    // The ground has no height of its own here, so only the casters' box can make the map's depth
    // reach up to the crane.
    const ShadowProjection fit = *ShadowFitKeeper().fit(camera, 1.5f, sun, 60.0f, 1024, ground, casters);
    EXPECT_TRUE(holdsTheReceiversOnScreen(fit, camera, 1.5f, 60.0f, ground, casters, sun));
    const glm::vec4 jibTop = fit.lightViewProjection * glm::vec4(5, 20, 15, 1);
    EXPECT_LE(std::abs(jibTop.z), 1.0f) << "the box reaches back to the highest caster";
    const ShadowProjection whole = *ShadowFitKeeper().fit(camera, 1.5f, sun, 60.0f, 1024, ground);
    EXPECT_LT(fit.texelWorldSize, whole.texelWorldSize * 0.5f) << "the map spends its texels on the site";
}

TEST(ShadowFit, NoMapWhenNothingInViewCanTakeAShadow) {
    // The receivers lie between heights 0 and 1, below the camera at 2, and the view points
    // steeply upward, so no ray comes down to them.
    const Camera lookingUp = cameraAt({0, 2, 0}, {0, 1, 0.3f});
    EXPECT_FALSE(ShadowFitKeeper().fit(lookingUp, 1.5f, {0, -1, 0.2f}, 60.0f, 1024, ReceiverHeights{0, 1}));
    // A caster far behind the camera shades nothing the camera sees.
    const Camera ahead = cameraAt({0, 10, 0}, {0, -0.5f, 1});
    // The sun moves 0.2 forward for each unit it drops, so a caster at height 1 and z = -200
    // shades the ground at about z = -199.8, while the camera looks ahead from z = 0.
    const glm::vec3 behind(sunView({0, -1, 0.2f}) * glm::vec4(0, 1, -200, 1));
    EXPECT_FALSE(ShadowFitKeeper().fit(ahead, 1.5f, {0, -1, 0.2f}, 60.0f, 1024, ReceiverHeights{0, 0},
                                       ShadowBox{behind - glm::vec3(1), behind + glm::vec3(1)}));
}

TEST(ShadowFit, TheBoxIsKeptWhileItHoldsTheViewAndFittedAgainWhenItDoesNot) {
    // One keeper serves all the fits below, and each is judged against the box left by the one
    // before, so their order matters.
    ShadowFitKeeper keeper;
    const glm::vec3 sun{0.4f, -1, 0.6f};
    const ReceiverHeights ground{0, 0};
    Camera camera = cameraAt({0, 20, -30}, {0, -0.5f, 1});
    const glm::mat4 first = keeper.fit(camera, 1.5f, sun, 60.0f, 1024, ground)->lightViewProjection;
    camera.position.x += 0.5f;
    // The matrices must match exactly: a kept box is returned unchanged, not fitted again to
    // nearly the same place.
    EXPECT_EQ(keeper.fit(camera, 1.5f, sun, 60.0f, 1024, ground)->lightViewProjection, first) << "a small step";

    camera.position.x += 40.0f;
    const ShadowProjection moved = *keeper.fit(camera, 1.5f, sun, 60.0f, 1024, ground);
    EXPECT_NE(moved.lightViewProjection, first) << "a long way";
    EXPECT_TRUE(holdsTheReceiversOnScreen(moved, camera, 1.5f, 60.0f, ground));

    const glm::vec3 lowSun{0.9f, -0.4f, 0.6f};
    // The camera hasn't moved since the last fit, so the new direction of the sun is the only
    // reason to drop the box.
    const ShadowProjection turned = *keeper.fit(camera, 1.5f, lowSun, 60.0f, 1024, ground);
    EXPECT_NE(turned.lightViewProjection, moved.lightViewProjection) << "the sun moved";
    EXPECT_TRUE(holdsTheReceiversOnScreen(turned, camera, 1.5f, 60.0f, ground));

    // Coming down close to the ground, the view needs far less: a kept box that large would
    // waste the map's texels.
    camera = cameraAt({40.5f, 3, -5}, {0, -1, 0.4f});
    const ShadowProjection close = *keeper.fit(camera, 1.5f, lowSun, 60.0f, 1024, ground);
    // The sun is the same as before, so a kept box would give the same texel size. Only a new,
    // smaller fit gets below 0.6 of it.
    EXPECT_LT(close.texelWorldSize, turned.texelWorldSize * 0.6f);
}

} // namespace
} // namespace sw::render
