// The drag handles: the picture under the finger or the mouse, hit-tests passing through it while
// it is away, the slide home, the tutorial hint and the pile picture.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "minigames/draggable.h"
#include "minigames/plain_drag_handles.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"
#include "support/level_fixture.h"
#include "support/tray_piece.h"

namespace sw::test {
namespace {

// A tray with one handle of each kind, a hint and a pile picture; nothing else takes drops.
const std::string kTray = R"(
  - name: Canvas
    components:
      - class: RectTransform
      - class: Canvas
    children:
      - name: Tray
        components:
          - {class: RectTransform, anchoredPosition: [-400, -250], sizeDelta: [420, 160]}
        children:
)" + trayPiece(10, "Brick", "{class: Draggable, Sprite: [Picture], Tutorail: /Canvas/Hand, Pile: /Canvas/Pile}",
               "anchoredPosition: [-140, 0], sizeDelta: [120, 60]") +
                          trayPiece(10, "Pipe", "{class: PipesDrag, Sprite: [Picture]}", "sizeDelta: [120, 60]") +
                          // The brush's picture sits off the middle of its handle: its home is its own.
                          trayPiece(10, "Brush", "{class: Brush, Sprite: [Picture]}", "anchoredPosition: [140, 0], sizeDelta: [120, 60]",
                                    "anchoredPosition: [20, 10], sizeDelta: [60, 60]") +
                          R"(      - name: Hand
        components:
          - {class: RectTransform, anchoredPosition: [0, -100], sizeDelta: [80, 80]}
          - {class: Image, raycastTarget: false}
      - name: Pile
        active: false
        components:
          - {class: RectTransform, anchoredPosition: [0, 100], sizeDelta: [300, 200]}
          - {class: Image, raycastTarget: false, enabled: false}
)";

// The helpers take a handle's name and look at its Picture child, because that child is what the
// drag moves and what takes hits or lets them through.
class DragHandles : public LevelTest {
protected:
    DragHandles() { load(kTray, 6, 6); }
    Object& picture(const std::string& handle) { return at("/Canvas/Tray/" + handle + "/Picture"); }
    // World position with z dropped. The tests compare it directly with pointer coordinates, so
    // the canvas has to keep one unit to one screen pixel.
    glm::vec2 placeOf(const std::string& handle) { return glm::vec2(picture(handle).transform().position()); }
    bool hitTestable(const std::string& handle) { return picture(handle).getComponent<Image>()->raycastTarget; }
};

// The pointer id goes to down, moveTo and up alike; kMousePointer stands for the mouse, other ids
// for fingers.
struct HandleCase {
    const char* handle;
    int pointer;
};

class SlideHome : public DragHandles, public ::testing::WithParamInterface<HandleCase> {};

// The press lands on the picture's own position, so the expected place is simply the pointer's
// place, with no grip offset to add.
TEST_P(SlideHome, ADropOutsideEveryTargetSlidesHomeLinearlyInHalfASecond) {
    const std::string handle = GetParam().handle;
    const int pointer = GetParam().pointer;
    const glm::vec2 home = placeOf(handle);
    const glm::vec2 release(900, 500);
    down(home, pointer);
    moveTo(home + glm::vec2(30, 30), pointer);
    EXPECT_EQ(placeOf(handle), home + glm::vec2(30, 30)) << "the picture is under the pointer";
    EXPECT_FALSE(hitTestable(handle)) << "hits pass through the dragged picture";
    moveTo(release, pointer);
    up(release, pointer);
    EXPECT_NEAR(glm::distance(placeOf(handle), release), 0.0f, 1e-3f) << "it starts from the release point";
    runFor(0.25);
    // A linear slide of half a second is at the average of its two ends after 0.25 s. The 25
    // pixels of slack leave room for the frame the wait begins or ends on.
    const glm::vec2 halfway = (home + release) * 0.5f;
    EXPECT_NEAR(glm::distance(placeOf(handle), halfway), 0.0f, 25.0f) << "linear: halfway at half the time";
    EXPECT_FALSE(hitTestable(handle)) << "not to be picked up on its way home";
    // 0.25 s and 0.3 s make 0.55 s, just past the half second, so the picture must be exactly home
    // and take hits again.
    runFor(0.3);
    EXPECT_NEAR(glm::distance(placeOf(handle), home), 0.0f, 1e-3f);
    EXPECT_TRUE(hitTestable(handle));
    // Home again, it can be dragged once more.
    down(home, pointer);
    // This works only if the picture takes hits again and the finished slide no longer holds its
    // position.
    moveTo(home + glm::vec2(0, 40), pointer);
    EXPECT_EQ(placeOf(handle), home + glm::vec2(0, 40));
}

INSTANTIATE_TEST_SUITE_P(EveryHandleWithMouseAndFinger, SlideHome,
                         ::testing::Values(HandleCase{"Brick", kMousePointer}, HandleCase{"Brick", 1},
                                           HandleCase{"Pipe", kMousePointer}, HandleCase{"Pipe", 2},
                                           HandleCase{"Brush", kMousePointer}, HandleCase{"Brush", 1}),
                         [](const auto& info) {
                             // Test names must be unique, and every finger id gives the same
                             // ending: HandleCase{"Pipe", 2} becomes PipeFinger. A second finger
                             // case for one handle would clash with the first.
                             return std::string(info.param.handle) + (info.param.pointer == kMousePointer ? "Mouse" : "Finger");
                         });

