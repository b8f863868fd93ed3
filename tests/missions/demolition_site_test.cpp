// The demolition level's site as its file lays it out: the cutter works the old building from
// outside, and the worker who follows it keeps out from under its tracks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/anim/animation_assets.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/input/virtual_axes.h"
#include "platform/physics/physics_world.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

const std::filesystem::path kAssets = SW_ASSETS_DIR;

class DemolitionSite : public EngineTest {
protected:
    DemolitionSite() {
        AnimationAssets::get().setRoot(kAssets);
        VirtualAxes::get().clear();
        SceneLoad load = loadSceneText("objects:\n  - template: level_4_site\n    name: Site\n", "test.yaml", templates);
        EXPECT_NE(load.scene, nullptr) << load.report();
        world().replaceScene(std::move(load.scene));
        runFrames(1);
    }
    ~DemolitionSite() override { VirtualAxes::get().clear(); }
    Object& at(const char* path) { return *world().findPath(path); }

    TemplateLibrary templates{kAssets / "templates"};
    PhysicsWorld physics{engine};
};

TEST_F(DemolitionSite, TheCutterStopsShortOfTheBuildingAndTheWorkerStepsAside) {
    Object& chassis = at("/Site/ExcavatorCutter/Chassis");
    Object& worker = at("/Site/Worker");
    // Driven straight at the building for ten seconds, with the worker put in its way.
    worker.transform().setPosition({0.3f, 0, 3.2f});
    VirtualAxes::get().set("Drive", "test", 1);
    runFrames(500, Time::kPhysicsStep);
    // Its body is 4.4 m long; the footing's front is at z = 8.5.
    EXPECT_LT(chassis.transform().position().z + 2.2f, 7.6f) << "it stops a metre short of the footing";
    EXPECT_TRUE(worker.activeInHierarchy());
    const glm::vec3 beside = worker.transform().position() - chassis.transform().position();
    EXPECT_GT(std::abs(beside.x), 1.65f + 0.7f) << "he is clear of its tracks";
}

} // namespace
} // namespace sw::test
