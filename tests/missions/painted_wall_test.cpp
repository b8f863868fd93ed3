// The painted wall: the brush takes cells away and counts them, the wall camera moves at 204, the
// level ends 2 s after the 408th, the count starts again on the painting level only; the spots
// the small brush wipes.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/counter.h"
#include "missions/show_paint.h"
#include "platform/anim/animation_assets.h"
#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/physics/physics_world.h"
#include "support/level_fixture.h"

namespace sw::test {
namespace {

// 408 cells in a line, a metre apart; three brushes that cover cells 0 to 202, cell 203 and cells
// 204 to 407 (each kept away until it is moved in); a stick that is no brush; two spots.
std::string wall() {
    // Half of a brush's width on either side of its centre decides its cells. FirstBrush spans
    // -0.3 to 202.3, so it covers cell 202 (up to 202.25) and misses cell 203 (from 202.75).
    // LastBrush starts at 203.7, between the end of cell 203 at 203.25 and the start of cell 204
    // at 203.75. Changing a cell's size or spacing means working these out again. At y = 50 the
    // tools touch nothing.
    std::string s = R"(
  - name: WallCamera
    components:
      - {class: Animator, enabled: false, controller: WallCamera}
  - name: Tools
    children:
      - name: FirstBrush
        tag: Brush
        transform: {position: [101, 50, 0]}
        components:
          - {class: RigidBody, isKinematic: true, useGravity: false}
          - {class: BoxCollider, size: [202.6, 1, 1]}
      - name: SecondBrush
        tag: Brush
        transform: {position: [203, 50, 0]}
        components:
          - {class: RigidBody, isKinematic: true, useGravity: false}
          - {class: BoxCollider, size: [0.6, 1, 1]}
      - name: LastBrush
        tag: Brush
        transform: {position: [305.5, 50, 0]}
        components:
          - {class: RigidBody, isKinematic: true, useGravity: false}
          - {class: BoxCollider, size: [203.6, 1, 1]}
      - name: Stick
        transform: {position: [0, 50, 0]}
        components:
          - {class: RigidBody, isKinematic: true, useGravity: false}
          - {class: BoxCollider, size: [0.6, 1, 1]}
      - name: SmallBrush
        tag: Brush2
        transform: {position: [0, 50, 0]}
        components:
          - {class: RigidBody, isKinematic: true, useGravity: false}
          - {class: BoxCollider, size: [0.6, 1, 1]}
  - name: Spot
    transform: {position: [0, -5, 0]}
    components:
      - {class: BoxCollider, isTrigger: true, size: [0.5, 0.5, 0.5]}
      - class: ShowPaint2
  - name: Cells
    children:
)";
    // The cells are appended as children of Cells, which must therefore stay the last entry of the
    // text above. Cell i sits at x = i, which is what lets the tests aim a tool at a cell by its
    // number.
    for (int i = 0; i < ShowPaint::kWholeWall; ++i)
        s += "      - {name: Cell" + std::to_string(i) + ", transform: {position: [" + std::to_string(i) +
             ", 0, 0]}, components: [{class: BoxCollider, isTrigger: true, size: [0.5, 0.5, 0.5]}, {class: ShowPaint}]}\n";
    return s;
}

// Cells react through real overlaps here: the tests move tools and run frames, and do not call the
// handlers.
class PaintedWall : public LevelTest {
protected:
    // Set before a test loads the wall, whose WallCamera refers to an animator controller by name.
    PaintedWall() { AnimationAssets::get().setRoot(SW_ASSETS_DIR); }
    // Moves a tool and runs three frames so that the overlap is noticed. A zero position stands
    // for "straight down onto the wall": FirstBrush goes to (101, 0, 0). A caller therefore cannot
    // ask for the origin itself unless the tool's x is already 0. The parameter hides the
    // fixture's at(), hence this->at.
    void paint(const char* tool, glm::vec3 at = {0, 0, 0}) {
        Object& o = this->at(std::string("/Tools/") + tool);
        if (at == glm::vec3(0)) at = glm::vec3(o.transform().position().x, 0, 0);
        o.transform().setPosition(at);
        runFrames(3);
    }
    bool cameraMoving() { return at("/WallCamera").getComponent<Animator>()->enabled(); }
    bool cellShown(int i) { return at("/Cells/Cell" + std::to_string(i)).activeSelf(); }
    // Counts lines that match in full, so "e" does not count longer lines containing that letter.
    long logged(const char* line) { return std::count(logLines().begin(), logLines().end(), line); }

