// The machine templates carry what the missions look for: the tags on the right parts, with the
// colliders that make the triggers see them, and the controls under each machine's Controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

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
        {"trailer_truck", "Trailer", 2, false},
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
        // Stops the test on a mismatch, since the next line reads the first entry.
        ASSERT_EQ(found.size(), 1u) << "exactly one part carries the tag";
        Object& part = *found[0].first;
        // The root itself has depth 0, so 0 is free to mean that the depth is not checked.
        if (row.depth) {
            EXPECT_EQ(found[0].second, row.depth);
        }
        EXPECT_EQ(part.getComponents<Collider>().size(), 1u) << "one collider on it, which the triggers meet";
        // This works both ways: a row with false fails if the tagged part has a rigid body of its
        // own.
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