// Both sides of the drag threshold are tried in one press: 6 pixels must change nothing, 40 must
// start the drag.
TEST_F(DragHandles, TheHintGoesAtTheFirstMoveOfADragAndThePileShowsUntilThePieceIsHome) {
    const glm::vec2 home = placeOf("Brick");
    down(home, 1);
    moveTo(home + glm::vec2(6, 0), 1);
    EXPECT_TRUE(at("/Canvas/Hand").activeSelf()) << "a press and a small wobble are no drag";
    EXPECT_FALSE(at("/Canvas/Pile").activeSelf());
    moveTo(home + glm::vec2(40, 0), 1);
    EXPECT_FALSE(at("/Canvas/Hand").activeSelf());
    EXPECT_TRUE(at("/Canvas/Pile").activeSelf());
    // The level file has the pile's object inactive and its Image disabled, so the drag has to
    // switch on both for the picture to show.
    EXPECT_TRUE(at("/Canvas/Pile").getComponent<Image>()->enabled());
    up(home + glm::vec2(40, 0), 1);
    // The waits bracket the half-second slide: at 0.4 s the pile must still show, at 0.6 s it must
    // be gone.
    runFor(0.4);
    EXPECT_TRUE(at("/Canvas/Pile").activeSelf()) << "still on its way";
    runFor(0.2);
    EXPECT_FALSE(at("/Canvas/Pile").activeSelf());
    EXPECT_FALSE(at("/Canvas/Hand").activeSelf()) << "the hint stays away";
}

// The picture is moved after loading and dragged from its new place. It must return to the place
// noted at the start, not to where this drag began.
TEST_F(DragHandles, HomeIsWhereThePictureWasOnTheFirstFrame) {
    const glm::vec2 home = placeOf("Brush");
    picture("Brush").transform().setLocalPosition({300, 40, 0});
    const glm::vec2 moved = placeOf("Brush");
    drag(moved, {700, 600});
    runFor(0.6);
    EXPECT_NEAR(glm::distance(placeOf("Brush"), home), 0.0f, 1e-3f);
}

// The flag is set before the drag, so the release must not start a slide. Waiting 0.6 s outlasts a
// whole slide, and the exact comparison would show any movement.
TEST_F(DragHandles, APieceSetInItsRightPlaceStaysWhereItIsDropped) {
    at("/Canvas/Tray/Pipe").getComponent<PipesDrag>()->rightplace = true;
    drag(placeOf("Pipe"), {700, 600});
    runFor(0.6);
    EXPECT_EQ(placeOf("Pipe"), glm::vec2(700, 600));
}

// The finger lifts while the tray is inactive, and only one frame runs after it returns, so the
// piece must be put home at once, not slid there. The pile sits beside the tray under the Canvas,
// so hiding the tray does not hide it; it has to be switched off separately.
TEST_F(DragHandles, APiecePutAwayMidDragIsHomeWhenItComesBack) {
    const glm::vec2 home = placeOf("Brick");
    down(home, 1);
    moveTo({700, 500}, 1);
    at("/Canvas/Tray").setActive(false);   // the pause panel puts the tray away
    runFrames(1);
    up({700, 500}, 1);
    at("/Canvas/Tray").setActive(true);
    runFrames(1);
    EXPECT_EQ(placeOf("Brick"), home);
    EXPECT_TRUE(hitTestable("Brick"));
    EXPECT_FALSE(at("/Canvas/Pile").activeSelf());
    down(home, 1);
    moveTo(home + glm::vec2(0, 40), 1);
    EXPECT_EQ(placeOf("Brick"), home + glm::vec2(0, 40)) << "and can be picked up again";
}

// The moves are interleaved, so a drag position shared between pointers would pull one piece to
// the other's finger. Lifting finger 1 must end only its own drag.
TEST_F(DragHandles, TwoFingersMoveTwoPiecesEachUnderItsOwnFinger) {
    const glm::vec2 brickHome = placeOf("Brick"), pipeHome = placeOf("Pipe");
    down(brickHome, 1);
    down(pipeHome, 2);
    moveTo({300, 500}, 1);
    moveTo({900, 450}, 2);
    moveTo({320, 520}, 1);
    EXPECT_EQ(placeOf("Brick"), glm::vec2(320, 520));
    EXPECT_EQ(placeOf("Pipe"), glm::vec2(900, 450));
    up({320, 520}, 1);
    moveTo({950, 400}, 2);
    EXPECT_EQ(placeOf("Pipe"), glm::vec2(950, 400)) << "the other finger still drags its piece";
    up({950, 400}, 2);
    // The brick was let go first, but 0.6 s from the second release covers both slides.
    runFor(0.6);
    EXPECT_EQ(placeOf("Brick"), brickHome);
    EXPECT_EQ(placeOf("Pipe"), pipeHome);
}

} // namespace
} // namespace sw::test