    PhysicsWorld physics{engine};
};

TEST_F(PaintedWall, TheCameraMovesAtHalfTheWallAndTheLevelEndsTwoSecondsAfterTheLast) {
    load(wall(), 8, 8);
    paint("FirstBrush");
    EXPECT_EQ(ShowPaint::count, 203);
    // Each painted cell logs one line, so this also shows that no cell was counted twice.
    EXPECT_EQ(logged("e"), 203);
    EXPECT_FALSE(cellShown(0));
    EXPECT_FALSE(cellShown(202));
    EXPECT_TRUE(cellShown(203));
    EXPECT_FALSE(cameraMoving());
    // One cell on its own takes the count from 203 to 204, which pins the camera's start to that
    // exact step.
    paint("SecondBrush");
    EXPECT_EQ(ShowPaint::count, 204);
    EXPECT_TRUE(cameraMoving());
    paint("LastBrush");
    EXPECT_EQ(ShowPaint::count, 408);
    EXPECT_EQ(logLines().back(), "0") << "the step counter, for the record";
    // 1.9 s and then 0.2 s bracket the two-second wait before the end.
    runFor(1.9);
    EXPECT_FALSE(completed());
    runFor(0.2);
    EXPECT_TRUE(completed());
    EXPECT_EQ(prefs().LevelUnlock(), 9);
}

TEST_F(PaintedWall, OnlyTheBrushPaints) {
    load(wall(), 8, 8);
    // The Stick has no tag and SmallBrush carries Brush2. Both are put on a cell that is still
    // there, so a wrong tag is what keeps the cell.
    for (const char* tool : {"Stick", "SmallBrush"}) {
        paint(tool, {5, 0, 0});
        EXPECT_TRUE(cellShown(5)) << tool;
        EXPECT_EQ(ShowPaint::count, 0) << tool;
    }
}

TEST_F(PaintedWall, AnotherColliderOnACellAtTheEndAsksForAnotherEndButTheLevelEndsOnce) {
    // The count is static and is set before loading. Starting at 407 lets a single cell finish the
    // wall.
    ShowPaint::count = 407;
    load(wall(), 7, 7);   // off the painting level the count goes on
    EXPECT_EQ(ShowPaint::count, 407);
    paint("SecondBrush");
    EXPECT_EQ(ShowPaint::count, 408);
    // Spaces the two ends a second apart, so the first falls due while the second is still
    // waiting.
    runFor(1);
    // Cell 300 was never painted and is still there. The Stick cannot paint it, yet its entry at
    // 408 is enough to ask for another end.
    paint("Stick", {300, 0, 0});
    EXPECT_EQ(logged("0"), 2) << "each entry at 408 schedules an end";
    runFor(1.1);
    EXPECT_TRUE(completed());
    // Runs past the moment the second end falls due, which must not complete the level again.
    runFor(1.5);
    EXPECT_EQ(logged("Level Complete Fun"), 1);
}

TEST_F(PaintedWall, ThePaintingLevelStartsTheCountAgain) {
    struct Case {
        int level;
        int count;
    };
    for (const Case& c : {Case{8, 0}, Case{3, 120}}) {
        // Set anew for each case, because the first one leaves the count at 0.
        ShowPaint::count = 120;
        load(wall(), c.level, c.level);
        EXPECT_EQ(ShowPaint::count, c.count) << "level " << c.level;
    }
}

TEST_F(PaintedWall, TheSmallBrushWipesTheSpotsAndNothingElseDoes) {
    load(wall(), 8, 8);
    // The wrong tools go first, while the spot is still there to be wiped. At y = -5 the wide
    // FirstBrush passes well under the cells, which lie at y = 0.
    paint("Stick", {0, -5, 0});
    paint("FirstBrush", {0, -5, 0});
    EXPECT_TRUE(at("/Spot").activeSelf());
    paint("SmallBrush", {0, -5, 0});
    EXPECT_FALSE(at("/Spot").activeSelf());
}

} // namespace
} // namespace sw::test
