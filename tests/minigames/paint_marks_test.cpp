// The paint tray's marks: the right pot counts and takes pot and mark away; any other drop counts
// nothing.
#include <gtest/gtest.h>

#include "flow/counter.h"
#include "minigames/paint_drop.h"
#include "platform/core/object.h"
#include "support/level_fixture.h"
#include "support/tray_piece.h"

namespace sw::test {
namespace {

// Drags paint pots onto a mark and checks what the drop does to the count, the pot, the mark and
// the pile picture. Both pots share this handle text and differ in name and place, so the outcome
// turns on which pot the mark's dragObj names. A drag shows Glow; a matching drop removes the pot
// before any slide home could hide Glow again, while another pot slides back.
const std::string kPot = "{class: Draggable, Sprite: [Picture], Tutorail: ../Hint, Pile: ../Glow}";
const std::string kPaintTray = R"(
  - name: Canvas
    components:
      - class: RectTransform
      - class: Canvas
    children:
      - name: Hint
        components:
          - {class: RectTransform, anchoredPosition: [0, 300], sizeDelta: [10, 10]}
      - name: Glow
        active: false
        components:
          - {class: RectTransform, anchoredPosition: [0, 300], sizeDelta: [10, 10]}
      - name: RedMark
        components:
          - {class: RectTransform, anchoredPosition: [300, 0], sizeDelta: [160, 160]}
          - {class: Image}
          - {class: PaintDrop, dragObj: ../RedPot}
)" + trayPiece(6, "RedPot", kPot, "anchoredPosition: [-300, -250], sizeDelta: [100, 100]") +
                               trayPiece(6, "GreenPot", kPot, "anchoredPosition: [-150, -250], sizeDelta: [100, 100]");

// Pots and mark lie directly under the canvas, so the relative paths in their components lead to
// siblings.
class PaintMarks : public LevelTest {
protected:
    PaintMarks() { load(kPaintTray, 8, 8); }
};

TEST_F(PaintMarks, TheRightPotCountsAndGoesWithItsMark) {
    drag(centreOf("/Canvas/RedPot/Picture"), centreOf("/Canvas/RedMark"));
    EXPECT_EQ(Counter::Count, 1);
    EXPECT_FALSE(at("/Canvas/RedPot").activeSelf());
    EXPECT_FALSE(at("/Canvas/RedMark").activeSelf());
    EXPECT_TRUE(at("/Canvas/Glow").activeSelf()) << "taken, the pot leaves its pile picture as it was";
    // Waiting past the half-second slide proves that no slide is left running to hide the glow.
    runFor(0.6);
    EXPECT_TRUE(at("/Canvas/Glow").activeSelf());
    EXPECT_FALSE(completed()) << "the mission decides when painting is done";
}

TEST_F(PaintMarks, AnotherPotSlidesHomeAndCountsNothing) {
    const glm::vec2 home = centreOf("/Canvas/GreenPot/Picture");
    drag(home, centreOf("/Canvas/RedMark"), 1);
    EXPECT_EQ(Counter::Count, 0);
    // The mark notes the name of the dropped piece even when it refuses it, so a filled fieldname
    // does not mean a match.
    EXPECT_EQ(at("/Canvas/RedMark").getComponent<PaintDrop>()->fieldname, "GreenPot");
    EXPECT_TRUE(at("/Canvas/RedMark").activeSelf());
    runFor(0.6);
    EXPECT_EQ(centreOf("/Canvas/GreenPot/Picture"), home);
}

} // namespace
} // namespace sw::test
