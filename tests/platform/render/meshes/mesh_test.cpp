/*
 * Builds a table of shapes and judges each mesh by its geometry: extent, unit normals, winding and
 * enclosed volume, compared with figures from the usual formulas. The cache tests cover the layer
 * above, where a MeshKey leads to a stable MeshId and lod leads from one id to that of a coarser
 * mesh. Coarser meshes live in the same cache, so they share ids with meshes asked for directly by
 * key.
 */
#include "platform/render/meshes/mesh_cache.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

namespace sw::render {
namespace {

struct ShapeCase {
    std::string name;
    MeshKey key;
    glm::vec3 extent;     // full size of the bounding box
    float volume;         // enclosed volume; 0 for open shapes
    float volumeTolerance; // relative: tessellated round shapes fall a little short
};

const float kPi = glm::pi<float>();

// Core box, slabs on the faces, quarter cylinders on the edges, eighth spheres at the corners.
float roundedBoxVolume(glm::vec3 size, float r) {
    // The radius may be at most half the shortest side, or the core turns negative. For {2, 1, 1}
    // and r = 0.2 the core is {1.6, 0.6, 0.6}, and the sum is 0.576 + 0.912 + 0.352 + 0.034, about
    // 1.873, a little under the plain box's 2.
    const glm::vec3 core = size - glm::vec3(2.0f * r);
    return core.x * core.y * core.z + 2.0f * r * (core.x * core.y + core.y * core.z + core.x * core.z) +
           kPi * r * r * (core.x + core.y + core.z) + 4.0f / 3.0f * kPi * r * r * r;
}

std::vector<ShapeCase> shapeCases() {
    return {
        {"box", MeshKey::box({2, 1, 3}), {2, 1, 3}, 6.0f, 1e-4f},
        {"rounded box", MeshKey::roundedBox({2, 1, 1}, 0.2f, 3), {2, 1, 1}, roundedBoxVolume({2, 1, 1}, 0.2f), 0.01f},
        {"cylinder", MeshKey::cylinder(0.5f, 2.0f, 32), {1, 2, 1}, kPi * 0.25f * 2.0f, 0.02f},
        {"cone", MeshKey::cone(1.0f, 3.0f, 32), {2, 3, 2}, kPi * 3.0f / 3.0f, 0.02f},
        {"sphere", MeshKey::sphere(1.0f, 32), {2, 2, 2}, 4.0f / 3.0f * kPi, 0.03f},
        {"capsule", MeshKey::capsule(0.5f, 3.0f, 32), {1, 3, 1}, kPi * 0.25f * 2.0f + 4.0f / 3.0f * kPi * 0.125f, 0.03f},
        {"plane", MeshKey::plane(4, 2), {4, 0, 2}, 0.0f, 0.0f},
        {"wedge", MeshKey::wedge({2, 1, 4}), {2, 1, 4}, 4.0f, 1e-4f},
    };
}

TEST(MeshShapes, EveryShapeIsWellFormedAndFacesOutward) {
    for (const ShapeCase& c : shapeCases()) {
        SCOPED_TRACE(c.name);
        const MeshData mesh = buildMesh(c.key);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        // The corners start inside out, so the first vertex replaces both of them.
        glm::vec3 low(1e9f);
        glm::vec3 high(-1e9f);
        for (const Vertex& v : mesh.vertices) {
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
        }
        EXPECT_LT(glm::length(high - low - c.extent), 1e-3f);
        EXPECT_LT(glm::length(high + low), 1e-3f) << "centred on the origin";

        float volume = 0.0f;
        int wrongWay = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            ASSERT_LT(mesh.indices[i], mesh.vertices.size());
            ASSERT_LT(mesh.indices[i + 1], mesh.vertices.size());
            ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
            const Vertex& a = mesh.vertices[mesh.indices[i]];
            const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
            const Vertex& d = mesh.vertices[mesh.indices[i + 2]];
            const glm::vec3 facing = glm::cross(b.position - a.position, d.position - a.position);
            // Slivers with almost no area have no usable direction and are passed over. The three
            // normals are summed because on a round shape each one leans away from the flat
            // triangle's own direction.
            if (glm::length(facing) > 1e-7f && glm::dot(facing, a.normal + b.normal + d.normal) <= 0.0f) {
                ++wrongWay;
            }
            // Each triangle forms a tetrahedron with the origin, and this is its signed volume.
            // Over a closed surface the parts outside the shape cancel, leaving the enclosed
            // volume. A triangle wound the wrong way subtracts its share instead of adding it.
            volume += glm::dot(a.position, glm::cross(b.position, d.position)) / 6.0f;
        }
        EXPECT_EQ(wrongWay, 0);
        // Positive and right only if the surface is closed and every triangle faces out.
        if (c.volume > 0.0f) {
            // The tolerance is relative: the unit sphere's 4.19 may be off by about 0.126. Open
            // shapes carry a volume of 0 and skip this check.
            EXPECT_NEAR(volume, c.volume, c.volume * c.volumeTolerance);
        }
    }
}

TEST(MeshShapes, RoundedBoxWithoutSegmentsOrRadiusIsAPlainBox) {
    // Twelve triangles are six faces of two each. Either a zero segment count or a zero radius is
    // enough by itself to get them.
    EXPECT_EQ(buildMesh(MeshKey::roundedBox({1, 1, 1}, 0.2f, 0)).triangleCount(), 12u);
    EXPECT_EQ(buildMesh(MeshKey::roundedBox({1, 1, 1}, 0.0f, 3)).triangleCount(), 12u);
}

TEST(MeshCache, SameShapeSameIdDifferentShapeNewId) {
    MeshCache cache;
    const MeshId box = cache.get(MeshKey::box());
    EXPECT_NE(box, kNoMesh);
    EXPECT_EQ(cache.get(MeshKey::box()), box);
    EXPECT_NE(cache.get(MeshKey::box({1, 2, 1})), box);
    // The segment count is part of the key, so equal radii still give two meshes. With the two
    // boxes that makes the four counted below; the repeated lookup of the first box added none.
    EXPECT_NE(cache.get(MeshKey::sphere(0.5f, 16)), cache.get(MeshKey::sphere(0.5f, 24)));
    EXPECT_EQ(cache.size(), 4u);
    EXPECT_FALSE(cache.contains(kNoMesh));
    EXPECT_FALSE(cache.contains(99));
}

TEST(MeshCache, BoundsHoldEveryVertex) {
    MeshCache cache;
    const MeshId box = cache.get(MeshKey::box({2, 2, 2}));
    // A cube of side 2 has its corners at distance sqrt(1 + 1 + 1) from the centre, so a smaller
    // radius would leave them outside the bounds.
    EXPECT_NEAR(cache.bounds(box).radius, std::sqrt(3.0f), 1e-4f);
    EXPECT_LT(glm::length(cache.bounds(box).centre), 1e-5f);
}

TEST(MeshCache, CoarserLevelsHaveFewerTrianglesAndStopAtAFloor) {
    MeshCache cache;
    const MeshId sphere = cache.get(MeshKey::sphere(0.5f, 24));
    EXPECT_EQ(cache.lod(sphere, 0), sphere);
    const MeshId medium = cache.lod(sphere, 1);
    const MeshId coarse = cache.lod(sphere, 2);
    EXPECT_LT(cache.data(medium).triangleCount(), cache.data(sphere).triangleCount());
    EXPECT_LT(cache.data(coarse).triangleCount(), cache.data(medium).triangleCount());
    // Level 2 of a 24-segment sphere is the 6-segment one. Asking for that key directly gives the
    // same id, so the cache doesn't hold the mesh twice.
    EXPECT_EQ(coarse, cache.get(MeshKey::sphere(0.5f, 6)));
    EXPECT_EQ(cache.lod(cache.get(MeshKey::sphere(0.5f, 6)), 2), coarse) << "never below six segments";

    const MeshId box = cache.get(MeshKey::box());
    // A plain box has no segments to give up, so even level 2 is the box itself.
    EXPECT_EQ(cache.lod(box, 2), box);
    const MeshId rounded = cache.get(MeshKey::roundedBox({1, 1, 1}, 0.1f, 2));
    EXPECT_EQ(cache.data(cache.lod(rounded, 2)).triangleCount(), 12u) << "small rounded boxes become boxes";
}

} // namespace
} // namespace sw::render
