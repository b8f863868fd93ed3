// What a behaviour needs of the objects it works on is checked when its scene is read: a load
// without its highlight, a truck without its path mover, a painted wall without its camera is an
// error of the scene file with its place, never a crash in the middle of a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Builds small scene files as YAML text, loads them and looks at the errors the loader reports.
// The constants hold fragments that the tests join, some of them left open so that a test can add
// fields before closing them. One test breaks a single requirement per row and looks for its
// message, and the other joins fragments with everything they need and expects no errors. The text
// is sensitive to indentation and line breaks, since it is parsed as YAML and one expected message
// names a line and column.
class SceneRequirements : public EngineTest {
protected:
    // The errors of a small level, or nothing: `objects` are the entries under objects:, beside a plain
    // object /A for the references that don't matter.
    std::string report(const std::string& objects) {
        const std::string text = "objects:\n  - name: A\n" + objects;
        TemplateLibrary templates("no-templates-here");
        const SceneLoad load = loadSceneText(text, "level.yaml", templates);
        // An empty string means the scene loaded without errors, which the test of the good level
        // relies on.
        return load.errors.empty() ? "" : load.report();
    }
};

// Left open inside the braces: whoever uses it appends further fields if wanted and then has to
// close with "}]" and a line break.
constexpr const char* kHook = "  - name: Hook\n    components: [{class: AttachOnCollision_QR2, tagToAttach: Load, Arrow: /A, Arrow2: /A";
// Also left open. It leaves out projector and pos, which belong together: naming a projector
// without pos is an error.
constexpr const char* kCrane = "  - name: Crane\n    components: [{class: CraneControl_QR2, craneRotationObject: /A, trollyObject: /A, "
                               "trollyInStop: /A, trollyOutStop: /A";
// Complete as it stands, with the collider a cell needs, so what it can still lack is the camera.
// ShowPaint is listed before that collider and the good level still loads, so the order in the
// list does not matter.
constexpr const char* kCell = "  - name: Cell\n    components: [{class: ShowPaint}, {class: BoxCollider, isTrigger: true}]\n";
// A component without the object around it. All three markers point at the same object, so a row
// has to define just one /Marker and one /Box.
constexpr const char* kMarkers = "{class: AddMaterial, OldMaterial: /A, MaterialBuldozer: /A, other1: /Marker, other2: /Marker, "
                                 "other3: /Marker, redBox: /Box}";
// Here the four othermy fields point at /Marker, and the rest make do with the plain /A.
constexpr const char* kFinale = "{class: DropMaterail2, Buldozer: /A, other1: /A, other2: /A, other3: /A, other4: /A, "
                                "othermy1: /Marker, othermy2: /Marker, othermy3: /Marker, othermy4: /Marker, Rig: /A, "
                                "Cam: /A, pos: /A, RedBox: /A, finalmovie: /A, fade: /A, fadeIn: /A, fadeOut: /A, path: /A, "
                                "Controls: /A, Credits: /A}";

