// The machine templates carry what the missions look for: the tags on the right parts, with the
// colliders that make the triggers see them, and the controls under each machine's Controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "machine_fixture.h"
#include "platform/anim/animation_assets.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"

namespace sw::test {
namespace {

// Loads the real machine templates from the assets folder and checks their structure: which
// objects carry a tag, their colliders and rigid bodies, and whether the controls start hidden.
// Each test places a template in a fresh scene under the fixed name Machine, runs a frame, and
// then walks the object tree or looks up a child by name. Placing another machine replaces the
// scene, so references into the one before must not be used any more.
const std::filesystem::path kAssets = SW_ASSETS_DIR;

class MachineTemplates : public MachineTest {
protected:
    // The clip root is shared state, set here before a test places its first template.
    MachineTemplates() { AnimationAssets::get().setRoot(kAssets); }
    // The template placed alone in a scene, as a level places it.
    Object& place(const std::string& name) {
        SceneLoad load = loadSceneText("objects:\n  - template: " + name + "\n    name: Machine\n", "test.yaml", templates);
        // An ASSERT cannot stand here, because it returns without a value and this function
        // returns a reference. The load report goes into the failure message instead.
        EXPECT_NE(load.scene, nullptr) << load.report();
        world().replaceScene(std::move(load.scene));
        runFrames(1);
        return *world().findPath("/Machine");
    }
    // Visits a parent before its children. The root has depth 0 and its direct children depth 1,
    // which is what the depths in the table count.
    static void visit(Object& o, int depth, const std::function<void(Object&, int)>& f) {
        f(o, depth);
        for (std::size_t i = 0; i < o.childCount(); ++i) visit(o.child(i), depth + 1, f);
    }
    // Every object tagged `tag`, with its depth below the root.
    std::vector<std::pair<Object*, int>> tagged(Object& root, const std::string& tag) {
        std::vector<std::pair<Object*, int>> found;
        visit(root, 0, [&](Object& o, int depth) {
            if (o.tag == tag) found.emplace_back(&o, depth);
        });
        return found;
    }
    TemplateLibrary templates{kAssets / "templates"};
    PhysicsWorld physics{engine};
};

// What each stick's (and button's) arrows promise: held down, the part the stick works only ever goes down, and
// held up only up, all the way to the joints' limits (and past a boom's hand-over to its arm).
TEST_F(MachineTemplates, PushingAStickDownLowersWhatItWorksAndUpRaisesIt) {
    const struct {
        const char* machine;
        const char* axis;   // the vertical axis of one of its sticks
        const char* part;   // what that stick raises and lowers
        float up = 1;       // the value of the axis its up arrow gives
    } table[] = {
        {"excavator", "ExcvatorArm", "Chassis/Body/BoomMount/LBow/Arm/Hand"},
        {"excavator", "ExcvatorForeArm", "Chassis/Body/BoomMount/LBow/Arm/Hand"},
        {"excavator_cutter", "ExcvatorArm", "Chassis/Body/BoomMount/LBow/Arm/Cutter"},
        {"bulldozer", "BulldozerArm", "Chassis/Arm/Hand"},
        {"mobile_crane", "CraneLuff", "Carrier/Body/BoomMount/LBow/Arm2/Arm3/Tip"},
        {"mobile_cran", "CranBoom", "Truck/Body/Rod/Tip"},
        {"trailer_truck", "TrailerVertical", "Truck/Column/Body/Picker"},
        {"trailer_truck", "RopeVertical", "Truck/Column/Body/Picker"},
        {"robot_arm", "RobotUpDown", "Base/Hand"},
        // The mixer's chute: the pour button's arrow points down and gives +1.
        {"mixer_truck", "Mixture", "Truck/ChuteMount/MainArm/Arm/Trough", -1},
    };
    for (const auto& row : table) {
        Object& root = place(row.machine);
        Object& body = root.child(0);   // the machine's own frame: it may fall, there is no ground
        Object* part = root.findPath(row.part);
        ASSERT_NE(part, nullptr) << row.machine << " " << row.part;
        const auto height = [&] { return part->transform().position().y - body.transform().position().y; };
        // Up from where it stands, down from the top to the bottom and up again: wherever it
        // stands at first, the last two go the whole way.
        const float pushes[] = {1, -1, 1};
        for (int leg = 0; leg < 3; ++leg) {
            const float push = pushes[leg];
            SCOPED_TRACE(std::string(row.machine) + " " + row.axis + (push < 0 ? " down" : " up"));
            const float start = height();
            float furthest = start;   // the furthest it has gone the arrow's way
            float wrongWay = 0;       // and the most it has come back from there
            hold(row.axis, push * row.up);
            for (int step = 0; step < 600; ++step) {
                steps(1);
                furthest = push > 0 ? std::max(furthest, height()) : std::min(furthest, height());
                wrongWay = std::max(wrongWay, (furthest - height()) * push);
            }
            hold(row.axis, 0);
            if (leg > 0) {
                EXPECT_GT((height() - start) * push, 0.1f) << "it moves the way the arrow points";
            }
            EXPECT_LT(wrongWay, 0.02f) << "and never back the other way on the way there";
        }
    }
}

TEST_F(MachineTemplates, TheMissionsFindTheirTagsOnSolidParts) {
    const struct {
        const char* machine;
        const char* tag;
        int depth;          // below the machine's root; 0: anywhere
        bool ownsBody;      // the tagged object is the one with the machine's rigid body
    } table[] = {
        {"excavator", "Hand", 0, false},
        {"excavator", "Player", 1, true},
        {"excavator_cutter", "Player", 1, true},
        {"bulldozer", "Hand", 0, false},
        {"bulldozer", "Player", 1, true},
        // The truck's stop parks the tagged part's grandparent: the front bumper, on the cab, on the truck.
        {"trailer_truck", "Trailer", 3, false},
        {"trailer_truck", "Picker", 0, false},
        {"road_roller", "Roller", 0, false},
        {"mixer_truck", "Mixture", 1, true},
        {"mobile_crane", "MCrane", 1, true},
        {"robot_arm", "Brush", 0, false},
    };
    for (auto& row : table) {
        SCOPED_TRACE(std::string(row.machine) + " " + row.tag);
        Object& root = place(row.machine);
        const auto found = tagged(root, row.tag);
        ASSERT_EQ(found.size(), 1u) << "exactly one part carries the tag";
        Object& part = *found[0].first;
        if (row.depth) {
            EXPECT_EQ(found[0].second, row.depth);
        }
        EXPECT_EQ(part.getComponents<Collider>().size(), 1u) << "one collider on it, which the triggers meet";
        EXPECT_EQ(part.getComponent<RigidBody>() != nullptr, row.ownsBody);
    }
}

TEST_F(MachineTemplates, EveryMachinesControlsStartHiddenSoItsKeysRest) {
    for (const char* machine : {"excavator", "excavator_cutter", "bulldozer", "trailer_truck", "road_roller", "mixer_truck",
                                "mobile_crane", "mobile_cran", "robot_arm", "rocket_cart"}) {
        SCOPED_TRACE(machine);
        Object& root = place(machine);
        Object* controls = root.findChild("Controls");
        ASSERT_NE(controls, nullptr);
        // Looks at the object's own switch, so a hidden parent could not make this pass.
        EXPECT_FALSE(controls->activeSelf());
    }
}

TEST_F(MachineTemplates, TheScriptedCraneAnswersNoneOfThePlayersControls) {
    Object& root = place("scripted_crane");
    // Both axes stay held for all 20 steps, so a control that listened to the slewing axis would
    // have turned the body away from its exact rest rotation.
    hold("CraneSlew", 1);
    hold("Drive", 1);
    steps(20);
    Object* body = root.findPath("Crane/Carrier/Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->transform().localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(tagged(root, "MCrane").empty()) << "the arrow's mission is the player's crane's";
}

} // namespace
} // namespace sw::test
