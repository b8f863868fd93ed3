/*
 * Checks worldToScreen and screenToRay first against fixed expectations and then against each
 * other. Points at known places pin down which way the axes run and when a point has no pixel. A
 * table of cameras then sends a world point to a pixel, turns that pixel back into a ray and
 * measures how far the ray misses the point. The round trip alone would accept a flip made the
 * same way in both functions, so the fixed points are needed too.
 */
#include "platform/render/camera_math.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace sw::render {
namespace {

const glm::vec2 kViewport{320.0f, 240.0f};

Camera cameraAt(glm::vec3 position, glm::vec3 eulerDegrees) {
    Camera c;
    c.position = position;
    // Engine order: about z, then x, then y.
    c.rotation = glm::angleAxis(glm::radians(eulerDegrees.y), glm::vec3(0, 1, 0)) *
                 glm::angleAxis(glm::radians(eulerDegrees.x), glm::vec3(1, 0, 0)) *
                 glm::angleAxis(glm::radians(eulerDegrees.z), glm::vec3(0, 0, 1));
    return c;
}

// Removes the part of toPoint that runs along the ray and measures what is left. That is the
// perpendicular distance only while ray.direction has unit length. The ray counts as an endless
// line, so a point behind its origin can also give zero.
float distanceToRay(const Ray& ray, glm::vec3 p) {
    const glm::vec3 toPoint = p - ray.origin;
    return glm::length(toPoint - ray.direction * glm::dot(toPoint, ray.direction));
}

TEST(CameraMath, AxesLandWhereALeftHandedYUpViewPutsThem) {
    const Camera camera; // at the origin looking along +z
    const ScreenPoint ahead = *worldToScreen(camera, kViewport, {0.0f, 0.0f, 5.0f});
    EXPECT_NEAR(ahead.pixel.x, 160.0f, 1e-3f);
    EXPECT_NEAR(ahead.pixel.y, 120.0f, 1e-3f);
    EXPECT_NEAR(ahead.depth, 5.0f, 1e-4f);
    EXPECT_GT(worldToScreen(camera, kViewport, {1.0f, 0.0f, 5.0f})->pixel.x, 160.0f) << "+x is on the right";
    EXPECT_GT(worldToScreen(camera, kViewport, {0.0f, 1.0f, 5.0f})->pixel.y, 120.0f) << "+y is up";
}

TEST(CameraMath, PointsBehindOrBesideTheCameraHaveNoPixel) {
    const Camera camera;
    EXPECT_FALSE(worldToScreen(camera, kViewport, {0.0f, 0.0f, -1.0f}));
    // This point is level with the camera, at depth zero, where a perspective divide has no
    // answer, so it counts as not in front.
    EXPECT_FALSE(worldToScreen(camera, kViewport, {3.0f, 0.0f, 0.0f}));
    // A result doesn't mean the pixel lies within the viewport; code that needs that must compare
    // it with the bounds itself.
    EXPECT_TRUE(worldToScreen(camera, kViewport, {50.0f, 0.0f, 1.0f})) << "off-screen but in front";
}

TEST(CameraMath, CentreRayIsTheCameraForward) {
    const Camera camera = cameraAt({1.0f, 2.0f, 3.0f}, {30.0f, 45.0f, 0.0f});
    const Ray ray = screenToRay(camera, kViewport, kViewport * 0.5f);
    const glm::vec3 forward = camera.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(glm::dot(ray.direction, forward), 1.0f, 1e-5f);
    EXPECT_EQ(ray.origin, camera.position);
}

struct RoundTrip {
    glm::vec3 position;
    glm::vec3 euler;
    float fov;
    glm::vec3 point;
};

TEST(CameraMath, RayThroughAPointsPixelPassesThroughThePoint) {
    const RoundTrip cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 60, {0.5f, -0.3f, 4}},
        {{0, 5, -10}, {20, 0, 0}, 50, {2, 0, 0}},
        {{3, 1, 2}, {0, 90, 0}, 70, {10, 2, 3}},
        {{-4, 8, 6}, {45, 210, 0}, 40, {-6, 0, 2}},
        {{0, 1, 0}, {0, 0, 30}, 60, {1, 2, 5}},
        {{0, 0, 0}, {0, 0, 0}, 90, {-30, 20, 40}},
    };
    for (const RoundTrip& c : cases) {
        Camera camera = cameraAt(c.position, c.euler);
        camera.verticalFovDegrees = c.fov;
        const auto screen = worldToScreen(camera, kViewport, c.point);
        ASSERT_TRUE(screen) << "point must be in front";
        const Ray ray = screenToRay(camera, kViewport, screen->pixel);
        // The allowed miss grows with distance, because a small error in the pixel becomes a wider
        // one further out: 0.01 at 10 units.
        EXPECT_LT(distanceToRay(ray, c.point), 1e-3f * glm::length(c.point - c.position))
            << "camera at " << c.position.x << "," << c.position.y << "," << c.position.z;
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // Depth is measured along the camera's forward axis, not straight to the point. In the
        // last case the point {-30, 20, 40} has depth 40 although it is about 53.9 away.
        EXPECT_NEAR(screen->depth, glm::dot(c.point - c.position, camera.rotation * glm::vec3(0, 0, 1)), 1e-3f);
    }
}

} // namespace
} // namespace sw::render
