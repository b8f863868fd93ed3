/*
 * Builds a view volume from a camera's combined matrix and tests spheres against it, both at rest
 * and swept along a direction for a given length. The radius counts as well as the centre, so a
 * sphere that only partly reaches in still overlaps.
 */
#include "platform/render/passes/view_volume.h"

#include "platform/render/camera_math.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace sw::render {
namespace {

TEST(ViewVolume, SpheresInsideStraddlingAndOutside) {
    Camera camera; // origin, looking along +z, 60 degrees, near 0.1, far 500
    const ViewVolume volume(projectionMatrix(camera, 1.0f) * viewMatrix(camera));
    EXPECT_TRUE(volume.overlapsSphere({0, 0, 10}, 0.1f));
    EXPECT_TRUE(volume.overlapsSphere({0, 0, -0.5f}, 1.0f)) << "reaches past the near plane";
    EXPECT_FALSE(volume.overlapsSphere({0, 0, -2}, 1.0f));
    EXPECT_FALSE(volume.overlapsSphere({20, 0, 10}, 1.0f));
    // The side plane slants, so the gap to it is (6.5 - 5.77) * cos 30, about 0.63, which is less
    // than the radius. For the sphere at x = 20 it is about 12.3.
    EXPECT_TRUE(volume.overlapsSphere({6.5f, 0, 10}, 1.0f)) << "the edge at x = 5.77 is within reach";
    EXPECT_FALSE(volume.overlapsSphere({0, 0, 520}, 10.0f)) << "beyond the far plane";
}

TEST(ViewVolume, SweptSphereCountsWhereverItsPathEnters) {
    Camera camera;
    const ViewVolume volume(projectionMatrix(camera, 1.0f) * viewMatrix(camera));
    const glm::vec3 down(0.0f, -1.0f, 0.0f);
    // At depth 10 the view's upper edge is at y = 5.77, so the sphere has to fall about 14 units
    // to enter.
    EXPECT_TRUE(volume.overlapsSweptSphere({0, 20, 10}, 0.5f, down, 30.0f)) << "falls into the view";
    EXPECT_FALSE(volume.overlapsSweptSphere({0, 20, 10}, 0.5f, down, 5.0f)) << "stops short";
    EXPECT_FALSE(volume.overlapsSweptSphere({0, 20, 10}, 0.5f, -down, 30.0f)) << "moves away";
    EXPECT_TRUE(volume.overlapsSweptSphere({0, 0, 10}, 0.5f, down, 0.0f)) << "already inside";
}

} // namespace
} // namespace sw::render
