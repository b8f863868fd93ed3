// The trays' hints and the paint's colour: the brick hint's arrow under the next place still to
// fill, the stick's hint gone once the stick moves, and the roller painting in the colour of the
// pot last lifted.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/input/screen.h"
#include "platform/input/virtual_axes.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/mesh_renderer.h"
#include "support/level_fixture.h"
#include "support/tray_piece.h"

namespace sw::test {
namespace {

// The arrow's anchored position is only where it starts; HintAtNext has to move it. The two places
// differ in x and y, so their screen points cannot be confused.
const std::string kWall = R"(
  - name: Camera
    transform: {position: [0, 1, -5]}
    components:
      - {class: Camera, depth: 1}
  - name: Place1
    transform: {position: [-1, 0.5, 0]}
  - name: Place2
    transform: {position: [1, 1.5, 0]}
  - name: Canvas
    components:
      - class: RectTransform
      - class: Canvas
    children:
      - name: Arrow
        components:
          - {class: RectTransform, anchoredPosition: [40, 170], sizeDelta: [130, 130]}
          - {class: HintAtNext, places: [/Place1, /Place2], offset: [0, -90, 0]}
)";

class BrickHint : public LevelTest {
protected:
    BrickHint() { load(kWall, 6, 6); }
    glm::vec2 arrow() { return glm::vec2(at("/Canvas/Arrow").transform().position()); }
    // The expected point is the place projected to pixels, plus the same -90 in y as the arrow's
    // offset in kWall; change the two together. The place must be where worldToScreen gives a
    // result, as p is read directly.
    glm::vec2 under(const char* place) {
        const auto p = at("/Camera").getComponent<Camera>()->worldToScreen(at(place).transform().position(), Screen::get().size());
        return p->pixel + glm::vec2(0, -90);
    }
};

// A place counts as filled once its object is inactive. With both inactive there is no next place,
// and the arrow must keep its last position.
TEST_F(BrickHint, TheArrowStaysUnderTheNextPlaceStillToFill) {
    EXPECT_LT(glm::distance(arrow(), under("/Place1")), 0.5f);
    at("/Place1").setActive(false);
    runFrames(1);
    EXPECT_LT(glm::distance(arrow(), under("/Place2")), 0.5f) << "the first is filled: on to the next";
    at("/Place2").setActive(false);
    runFrames(1);
    EXPECT_LT(glm::distance(arrow(), under("/Place2")), 0.5f) << "all filled: it stays";
}

const std::string kStick = R"(
  - name: Canvas
    components:
      - class: RectTransform
      - class: Canvas
    children:
      - name: StickHint
        components:
          - class: RectTransform
          - {class: HintUntilMoved, axes: [ArmLR, ArmUD]}
)";

// VirtualAxes is shared by the whole process. Clearing it before the load keeps an earlier test's
// values from hiding the hint on its first frames, and clearing it afterwards protects later
// tests.
class StickHint : public LevelTest {
protected:
    StickHint() {
        VirtualAxes::get().clear();
        load(kStick, 8, 8);
    }
    ~StickHint() override { VirtualAxes::get().clear(); }
};

TEST_F(StickHint, GoesOnceEitherOfItsAxesMoves) {
    for (const char* axis : {"ArmLR", "ArmUD"}) {
        SCOPED_TRACE(axis);
        // On the second pass this brings back the hint that ArmLR hid, so the component must also
        // work after being switched on again.
        at("/Canvas/StickHint").setActive(true);
        VirtualAxes::get().set("Other", "test", 1);
        runFrames(3);
        EXPECT_TRUE(at("/Canvas/StickHint").activeSelf()) << "another axis leaves it";
        // A negative, partial value is used, so neither the sign nor a full push may be needed.
        VirtualAxes::get().set(axis, "test", -0.4f);
        runFrames(1);
        EXPECT_FALSE(at("/Canvas/StickHint").activeSelf());
        // Without this, ArmLR would still be off centre when the hint returns for ArmUD, and the
        // hint would go before its own axis moved.
        VirtualAxes::get().clear();
    }
}

// The %s is filled in by pot(), which replaces only the first one. For "Red" the object is RedPot
// and its pile ../RedDab, so a dab's name must be the colour followed by Dab. Both strings are
// built at start-up in order of definition, so kPot must stay above kPaint.
const std::string kPot = "{class: Draggable, Sprite: [Picture], Tutorail: ../Hint, Pile: ../%sDab}";
std::string pot(const char* colour, const char* rect) {
    std::string handle = kPot;
    handle.replace(handle.find("%s"), 2, colour);
    return trayPiece(6, std::string(colour) + "Pot", handle, rect);
}
const std::string kPaint = R"(
  - name: Roller
    components:
      - {class: MeshRenderer, material: machine-yellow}
  - name: NewPaint
    components:
      - {class: MeshRenderer, material: machine-yellow}
  - name: Canvas
    components:
      - class: RectTransform
      - class: Canvas
    children:
      - name: Hint
        components:
          - class: RectTransform
      - name: RedDab
        active: false
        components:
          - class: RectTransform
          - {class: PaintColour, colour: paint-red, painted: [/Roller, /NewPaint]}
      - name: GreenDab
        active: false
        components:
          - class: RectTransform
          - {class: PaintColour, colour: paint-green, painted: [/Roller, /NewPaint]}
      - name: RedMark
        components:
          - {class: RectTransform, anchoredPosition: [300, 0], sizeDelta: [160, 160]}
          - {class: Image}
          - {class: PaintDrop, dragObj: ../RedPot}
)" + pot("Red", "anchoredPosition: [-300, -250], sizeDelta: [100, 100]") +
                            pot("Green", "anchoredPosition: [-150, -250], sizeDelta: [100, 100]");

class PaintColours : public LevelTest {
protected:
    PaintColours() { load(kPaint, 8, 8); }
    std::string colourOf(const char* path) { return at(path).getComponent<MeshRenderer>()->material.name; }
};

// The dabs are never touched here: lifting a pot shows its pile, which is the dab, and the dab's
// PaintColour puts its material on both painted objects.
TEST_F(PaintColours, TheRollerPaintsInTheColourOfThePotLastLifted) {
    EXPECT_EQ(colourOf("/Roller"), "machine-yellow");
    // Lifted and let go anywhere: it slides home, and its colour is on the roller.
    drag(centreOf("/Canvas/GreenPot/Picture"), {640, 600});
    // Long enough for the green pot to slide home and its dab to go away again, so the last drag
    // shows that dab a second time.
    runFor(0.6);
    EXPECT_EQ(colourOf("/Roller"), "paint-green");
    EXPECT_EQ(colourOf("/NewPaint"), "paint-green");
    // The colour is checked with no wait after the drag, so it must come from the lift and not
    // from the pot's return.
    drag(centreOf("/Canvas/RedPot/Picture"), centreOf("/Canvas/RedMark"));
    EXPECT_EQ(colourOf("/Roller"), "paint-red");
    EXPECT_EQ(colourOf("/NewPaint"), "paint-red");
    // Lifted again, the green one brings its colour back.
    drag(centreOf("/Canvas/GreenPot/Picture"), {640, 600});
    // Green was already applied once, so the colour must be set each time the dab is shown, not
    // just the first.
    EXPECT_EQ(colourOf("/Roller"), "paint-green");
}

} // namespace
} // namespace sw::test