TEST_F(SceneRequirements, WhatABehaviourNeedsOfOtherObjectsIsAnErrorWithItsPlace) {
    // A box and a marker that meet the requirements. Rows that test one of them write their own
    // faulty version in its place, so the fault under test is the one that remains.
    const std::string box = "  - name: Box\n    components: [{class: BoxCollider}]\n";
    const std::string marker = "  - name: Marker\n    components: [{class: BoxCollider}]\n    children: [{name: Cube}]\n";
    const struct {
        std::string objects;
        const char* expected;
    } table[] = {
        {std::string(kHook) + "}]\n  - {name: Crate, tag: Load}\n",
         "level.yaml:4:62: /Hook: AttachOnCollision_QR2.tagToAttach: the load /Crate has no child named Cube"},
        {std::string(kHook) + ", btnDrop: /A}]\n", "/Hook: AttachOnCollision_QR2.btnDrop: /A has no Button to let go with"},
        {std::string(kHook) + ", ropend: /A}]\n", "/Hook: AttachOnCollision_QR2.ropend: the rope end /A has no RigidBody"},
        {"  - {name: Truck}\n  - {name: Watch, components: [{class: Mission4AI, Truck: /Truck}]}\n",
         "/Watch: Mission4AI.Truck: the truck /Truck has no PathMover"},
        {"  - {name: Truck}\n  - {name: Watch, components: [{class: StopAI, Truck: /Truck}]}\n",
         "/Watch: StopAI.Truck: the truck /Truck has no PathMover"},
        {std::string(kCrane) + ", projector: /A}]\n", "/Crane: CraneControl_QR2.pos: the projector follows pos"},
        {kCell, "/Cell: ShowPaint: the painted wall needs a camera named WallCamera with an Animator in its scene"},
        {std::string("  - {name: WallCamera}\n") + kCell, "/Cell: ShowPaint: the painted wall needs a camera named WallCamera"},
        {"  - {name: WallCamera, components: [{class: Animator}]}\n  - {name: Cell, components: [{class: ShowPaint}]}\n",
         "/Cell: ShowPaint: a cell of the wall needs a BoxCollider"},
        {box + "  - {name: Marker, components: [{class: BoxCollider}]}\n  - {name: Bucket, components: [" + kMarkers + "]}\n",
         "/Bucket: AddMaterial.other1: the marker /Marker has no child named Cube"},
        {box + "  - {name: Marker, children: [{name: Cube}]}\n  - {name: Bucket, components: [" + kMarkers + "]}\n",
         "/Bucket: AddMaterial.other3: the marker /Marker has no BoxCollider"},
        {"  - {name: Box}\n" + marker + "  - {name: Bucket, components: [" + kMarkers + "]}\n",
         "/Bucket: AddMaterial.redBox: the red box /Box has no BoxCollider"},
        {"  - {name: Worker, components: [{class: PlayerFollower, targetPlayer: /A}]}\n",
         "/Worker: PlayerFollower: a follower walks with a CharacterController on its object"},
        {"  - {name: Worker, components: [{class: PlayerFollower, targetPlayer: /A}, {class: CharacterController}]}\n",
         "/Worker: PlayerFollower: a follower plays its clips with a ClipPlayer on its object"},
        {"  - {name: Marker, components: [{class: BoxCollider}]}\n  - {name: Dozer, components: [" + std::string(kFinale) + "]}\n",
         "/Dozer: DropMaterail2.othermy4: the marker /Marker has no child named Cube"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.objects);
        const std::string found = report(row.objects);
        // Searches for the expected text anywhere in the report, so further errors beside it do no
        // harm. On failure the whole report is printed.
        EXPECT_NE(found.find(row.expected), std::string::npos) << found;
    }
}

TEST_F(SceneRequirements, ALevelThatHasWhatItsBehavioursNeedLoads) {
    // Supplies what the failing rows leave out: a body on the rope end, a Cube under the load, pos
    // beside projector, a path mover on the truck and an animator on the wall camera. The hook has
    // no btnDrop, so that field may be left out. The rope end and the crate are defined after the
    // hook that needs them, which must not matter.
    const std::string objects =
        std::string(kHook) + ", ropend: /End}]\n  - {name: End, components: [{class: RigidBody}]}\n"
        "  - {name: Crate, tag: Load, children: [{name: Cube}]}\n" + kCrane + ", projector: /A, pos: /A}]\n"
        "  - {name: Truck, components: [{class: PathMover, waypoints: [/A]}]}\n"
        "  - {name: Watch, components: [{class: Mission4AI, Truck: /Truck}]}\n"
        "  - {name: WallCamera, components: [{class: Animator}]}\n" + kCell;
    // Comparing with the empty string rather than testing a flag makes a failure print the errors.
    EXPECT_EQ(report(objects), "") << "no errors";
}

} // namespace
} // namespace sw::test
