// The yard's scene file: each picture at the top shows the machine it picks. (Here, beside the
// other scene files' tests: the yard holds the missions' and the flow's behaviours too.)
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "flow_fixture.h"
#include "machines/yard_picker.h"
#include "platform/anim/animation_assets.h"
#include "platform/reflect/scene_files.h"
#include "platform/reflect/template_library.h"
#include "platform/ui/graphic.h"

namespace sw::test {
namespace {

const std::filesystem::path kAssets = SW_ASSETS_DIR;

// Loads the Yard from its scene and template files, then reads the picker's two lists in step.
// Entry i of machines and entry i of pictures must both match row i of the table, so the rows have
// to keep the scene's order.
TEST_F(FlowTest, EachYardPictureShowsTheMachineItPicks) {
    AnimationAssets::get().setRoot(kAssets);
    TemplateLibrary templates(kAssets / "templates");
    registerSceneFiles(engine.scenes(), templates, kAssets);
    ASSERT_TRUE(engine.loadSceneNow("Yard")) << (logLines().empty() ? "" : logLines().back());
    const YardPicker& picker = *world().findFirst<YardPicker>();
    const struct { const char* bay; const char* sprite; } table[] = {
        {"ExcavatorBay", "excavator"},     {"ExcavatorCutterBay", "cutter"},  {"BulldozerBay", "bulldozer"},
        {"MobileCraneBay", "mobile_crane"}, {"MobileCranBay", "truck_crane"}, {"TrailerTruckBay", "trailer_truck"},
        {"RoadRollerBay", "road_roller"},  {"MixerTruckBay", "mixer_truck"}, {"RobotArmBay", "robot_arm"},
        {"RocketCartBay", "rocket"},
    };
    // Both sizes are settled before the loop, because it indexes the two lists with the table's i
    // and a shorter list would be read past its end.
    ASSERT_EQ(picker.machines.size(), std::size(table));
    ASSERT_EQ(picker.pictures.size(), std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        const std::string machine = picker.machines[i]->path();
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test: the path must begin with "/ExcavatorBay/" in the first row, which puts the machine
        // below its bay.
        EXPECT_EQ(machine.rfind(std::string("/") + table[i].bay + "/", 0), 0u) << machine;
        const Object* icon = picker.pictures[i]->findPath("Icon");
        ASSERT_NE(icon, nullptr) << picker.pictures[i]->path();
        EXPECT_EQ(icon->getComponent<Image>()->sprite.name, table[i].sprite) << machine;
    }
}

} // namespace
} // namespace sw::test
