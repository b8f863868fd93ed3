/*
 * Checks how a list of mesh instances becomes the geometry of one frame. buildSceneGeometry drops
 * what the view can't show, picks a mesh detail, moves vertices into world space and fills the
 * ordered draw ranges and the shadow lists of a SceneGeometry. shadowSubjects works out the bounds
 * of what takes and what casts shadows. The tests share a fixture whose SceneGeometry is filled
 * afresh by each build, so a result must be read before the next call.
 */
#include "platform/render/passes/scene_geometry.h"

#include "platform/render/camera_math.h"
#include "platform/render/passes/shadow_fit.h"

#include <glm/geometric.hpp>
#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/vector_relational.hpp>
#include <gtest/gtest.h>

namespace sw::render {
namespace {

constexpr float kAspect = 4.0f / 3.0f;

// A camera at the origin looking along +z, 240 pixels high.
GeometryView viewFromOrigin() {
    const Camera camera;
    // The fourth value is how many pixels one unit covers at a distance of one unit. With a field
    // of view of 90 degrees, for example, the tangent is 1 and the value 120, so a unit-sized
    // thing 5 units away would cover 24 pixels. Without a shadow projection, the last value, no
    // shadow map is described to the build.
    GeometryView view{projectionMatrix(camera, kAspect) * viewMatrix(camera), camera.position,
                      {0.0f, 0.0f, 1.0f}, 240.0f / (2.0f * std::tan(glm::radians(camera.verticalFovDegrees) * 0.5f)),
                      std::nullopt};
    return view;
}

// Translation only, so the mesh keeps its own size and facing; tests that need a turn, a stretch
// or another material change the result afterwards.
MeshInstance at(MeshId mesh, glm::vec3 position, glm::vec4 colour = glm::vec4(1.0f)) {
    MeshInstance m;
    m.mesh = mesh;
    m.model = glm::translate(glm::mat4(1.0f), position);
    m.material.colour = colour;
    return m;
}

class SceneGeometryTest : public ::testing::Test {
protected:
    MeshCache meshes;
    SceneGeometry geometry;
    // Members are initialised in the order they are declared, so this must stay below the mesh
    // cache it asks for the box.
    MeshId box = meshes.get(MeshKey::box());
};

TEST_F(SceneGeometryTest, InstancesOutsideTheViewAreDropped) {
    // One ahead, one behind the camera and one far off to the side: only the first may be left.
    const std::vector<MeshInstance> instances{at(box, {0, 0, 5}), at(box, {0, 0, -5}), at(box, {50, 0, 5})};
    EXPECT_EQ(buildSceneGeometry(instances, meshes, viewFromOrigin(), geometry), 1u);
    EXPECT_EQ(geometry.vertices.size(), meshes.data(box).vertices.size());
    for (const SceneVertex& v : geometry.vertices) {
        // The box reaches half a unit from its centre, so its depths run from 4.5 to 5.5; the
        // extra 1e-5 is for rounding.
        EXPECT_NEAR(v.position.z, 5.0f, 0.5f + 1e-5f) << "vertices are in world space";
    }
}

TEST_F(SceneGeometryTest, DistantInstancesUseCoarserMeshes) {
    const MeshId sphere = meshes.get(MeshKey::sphere(0.5f, 24));
    SceneGeometry far;
    buildSceneGeometry({at(sphere, {0, 0, 2})}, meshes, viewFromOrigin(), geometry);
    buildSceneGeometry({at(sphere, {0, 0, 200})}, meshes, viewFromOrigin(), far);
    // The near sphere keeps every index of the cached mesh, which makes its count a fair base for
    // the comparison with the far one.
    EXPECT_EQ(geometry.indices.size(), meshes.data(sphere).indices.size());
    EXPECT_LT(far.indices.size(), geometry.indices.size() / 4);
}

TEST_F(SceneGeometryTest, LevelOfDetailFollowsProjectedSize) {
    // The level rises as the size shrinks. These values leave the exact limits open: the first
    // lies somewhere between 50 and 96, the second between 10 and 50.
    EXPECT_EQ(lodLevelFor(400.0f), 0);
    EXPECT_EQ(lodLevelFor(96.0f), 0);
    EXPECT_EQ(lodLevelFor(50.0f), 1);
    EXPECT_EQ(lodLevelFor(10.0f), 2);
}

// Whatever the matrix, each triangle must still face where its normals point.
TEST_F(SceneGeometryTest, StretchedAndMirroredInstancesKeepOutwardFacesAndNormals) {
    const glm::mat4 turned = glm::rotate(glm::translate(glm::mat4(1.0f), {0, 0, 8}), 0.5f, glm::vec3(0, 1, 0));
    // The signs decide the winding. The scale factors multiply to 2, -1 and 6, so only the second
    // model turns triangles inside out and needs their order reversed; in the third, two
    // mirrorings cancel out. A test for any negative factor would get that one wrong.
    const glm::mat4 models[] = {
        glm::scale(turned, {4.0f, 1.0f, 0.5f}),
        glm::scale(turned, {-1.0f, 1.0f, 1.0f}),
        glm::scale(turned, {-2.0f, -1.0f, 3.0f}),
    };
    // Uneven scaling tilts a normal off its face unless it is transformed by the inverse transpose
    // and brought back to unit length. That shows only on a face slanting across the scaled axes;
    // normals along the axes would come out right either way.
    const MeshId wedge = meshes.get(MeshKey::wedge());
    for (const glm::mat4& model : models) {
        MeshInstance m = at(wedge, {});
        m.model = model;
        buildSceneGeometry({m}, meshes, viewFromOrigin(), geometry);
        // With no indices the loop below would check nothing and the test would pass.
        ASSERT_FALSE(geometry.indices.empty());
        for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
            const SceneVertex& a = geometry.vertices[geometry.indices[i]];
            const SceneVertex& b = geometry.vertices[geometry.indices[i + 1]];
            const SceneVertex& c = geometry.vertices[geometry.indices[i + 2]];
            // The cross product follows the order of the corners, so it points outward only if the
            // winding is right, and the comparison with the stored normal covers both. A dot
            // product above 0.999 allows about 2.5 degrees between them.
            const glm::vec3 face = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
            EXPECT_GT(glm::dot(face, a.normal), 0.999f);
            EXPECT_NEAR(glm::length(a.normal), 1.0f, 1e-4f);
        }
    }
}

TEST_F(SceneGeometryTest, OpaqueGoesNearToFarAndTransparentFarToNear) {
    // Both kinds are listed out of order, so keeping the input order would fail. Near to far lets
    // the depth test reject hidden opaque pixels early; blending needs what lies behind to be
    // drawn first.
    std::vector<MeshInstance> instances{at(box, {0, 0, 20}, {1, 0, 0, 1}), at(box, {0, 0, 6}, {0, 1, 0, 1})};
    for (float z : {8.0f, 30.0f, 15.0f}) {
        MeshInstance glass = at(box, {0, 0, z}, {0, 0, 1, 0.5f});
        glass.material.transparent = true;
        instances.push_back(glass);
    }
    buildSceneGeometry(instances, meshes, viewFromOrigin(), geometry);
    ASSERT_EQ(geometry.opaque.size(), 1u) << "one texture, one range";
    ASSERT_EQ(geometry.transparent.size(), 1u);
    // Reads the depth of a triangle's first corner, which may be on any side of the box, hence the
    // tolerance of just over half a unit below.
    auto zOfTriangle = [&](std::uint32_t firstIndex) { return geometry.vertices[geometry.indices[firstIndex]].position.z; };
    // Stepping by this count from one box to the next relies on each box keeping all its indices,
    // even the one at depth 30.
    const std::uint32_t perBox = static_cast<std::uint32_t>(meshes.data(box).indices.size());
    EXPECT_NEAR(zOfTriangle(geometry.opaque[0].firstIndex), 6.0f, 0.51f);
    EXPECT_NEAR(zOfTriangle(geometry.opaque[0].firstIndex + perBox), 20.0f, 0.51f);
    const std::uint32_t t = geometry.transparent[0].firstIndex;
    EXPECT_NEAR(zOfTriangle(t), 30.0f, 0.51f);
    EXPECT_NEAR(zOfTriangle(t + perBox), 15.0f, 0.51f);
    EXPECT_NEAR(zOfTriangle(t + 2 * perBox), 8.0f, 0.51f);
}

TEST_F(SceneGeometryTest, RangesSplitWhereTheTextureChanges) {
    std::vector<MeshInstance> instances{at(box, {0, 0, 5}), at(box, {1, 0, 5}), at(box, {-1, 0, 5})};
    // The odd one sits between two that share a texture, so they can end up in one range only if
    // the build groups instances by texture.
    instances[1].material.texture = 7;
    buildSceneGeometry(instances, meshes, viewFromOrigin(), geometry);
    ASSERT_EQ(geometry.opaque.size(), 2u);
    EXPECT_EQ(geometry.opaque[0].texture, kNoTexture);
    // Two boxes of 36 indices each: 6 sides, 2 triangles a side, 3 corners a triangle. The
    // textured box then starts at index 72.
    EXPECT_EQ(geometry.opaque[0].indexCount, 72u);
    EXPECT_EQ(geometry.opaque[1].texture, 7u);
    EXPECT_EQ(geometry.opaque[1].firstIndex, 72u);
}

TEST_F(SceneGeometryTest, OnlyOpaqueCastersWhoseShadowCanShowGoIntoTheShadowMap) {
    Camera camera;
    GeometryView view = viewFromOrigin();
    // Light travels down and slightly forward. From the box at (0, 3, 0.5) it drops 3 units while
    // moving 0.6 ahead, so the shadow crosses the camera's axis at z = 1.1. From the box at z =
    // -20 it must drop 100 units to get level with the camera, far below anything in view.
    const glm::vec3 sun = glm::normalize(glm::vec3(0.0f, -1.0f, 0.2f));
    const ShadowProjection fit = *ShadowFitKeeper().fit(camera, kAspect, sun, 40.0f, 1024, std::nullopt);
    // Shadows end at the shadow distance, so the view that receives them is cut at the same 40
    // units the map was fitted to.
    Camera receivers = camera;
    receivers.farPlane = 40.0f;
    view.shadow = GeometryView::Shadow{fit.lightViewProjection, fit.texelWorldSize,
                                       projectionMatrix(receivers, kAspect) * viewMatrix(camera), sun, fit.depth};

    MeshInstance nonCaster = at(box, {1, 0, 10});
    nonCaster.castsShadow = false;
    MeshInstance glass = at(box, {-1, 0, 10});
    glass.material.transparent = true;
    // Beside the camera, out of view, yet its shadow falls ahead into it.
    const MeshInstance besideTheView = at(box, {0, 3, 0.5f});
    // Far behind the camera: nothing of its shadow reaches the view.
    const MeshInstance behind = at(box, {0, 0, -20});
    const std::vector<MeshInstance> instances{at(box, {0, 0, 10}), nonCaster, glass, besideTheView, behind};

    // With no word on what moved, every caster counts as moving.
    buildSceneGeometry(instances, meshes, view, geometry);
    // The two are the box ahead and the one beside the view. The non-caster, the transparent box
    // and the one far behind add nothing.
    EXPECT_EQ(geometry.movingShadowIndices.size(), 2 * meshes.data(box).indices.size());
    EXPECT_EQ(geometry.movingShadowVertices.size(), 2 * meshes.data(box).vertices.size());
    EXPECT_TRUE(geometry.shadowIndices.empty());

    // Those that stand still go to the still list, whatever the camera sees of their shadows (the
    // list stays the same while the camera moves); the rest to the moving one.
    const std::vector<std::uint8_t> moving{0, 0, 0, 1, 1};
    // Only a pointer is stored, so the flags must outlive the build. They go by position in the
    // instance list: the box ahead is still, the one beside the view and the one far behind moved.
    view.shadow->moving = &moving;
    buildSceneGeometry(instances, meshes, view, geometry);
    EXPECT_EQ(geometry.shadowIndices.size(), meshes.data(box).indices.size());
    // Two casters are flagged as moving but one box is listed: unlike still ones, moving casters
    // are left out when their shadow can't reach the view.
    EXPECT_EQ(geometry.movingShadowIndices.size(), meshes.data(box).indices.size());
    EXPECT_EQ(geometry.movingShadowVertices.front(), glm::vec3(instances[3].model * glm::vec4(meshes.data(box).vertices.front().position, 1.0f)))
        << "the one beside the view moved";
}

TEST_F(SceneGeometryTest, TheShadowsSubjectsAreWhatTheCameraSeesAndWhatCasts) {
    const MeshId plane = meshes.get(MeshKey::plane(40.0f, 40.0f));
    const glm::mat4 toSun = sunView({0.3f, -1.0f, 0.2f});
    const GeometryView view = viewFromOrigin();
    // Each instance here tests one rule. The transparent box at height 8 and the far one at 30
    // would raise the receivers' top, and the unlit one at -5 would lower their bottom, if they
    // were counted.
    MeshInstance ground = at(plane, {0, -1, 10});
    MeshInstance raised = at(plane, {0, -0.9f, 10}); // a site laid on the ground
    MeshInstance deck = at(plane, {0, 2, 10});       // a floor high enough to shade what is under it
    MeshInstance ghost = at(box, {0, 8, 10});
    ghost.material.transparent = true;
    MeshInstance unlit = at(box, {0, -5, 10});
    unlit.material.lit = false;
    unlit.castsShadow = false;
    const MeshInstance behind = at(box, {0, 30, -50}); // casts, out of view
    const std::vector<MeshInstance> instances{ground, raised, deck, ghost, unlit, at(box, {0, 4, 10}), behind};

    const ShadowSubjects subjects = shadowSubjects(instances, meshes, view.viewProjection, toSun);
    ASSERT_TRUE(subjects.receivers);
    // A flat plane counts with its real height. A sphere around a 40 by 40 plane has a radius of
    // about 28.3 and would put the lowest receiver near -29. The box, by contrast, counts with its
    // bounding sphere, as the next check shows.
    EXPECT_FLOAT_EQ(subjects.receivers->lowest, -1.0f) << "the ground stands at its own height";
    EXPECT_NEAR(subjects.receivers->highest, 4.0f + meshes.bounds(box).radius, 1e-4f);
    ASSERT_TRUE(subjects.casters);
    const auto inCasters = [&](glm::vec3 world) { // seen along the light, within the casters' outline
        const glm::vec3 p(toSun * glm::vec4(world, 1.0f));
        return glm::all(glm::greaterThanEqual(p, subjects.casters->min - 1e-3f)) &&
               glm::all(glm::lessThanEqual(p, subjects.casters->max + 1e-3f));
    };
    EXPECT_TRUE(inCasters({0, 30, -50})) << "what casts counts wherever it is";
    // The deck is centred on (0, 2, 10) and reaches 20 units each way, so its corner is at (20, 2,
    // 30); this point lies just inside.
    EXPECT_TRUE(inCasters({19.9f, 2, 29.9f})) << "the deck's far corner";

    // Without the deck and the far box, the floors at the bottom, the non-caster and the
    // transparent box cast nothing: the one box is all.
    const std::vector<MeshInstance> low{ground, raised, ghost, unlit, at(box, {0, 4, 10})};
    const ShadowSubjects lowSubjects = shadowSubjects(low, meshes, view.viewProjection, toSun);
    ASSERT_TRUE(lowSubjects.casters);
    // A bounding sphere looks the same from every direction, so along the light the outline is
    // simply the turned centre plus and minus the radius on each axis.
    const glm::vec3 boxCentre(toSun * glm::vec4(0, 4, 10, 1));
    const float r = meshes.bounds(box).radius;
    EXPECT_TRUE(glm::all(glm::epsilonEqual(lowSubjects.casters->min, boxCentre - r, 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(lowSubjects.casters->max, boxCentre + r, 1e-4f)));
}

TEST_F(SceneGeometryTest, FlatFloorsGoLastToTheGroundShaderAndNothingElseDoes) {
    const MeshId plane = meshes.get(MeshKey::plane(4.0f, 4.0f));
    MeshInstance floor = at(plane, {0, -1, 5});
    // Mirroring along x reverses the winding but leaves the plane facing up, so it must still
    // count as a floor.
    MeshInstance mirroredFloor = floor;
    mirroredFloor.model = glm::scale(mirroredFloor.model, {-1.0f, 1.0f, 1.0f});
    MeshInstance wall = floor;
    // Turning by -90 degrees about x takes the upward normal to -z, towards the camera; the 180
    // degrees below take it straight down.
    wall.model = glm::rotate(wall.model, glm::radians(-90.0f), {1.0f, 0.0f, 0.0f});
    MeshInstance ceiling = floor;
    ceiling.model = glm::rotate(ceiling.model, glm::radians(180.0f), {1.0f, 0.0f, 0.0f});
    MeshInstance unlit = floor;
    unlit.material.lit = false;
    struct Case {
        const char* what;
        MeshInstance instance;
        bool flatGround;
    };
    const Case cases[] = {
        {"a floor", floor, true},
        {"a mirrored floor", mirroredFloor, true},
        {"a box", at(box, {0, 0, 5}), false},
        {"a plane stood up as a wall", wall, false},
        {"a plane facing down", ceiling, false},
        {"an unlit floor", unlit, false},
    };
    for (const Case& c : cases) {
        buildSceneGeometry({c.instance}, meshes, viewFromOrigin(), geometry);
        ASSERT_EQ(geometry.opaque.size(), 1u) << c.what;
        EXPECT_EQ(geometry.opaque[0].flatGround, c.flatGround) << c.what;
    }

    // A floor nearer than a box still comes after it, in a range of its own.
    buildSceneGeometry({floor, at(box, {0, 0, 9})}, meshes, viewFromOrigin(), geometry);
    // Neither instance has a texture, so it is the ground flag alone that splits the range, and it
    // outweighs the near-to-far order: the floor is at depth 5, the box at 9.
    ASSERT_EQ(geometry.opaque.size(), 2u);
    EXPECT_FALSE(geometry.opaque[0].flatGround);
    EXPECT_TRUE(geometry.opaque[1].flatGround);
}

} // namespace
} // namespace sw::render
