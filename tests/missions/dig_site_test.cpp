// The digging level's site as its file lays it out: mud let go from the bucket held over the
// dump truck's bed comes to rest inside the bed, where the child can see it, not on top of the
// truck or beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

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
constexpr const char* kArm = "/Site/Excavator/Chassis/Body/BoomMount/LBow/Arm";

class DigSite : public EngineTest {
protected:
    DigSite() {
        AnimationAssets::get().setRoot(kAssets);
        VirtualAxes::get().clear();
    }
    void loadSite() {
        SceneLoad load = loadSceneText("objects:\n  - template: level_2_site\n    name: Site\n", "test.yaml", templates);
        ASSERT_NE(load.scene, nullptr) << load.report();
        world().replaceScene(std::move(load.scene));
        runFrames(1);
    }
    ~DigSite() override { VirtualAxes::get().clear(); }
    Object& at(const std::string& path) { return *world().findPath(path); }

    TemplateLibrary templates{kAssets / "templates"};
    PhysicsWorld physics{engine};
};

TEST_F(DigSite, MudTippedOverTheBedLandsInsideIt) {
    // The machine turned round to the truck with the boom high, as the hints show it, the arm
    // pulled in (the reach of a short dig) or let out (a long one), the bucket curled or not.
    struct Case {
        const char* name;
        float arm;
        float bucket;
    };
    for (const Case& c : {Case{"arm in, bucket curled", 10.5f, 40}, Case{"arm out, bucket level", 22, 0},
                          Case{"arm out, bucket curled", 22, 40}}) {
        SCOPED_TRACE(c.name);
        loadSite();
        at("/Site/Excavator/Chassis/Body").transform().setLocalEuler({0, 90, 0});
        at("/Site/Excavator/Chassis/Body/BoomMount/LBow").transform().setLocalEuler({0, 0, 18});
        at(kArm).transform().setLocalEuler({0, 0, c.arm});
        at(std::string(kArm) + "/Hand").transform().setLocalEuler({0, 0, c.bucket});
        Object& mud = at(std::string(kArm) + "/Hand/Mud");
        mud.setActive(true);
        runFrames(25, Time::kPhysicsStep);
        // The right stick held left: the bucket opens past level and lets the mud go.
        VirtualAxes::get().set("ExcvatorHand", "test", -1);
        runFrames(90, Time::kPhysicsStep);
        VirtualAxes::get().set("ExcvatorHand", "test", 0);
        runFrames(400, Time::kPhysicsStep);

        EXPECT_TRUE(at("/Site/Truck/DumpTruck/Truck/Tipper/Load").activeInHierarchy()) << "the bed took the bucketful";
        ASSERT_EQ(mud.transform().parent(), nullptr) << "the bucket let go of the mud";
        const glm::vec3 inBed = at("/Site/Truck/DumpTruck/Truck/Tipper").transform().inverseTransformPoint(mud.transform().position());
        // The bed's walls stand 1.2 m either side and its floor runs from z = -0.1 to 4.3, up
        // to the rim 1.5 m above the tipper; a full load's top is 1.55 m up.
        EXPECT_LT(std::abs(inBed.x), 1.1f) << "between the side walls";
        EXPECT_GT(inBed.z, 0.0f);
        EXPECT_LT(inBed.z, 4.2f) << "between the tail and the front wall";
        EXPECT_LT(inBed.y, 2.0f) << "resting on the load, below where a lid over the bed would hold it";
    }
}

} // namespace
} // namespace sw::test
