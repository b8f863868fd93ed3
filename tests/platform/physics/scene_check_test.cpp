// Physics data that a level author can get wrong is an error of the scene file, with its place.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"

namespace sw::test {
namespace {

class SceneChecks : public PhysicsTest {
protected:
    std::vector<std::string> errors(const std::string& components) {
        const std::string text = "objects:\n  - name: Crate\n    components:\n" + components;
        TemplateLibrary templates("no-templates-here");
        SceneLoad load = loadSceneText(text, "level.yaml", templates);
        std::vector<std::string> out;
        for (const LoadError& e : load.errors) out.push_back(e.text());
        return out;
    }
};

TEST_F(SceneChecks, PhysicsValuesThatCannotBeAreErrorsWithTheirPlace) {
    // Each expected text is a part of a message. Those that start with "level.yaml" check line and
    // column too; those that start with "/Crate" check just the object, the field and the wording.
    const std::pair<const char*, const char*> cases[] = {
        {"      - class: RigidBody\n        mass: -2\n",
         "level.yaml:5:15: /Crate: RigidBody.mass: must be above 0, found -2"},
        {"      - class: MeshCollider\n        convex: false\n",
         "/Crate: MeshCollider.points: a mesh collider needs points, or a shape"},
        {"      - class: MeshCollider\n        convex: false\n        points: [[0, 0, 0], [1, 0, 0]]\n",
         "level.yaml:6:17: /Crate: MeshCollider.points: a static mesh needs three points per triangle, found 2"},
        {"      - class: MeshCollider\n        points: [[0, 0, 0], [1, 0, 0], [0, 1, 0]]\n",
         "/Crate: MeshCollider.points: a convex mesh needs at least 4 points, found 3"},
        {"      - class: BoxCollider\n        size: [1, -1, 1]\n",
         "level.yaml:5:15: /Crate: BoxCollider.size: must not be negative, found [1, -1, 1]"},
        {"      - class: SphereCollider\n        radius: 0\n        friction: -1\n",
         "/Crate: SphereCollider.radius: must be above 0, found 0"},
        {"      - class: SphereCollider\n        friction: -1\n", "/Crate: SphereCollider.friction: must not be negative, found -1"},
        {"      - class: PhysicsSettings\n        ignoredLayerPairs: [\"8 9\", \"8 40\"]\n",
         "/Crate: PhysicsSettings.ignoredLayerPairs: expected two layer numbers from 0 to 31, as \"8 9\", found \"8 40\""},
        {"      - class: VehicleController\n", "/Crate: VehicleController.drive: a vehicle needs a RigidBody on its object"},
        {"      - class: RigidBody\n      - class: VehicleController\n",
         "/Crate: VehicleController.wheels: a vehicle on wheels needs wheels"},
        {"      - class: PathMover\n", "/Crate: PathMover.waypoints: a path mover needs at least one waypoint"},
        {"      - class: BoxCollider\n    layer: 40\n",
         "/Crate: BoxCollider.layer: the object's layer 40 is not from 0 to 31, so it would meet nothing"},
        {"      - class: CharacterController\n        radius: 1\n        height: 1.5\n",
         "/Crate: CharacterController.height: must be at least twice the radius, found 1.5"},
    };
    for (const auto& [components, expected] : cases) {
        const std::vector<std::string> found = errors(components);
        bool seen = false;
        // A match in any of the messages is enough, so a case may give further errors. The sphere
        // with radius 0 and friction -1 breaks two rules, and the case looks for the radius; the
        // friction has a case of its own after it.
        for (const std::string& e : found) seen = seen || e.find(expected) != std::string::npos;
        EXPECT_TRUE(seen) << "expected " << expected << "\nin:\n" << ::testing::PrintToString(found);
    }
}

// The counterpart of the cases above, with values close to the refused ones: a mesh collider that
// is not convex has a shape in place of points, and a layer may be paired with itself, as in "9
// 9". Here the list must be wholly empty, so one stray message from any of the four components
// fails it.
TEST_F(SceneChecks, SoundPhysicsDataHasNoErrors) {
    EXPECT_TRUE(errors("      - class: RigidBody\n        mass: 1200\n        constraints: [FreezeRotationX, FreezeRotationZ]\n"
                       "      - class: BoxCollider\n        size: [2, 1, 4]\n        isTrigger: true\n"
                       "      - class: MeshCollider\n        convex: false\n        shape: Wedge\n"
                       "      - class: PhysicsSettings\n        ignoredLayerPairs: [\"8 9\", \"9 9\"]\n")
                    .empty());
}

} // namespace
} // namespace sw::test
