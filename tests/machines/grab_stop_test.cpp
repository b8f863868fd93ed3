// The trailer truck's picker and crates against what is solid: paid out over the ground or over
// the truck's own deck they come to rest on it, never in it, and the ring under the picker lies on
// whatever it would come down on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <glm/geometric.hpp>

#include "machine_fixture.h"
#include "machines/grab_shape.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"

namespace sw::test {
namespace {

const std::filesystem::path kAssets = SW_ASSETS_DIR;

class ParkedTrailer : public MachineTest {
protected:
    // A new scene with the truck parked on the ground, its arm as it comes.
    void park() {
        load("  - name: Ground\n"
             "    components:\n"
             "      - {class: BoxCollider, center: [0, -0.5, 0], size: [60, 1, 60]}\n"
             "  - template: trailer_truck\n"
             "    name: Machine\n");
        findParts(*world().findPath("/Machine"));
        runFrames(1);
    }
    void load(const std::string& objects) {
        SceneLoad load = loadSceneText("objects:\n" + objects, "test.yaml", templates);
        EXPECT_NE(load.scene, nullptr) << load.report();
        world().replaceScene(std::move(load.scene));
    }
    void findParts(Object& machine) {
        // Parked, as the truck's stop leaves it.
        machine.findPath("Truck")->getComponent<RigidBody>()->freezeAll();
        picker = machine.findPath("Truck/Column/Body/Picker");
        ropeEnd = machine.findPath("Truck/Column/Body/Rope/End");
        marker = machine.findPath("GrabMarker");
    }
    using MachineTest::hold;
    void hold(const char* axis, float value, int steps) {
        MachineTest::hold(axis, value);
        this->steps(steps);
        MachineTest::hold(axis, 0);
    }
    float lowest() { return lowestPoint(*picker); }
    TemplateLibrary templates{kAssets / "templates"};
    PhysicsWorld physics{engine};
    Object* picker = nullptr;
    Object* ropeEnd = nullptr;
    Object* marker = nullptr;
};

TEST_F(ParkedTrailer, ThePickerAndItsCratesComeToRestOnTheGroundOrTheDeckNeverInIt) {
    // The deck's top: the bed's collider, 1.3 m up plus its centre and half its height.
    constexpr float kDeck = 1.3f + 0.2f + 0.45f;
    const struct {
        const char* what;
        bool crates;
        int raise, slewBack;   // steps of the arm up, and round toward the deck
        float surface;
    } table[] = {
        {"the picker over the ground", false, 0, 0, 0},
        {"the crates under it over the ground", true, 0, 0, 0},
        {"the picker swung round over the deck", false, 80, 180, kDeck},
        {"the crates over the deck", true, 80, 180, kDeck},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        park();
        picker->findChild("Loads")->setActive(row.crates);
        hold("TrailerVertical", 1, row.raise);
        hold("TrailerHorizontal", -1, row.slewBack);
        // Paid out for longer than the rope takes from its shortest to its longest.
        hold("RopeVertical", -1);
        float lowestSeen = 1e9f;
        for (int i = 0; i < 80; ++i) {
            steps(1);
            lowestSeen = std::min(lowestSeen, lowest());
        }
        hold("RopeVertical", 0);
        EXPECT_GE(lowestSeen, row.surface - 1e-3f) << "never into it";
        EXPECT_LT(lowest(), row.surface + 0.15f) << "down on it";
        // Pulled in again, it comes off freely.
        const float resting = lowest();
        hold("RopeVertical", 1, 10);
        EXPECT_GT(lowest(), resting + 0.3f);
    }
}

TEST_F(ParkedTrailer, TheRingLiesOnWhatThePickerWouldComeDownOn) {
    const struct {
        const char* what;
        int raise, slewBack;
        float surface;
    } table[] = {
        {"beside the truck: the ground", 0, 0, 0},
        {"swung round: the deck", 80, 180, 1.95f},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        park();
        hold("TrailerVertical", 1, row.raise);
        hold("TrailerHorizontal", -1, row.slewBack);
        steps(1);
        const glm::vec3 ring = marker->transform().position();
        const glm::vec3 end = ropeEnd->transform().position();
        EXPECT_NEAR(ring.y, row.surface + 0.03f, 1e-3f);
        EXPECT_NEAR(glm::distance(glm::vec2(ring.x, ring.z), glm::vec2(end.x, end.z)), 0, 1e-3f);
    }
}

TEST_F(ParkedTrailer, LoadsTakenUpWhereTheyMeetSomethingCanOnlyBeLiftedOut) {
    park();
    hold("RopeVertical", -1, 80);
    // The crates come on with the picker down on the ground: they are in it.
    picker->findChild("Loads")->setActive(true);
    ASSERT_LT(lowest(), 0);
    const Transform& arm = picker->parent()->transform();   // the arm's joint
    const float slew = arm.localEuler().y;
    hold("TrailerHorizontal", 1, 20);
    EXPECT_EQ(arm.localEuler().y, slew) << "not dragged through the ground";
    hold("RopeVertical", 1, 20);
    EXPECT_GT(lowest(), 0) << "lifted out";
    hold("TrailerHorizontal", 1, 20);
    EXPECT_NE(arm.localEuler().y, slew) << "and free again";
}

TEST_F(ParkedTrailer, ALiftDoesNotCarryThePickerIntoWhatIsBesideIt) {
    park();
    // Down on the ground just beside the back wheels, then swung toward them while the arm rises.
    hold("TrailerHorizontal", -1, 140);
    hold("RopeVertical", -1, 80);
    ASSERT_FALSE(grabWouldMeet(*picker, {0, 0, 0}));
    hold("TrailerVertical", 1);
    hold("TrailerHorizontal", -1);
    for (int i = 0; i < 40; ++i) {
        steps(1);
        ASSERT_FALSE(grabWouldMeet(*picker, {0, 0, 0})) << "step " << i;
    }
}

} // namespace
} // namespace sw::test
