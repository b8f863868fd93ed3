// Shapes of revolution about the y axis: cylinder, cone, sphere, capsule.
#include "platform/render/meshes/mesh_builder.h"
#include "platform/render/meshes/mesh_shapes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace sw::render::shapes {
namespace {

// Fewer than three columns around the axis would enclose no volume.
constexpr int kMinSegments = 3;

// Also used for directions: radius and y are then the outward and upward parts of a normal.
glm::vec3 aroundY(float angle, float radius, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Column 0 and column `segments` meet at the same place. The rings keep both, because the seam
// needs u = 0 on one side and u = 1 on the other.
float columnAngle(int column, int segments) {
    return glm::two_pi<float>() * static_cast<float>(column) / static_cast<float>(segments);
}

// A flat disc at height y facing up (+1) or down (-1).
void cap(MeshBuilder& builder, float radius, float y, float facing, int segments) {
    const glm::vec3 normal(0.0f, facing, 0.0f);
    // The disc has vertices of its own, since the side wall at the same edge needs normals that
    // point outwards.
    const auto centre = builder.vertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    // Read after the centre is added, so it is the index of the first rim vertex.
    const std::uint32_t ring = builder.vertexCount();
    for (int i = 0; i <= segments; ++i) {
        const float a = columnAngle(i, segments);
        builder.vertex(aroundY(a, radius, y), normal,
                       {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    // The rim has segments + 1 vertices, so the last triangle can use i + 1 without wrapping round
    // to 0.
    for (int i = 0; i < segments; ++i) {
        builder.triangle(centre, ring + static_cast<std::uint32_t>(i),
                         ring + static_cast<std::uint32_t>(i) + 1);
    }
}

// Latitude rings from the top pole down to the bottom pole. The upper half is lifted by `lift`
// and the lower half lowered by it, which turns a sphere into a capsule.
MeshData roundedColumn(float radius, float lift, int segments) {
    segments = std::max(segments, kMinSegments);
    // A quarter turn from pole to equator gets a quarter of the segments, which keeps cells
    // roughly square: 24 segments give 6 bands per half. Coarse shapes still get 2.
    const int ringsPerHalf = std::max(segments / 4, 2);
    const float totalHeight = 2.0f * (radius + lift);
    MeshBuilder builder;
    const std::uint32_t first = builder.vertexCount();
    int rows = 0;
    for (int half = 0; half < 2; ++half) {
        const float offset = half == 0 ? lift : -lift;
        for (int r = 0; r <= ringsPerHalf; ++r) {
            // In a capsule both halves write an equator row, one at +lift and one at -lift, and
            // the band between them is the straight wall. In a sphere the second row would lie on
            // the first and make a band of no height.
            if (half == 1 && r == 0 && lift == 0.0f) {
                continue; // a sphere needs its equator only once
            }
            // Steps run on through both halves, taking the latitude from +90 degrees at the top
            // pole through 0 to -90 at the bottom.
            const int step = half == 0 ? r : ringsPerHalf + r;
            const float latitude = glm::half_pi<float>() -
                                   glm::pi<float>() * static_cast<float>(step) / (2.0f * ringsPerHalf);
            for (int c = 0; c <= segments; ++c) {
                const float a = columnAngle(c, segments);
                const glm::vec3 normal = aroundY(a, std::cos(latitude), std::sin(latitude));
                const glm::vec3 position = normal * radius + glm::vec3(0.0f, offset, 0.0f);
                // v follows height, not distance along the surface. For radius 0.5 and height 2
                // the top pole has v = 1 and the upper equator row, at y = 0.5, has 0.75.
                const float v = totalHeight > 0.0f ? position.y / totalHeight + 0.5f : 0.5f;
                builder.vertex(position, normal, {static_cast<float>(c) / segments, v});
            }
            ++rows;
        }
    }
    // Rows are counted as they are written because a sphere has one fewer: with 24 segments it has
    // 13 rows, so 12 bands, and a capsule has 14.
    builder.grid(first, segments, rows - 1);
    return builder.take();
}

} // namespace

MeshData cylinder(float radius, float height, int segments) {
    segments = std::max(segments, kMinSegments);
    const float h = height * 0.5f;
    MeshBuilder builder;
    const std::uint32_t first = builder.vertexCount();
    for (float y : {-h, h}) {
        for (int i = 0; i <= segments; ++i) {
            const float a = columnAngle(i, segments);
            // The wall normals have no upward part, so the side shades as a smooth curve while the
            // caps stay flat.
            builder.vertex(aroundY(a, radius, y), aroundY(a, 1.0f, 0.0f),
                           {static_cast<float>(i) / segments, y > 0.0f ? 1.0f : 0.0f});
        }
    }
    builder.grid(first, segments, 1);
    cap(builder, radius, h, 1.0f, segments);
    cap(builder, radius, -h, -1.0f, segments);
    return builder.take();
}

MeshData cone(float radius, float height, int segments) {
    segments = std::max(segments, kMinSegments);
    const float h = height * 0.5f;
    MeshBuilder builder;
    const std::uint32_t first = builder.vertexCount();
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i <= segments; ++i) {
            const float a = columnAngle(i, segments);
            // The side runs inwards by radius while rising by height, so (height, radius) is at
            // right angles to it. Radius 0.5 and height 1 give about 0.89 outwards and 0.45 up.
            const glm::vec3 normal = glm::normalize(aroundY(a, height, radius));
            // The tip is repeated for each column, so every copy can carry the normal and u of its
            // own direction.
            const glm::vec3 position = row == 0 ? aroundY(a, radius, -h) : glm::vec3(0.0f, h, 0.0f);
            builder.vertex(position, normal, {static_cast<float>(i) / segments, static_cast<float>(row)});
        }
    }
    builder.grid(first, segments, 1);
    cap(builder, radius, -h, -1.0f, segments);
    return builder.take();
}

MeshData sphere(float radius, int segments) {
    return roundedColumn(radius, 0.0f, segments);
}

MeshData capsule(float radius, float height, int segments) {
    // The lift is half the length of the straight wall: radius 0.5 and height 2 give 0.5. A height
    // below two radii gives 0, and the result is a plain sphere.
    const float lift = std::max(height * 0.5f - radius, 0.0f);
    return roundedColumn(radius, lift, segments);
}

} // namespace sw::render::shapes
