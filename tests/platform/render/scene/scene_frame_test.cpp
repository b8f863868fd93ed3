// What the camera would draw, gathered from the world without a GL context.
#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/lighting.h"
#include "platform/render/scene/mesh_renderer.h"
#include "platform/render/scene/scene_frame.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

class SceneFrame : public EngineTest {
protected:
    // Each call fills a brand-new frame, so a second collect() shows the world as it is now with
    // nothing left over from the first, while the mesh cache carries over between calls.
    render::RenderFrame collect() {
        render::RenderFrame frame;
        collectWorld(world(), meshes, frame);
        return frame;
    }
    // Held by the fixture rather than by collect(), because the mesh sharing check needs one cache
    // to see both collections of a test.
    render::MeshCache meshes;
};

TEST_F(SceneFrame, HighestActiveCameraDrawsAndCutSceneCamerasTakeOverByBeingShown) {
    Object& gameplay = world().create("GameplayCamera");
    gameplay.addComponent<Camera>().depth = 0;
    gameplay.transform().setPosition({0, 5, -10});
    Object& cutScene = world().create("CutSceneCamera");
    cutScene.addComponent<Camera>().depth = 1;
    cutScene.transform().setPosition({3, 2, 1});
    cutScene.setActive(false);

    // The cut scene camera has the higher depth, 1 against 0, but its object is inactive, so it
    // does not compete yet.
    EXPECT_EQ(collect().camera.position, glm::vec3(0, 5, -10));
    cutScene.setActive(true);
    EXPECT_EQ(collect().camera.position, glm::vec3(3, 2, 1));
    EXPECT_EQ(Camera::drawing(), cutScene.getComponent<Camera>());
    // Switching off just the component, with its object still active, is enough to hand the view
    // back to depth 0.
    cutScene.getComponent<Camera>()->setEnabled(false);
    EXPECT_EQ(collect().camera.position, glm::vec3(0, 5, -10));
}

TEST_F(SceneFrame, OnlyActiveEnabledRenderersAreDrawnWithTheirMaterialAndPose) {
    Object& crane = world().create("Crane");
    crane.transform().setPosition({10, 0, 0});
    Object& cabin = crane.addChild("Cabin");
    cabin.transform().setLocalPosition({0, 2, 0});
    auto& cabinRenderer = cabin.addComponent<MeshRenderer>();
    cabinRenderer.material.name = "cabin-red";
    Object& hidden = world().create("Hidden");
    hidden.addComponent<MeshRenderer>();
    hidden.setActive(false);
    auto& off = world().create("Off").addComponent<MeshRenderer>();
    off.setEnabled(false);

    const render::RenderFrame frame = collect();
    ASSERT_EQ(frame.meshes.size(), 1u);
    // Column 3 of a glm matrix is its translation: the parent's (10, 0, 0) plus the cabin's local
    // (0, 2, 0) gives (10, 2, 0), so the model matrix has to include the parent.
    EXPECT_EQ(glm::vec3(frame.meshes[0].model[3]), glm::vec3(10, 2, 0));
    // The renderer was given just a name; the frame must already hold the colour the library keeps
    // under it. The result of find() is dereferenced unchecked, so this name has to stay in the
    // library.
    EXPECT_EQ(frame.meshes[0].material.colour, MaterialLibrary::get().at(*MaterialLibrary::get().find("cabin-red")).colour);
    // The same shape is one shared mesh.
    world().create("Second").addComponent<MeshRenderer>().material.name = "cabin-red";
    const render::RenderFrame again = collect();
    ASSERT_EQ(again.meshes.size(), 2u);
    EXPECT_EQ(again.meshes[0].mesh, again.meshes[1].mesh);
    // Two renderers and two collections still leave one entry, since both use the default shape
    // and size.
    EXPECT_EQ(meshes.size(), 1u);
}

TEST_F(SceneFrame, SunShinesAlongItsObjectsForward) {
    Object& sun = world().create("Sun");
    sun.addComponent<SunLight>();
    sun.transform().setEuler({90, 0, 0});   // pointing straight down
    const glm::vec3 d = collect().sun.direction;
    // A quarter turn about x tips forward onto negative y. The tolerance absorbs the rounding of
    // sine and cosine in float.
    EXPECT_NEAR(d.y, -1.0f, 1e-5f);
}

TEST(MaterialField, UnknownNameIsAnErrorAndKnownNamesRoundTrip) {
    MaterialRef ref;
    std::string error;
    // The codec works on the field through its address and reports failure by returning false and
    // filling the error, which must quote the rejected name.
    EXPECT_FALSE(materialCodec().parse(&ref, "unobtainium", error));
    EXPECT_EQ(error, "there is no material named \"unobtainium\"");
    EXPECT_TRUE(materialCodec().parse(&ref, "glass", error));
    EXPECT_EQ(materialCodec().print(&ref), "glass");
    EXPECT_TRUE(ref.resolve().transparent);
}

} // namespace
} // namespace sw::test
