// The brick wall: 24 places in a chain, the courses flying in at 3, 7, 12, 18 and 24, the cement,
// the end of the level; and drops the wall refuses.
#include <gtest/gtest.h>

#include <cstdio>

#include "flow/counter.h"
#include "minigames/drop_zone.h"
#include "platform/core/object.h"
#include "platform/render/scene/mesh_renderer.h"
#include "platform/ui/graphic.h"
#include "support/level_fixture.h"
#include "support/tray_piece.h"

namespace sw::test {
namespace {

// Writes a whole level as scene text and plays it with simulated fingers, then reads the result
// from the wall, the world, the log and Counter::Count. Each place names its brick, its 3D mesh
// and the next place, so a drop that is taken shows the mesh, hides the place and uncovers the
// next one. The last place of a course also names the course brick that flies in. Counter::Count
// is shared by the places and decides which course is reached, so the tests need it to start at 0
// unless they set it themselves.
constexpr int kPlaces = DropZone::kLastPlacement;
// The last place of each course, in rising order; the courses hold 3, 4, 5, 6 and 6 bricks.
constexpr int kCourses[] = {3, 7, 12, 18, 24};

// Two digits, as in Stack01. The object names in the scene and the paths in the tests are both
// made with it, so they match.
std::string two(int i) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", i);
    return text;
}

// One more than the number of courses that end before this place: 7 has only 3 before it and is in
// course 2, while 8 has 3 and 7 before it and is in course 3.
int courseOf(int place) {
    int course = 1;
    for (int end : kCourses)
        if (place > end) ++course;
    return course;
}

// True for the places that launch a course brick; the others get empty course lists in the scene.
bool endsCourse(int place) {
    for (int end : kCourses)
        if (place == end) return true;
    return false;
}

// A stack of 24 bricks (all named Brick, the first on top), a half brick and a pipe named Brick
// that the wall must refuse; the wall's places on the overlay, all over the same spot; and in the
// world each place's brick with its marker, one course brick per course with its place, and the
// cement.
std::string brickWall() {
    // The text is YAML, so the leading spaces in every piece below decide which object is whose
    // child.
    std::string s = R"(
  - name: Canvas
    components:
      - class: RectTransform
      - class: Canvas
    children:
      - name: Tray
        components:
          - {class: RectTransform, anchoredPosition: [-400, -250], sizeDelta: [420, 160]}
        children:
)";
    // Shared by the bricks and the half brick, so the half brick differs from a real one only by
    // its name, its size and being another object than the place's dragObj.
    const std::string brick = "{class: Draggable, Sprite: [Picture], Tutorail: /Canvas/Hand, Pile: /Canvas/Pile}";
    s += "          - name: Odd\n            components:\n              - {class: RectTransform, anchoredPosition: [150, 0], sizeDelta: [100, 100]}\n            children:\n";
    s += trayPiece(14, "Half", brick, "sizeDelta: [60, 60]");
    s += "          - name: OddPipe\n            components:\n              - {class: RectTransform, anchoredPosition: [-150, 0], sizeDelta: [100, 100]}\n            children:\n";
    // The right name on the wrong kind of piece: it is dragged by PipesDrag, not Draggable.
    s += trayPiece(14, "Brick", "{class: PipesDrag, Sprite: [Picture]}", "sizeDelta: [60, 60]");
    // The holders share one position and later siblings lie on top, so counting down leaves
    // Stack01 uppermost and the bricks come off in the order of the places.
    for (int i = kPlaces; i >= 1; --i) {
        s += "          - name: Stack" + two(i) + "\n            components:\n              - {class: RectTransform, sizeDelta: [120, 60]}\n"
             "            children:\n";
        s += trayPiece(14, "Brick", brick, "sizeDelta: [120, 60]");
    }
    s += R"(      - name: Hand
        components:
          - {class: RectTransform, anchoredPosition: [0, -100], sizeDelta: [80, 80]}
          - {class: Image, raycastTarget: false}
      - name: Pile
        active: false
        components:
          - {class: RectTransform, sizeDelta: [10, 10]}
          - {class: Image, raycastTarget: false}
      - name: Wall
        components:
          - {class: RectTransform, anchoredPosition: [0, 100], sizeDelta: [600, 300]}
        children:
)";
    // The places fill the same rectangle of the wall, so only one may be active at a time: Place01
    // starts shown and each of the others waits for the one before it. The chain ends with a null
    // NextDropObj on the last.
    for (int i = 1; i <= kPlaces; ++i) {
        const std::string c = std::to_string(courseOf(i));
        // Only the closing place of a course names the flying brick and its target, but every
        // place names its course's cement, tub and star.
        const bool course = endsCourse(i);
        s += "          - name: Place" + two(i) + "\n" + (i == 1 ? "" : "            active: false\n") +
             "            components:\n"
             "              - {class: RectTransform, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}\n"
             "              - {class: Image, color: \"#00000000\"}\n"
             "              - class: DropZone\n"
             "                dragObj: /Canvas/Tray/Stack" + two(i) + "/Brick\n"
             "                meshes: [/World/Brick" + two(i) + "]\n"
             "                mats: [brick]\n"
             "                Pile3dObj: /World/Brick" + two(i) + "/Marker\n" +
             (i < kPlaces ? "                NextDropObj: ../Place" + two(i + 1) + "\n" : "                NextDropObj: ~\n") +
             "                BrickForWall1: " + (course ? "[/World/Pallet/Course" + c + "]" : "[]") + "\n" +
             "                BricksAtPlace1: " + (course ? "[/World/Wall/Course" + c + "Place]" : "[]") + "\n" +
             "                CementAtPlac1: /World/Cement" + c + "\n"
             "                CementAtWall2: /World/Tub" + c + "\n"
             "                CanvasObjforwall2: /Canvas/Star" + c + "\n"
             "                Bricks: /Canvas/Tray\n";
    }
    for (int c = 1; c <= 5; ++c)
        s += "      - {name: Star" + std::to_string(c) + ", active: false, components: [{class: RectTransform}]}\n";
    s += "  - name: World\n    children:\n      - name: Pallet\n        transform: {position: [-5, 0, 0]}\n        children:\n";
    // Turned by 30 degrees, unlike the places' 10, so the test can tell that the flight also turns
    // the brick.
    for (int c = 1; c <= 5; ++c) s += "          - name: Course" + std::to_string(c) + "\n            transform: {rotation: [0, 30, 0]}\n";
    // The places stand in a turned wall: a course takes its place's own rotation, not its world one.
    s += "      - name: Wall\n        transform: {rotation: [0, 25, 0]}\n        children:\n";
    for (int c = 1; c <= 5; ++c)
        s += "          - {name: Course" + std::to_string(c) + "Place, transform: {position: [3, " + std::to_string(c) +
             ", 0], rotation: [0, 10, 0]}}\n";
    for (int c = 1; c <= 5; ++c) {
        const std::string n = std::to_string(c);
        s += "      - {name: Cement" + n + ", active: false}\n"
             "      - {name: Tub" + n + ", active: false}\n";
    }
    // The renderers start switched off and with the marker material, so a laid brick shows in two
    // ways: the renderer comes on and the material becomes brick.
    for (int i = 1; i <= kPlaces; ++i)
        s += "      - name: Brick" + two(i) + "\n        components:\n          - {class: MeshRenderer, enabled: false, material: marker}\n"
             "        children:\n          - name: Marker\n";
    return s;
}

class BrickWall : public LevelTest {
protected:
    BrickWall() { load(brickWall(), 6, 6); }
    // The holder stays where it is while its brick is dragged, and the stacks share this centre,
    // so it points at the topmost brick left.
    glm::vec2 stack() { return centreOf("/Canvas/Tray/Stack01"); }
    glm::vec2 wall() { return centreOf("/Canvas/Wall"); }
    // Looks at the parents as well: an object under a hidden parent counts as not shown.
    bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
    MeshRenderer& brick(int i) { return *at("/World/Brick" + two(i)).getComponent<MeshRenderer>(); }
};

// One drop that the wall must not take. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits only.
struct RefusedDrop {
    const char* name;
    const char* piece;      // what is dragged
    bool onWall;            // released over the wall, or beside it
    const char* fieldname;  // what the wall's place notes
};

class RefusedDrops : public BrickWall, public ::testing::WithParamInterface<RefusedDrop> {};

TEST_P(RefusedDrops, ChangeNothingAndThePieceSlidesHome) {
    const RefusedDrop& c = GetParam();
    const std::string picture = std::string(c.piece) + "/Picture";
    // Read before the drag, since the picture is the part that moves.
    const glm::vec2 home = centreOf(picture);
    drag(home, c.onWall ? wall() : glm::vec2(1200, 650));
    EXPECT_EQ(Counter::Count, 0);
    EXPECT_TRUE(shown("/Canvas/Wall/Place01"));
    EXPECT_FALSE(shown("/Canvas/Wall/Place02"));
    EXPECT_EQ(at("/Canvas/Wall/Place01").getComponent<DropZone>()->fieldname, c.fieldname);
    EXPECT_FALSE(brick(1).enabled());
    EXPECT_TRUE(shown("/World/Brick01/Marker"));
    // Gives the piece time to slide back; it must then stand exactly where it started, still
    // visible and ready to be dragged again.
    runFor(0.6);
    EXPECT_EQ(centreOf(picture), home);
    EXPECT_TRUE(at(picture).getComponent<Image>()->enabled());
}

// Two of the pieces are released over the wall, but only the half brick leaves its name in
// fieldname; the pipe leaves it empty, just as a drop beside the wall does.
INSTANTIATE_TEST_SUITE_P(
    Wall, RefusedDrops,
    ::testing::Values(RefusedDrop{"AnotherPiece", "/Canvas/Tray/Odd/Half", true, "Half"},
                      RefusedDrop{"APipeOfTheSameName", "/Canvas/Tray/OddPipe/Brick", true, ""},
                      RefusedDrop{"ABrickBesideTheWall", "/Canvas/Tray/Stack01/Brick", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrickWall, TheWallGrowsCourseByCourseAndEndsTheLevel) {
    int courseSeen = 0;
    for (int i = 1; i <= kPlaces; ++i) {
        SCOPED_TRACE("brick " + std::to_string(i));
        // The same gesture serves for all 24 bricks, because a spent one no longer stands in the
        // way of the one below it.
        drag(stack(), wall());
        const std::string c = std::to_string(courseOf(i));
        EXPECT_EQ(Counter::Count, i);
        EXPECT_TRUE(brick(i).enabled()) << "its brick is in the wall";
        EXPECT_EQ(brick(i).material.name, "brick");
        EXPECT_FALSE(shown("/World/Brick" + two(i) + "/Marker"));
        EXPECT_FALSE(shown("/Canvas/Wall/Place" + two(i)));
        if (i < kPlaces) {
            EXPECT_TRUE(shown("/Canvas/Wall/Place" + two(i + 1)));
        }
        EXPECT_FALSE(at("/Canvas/Tray/Stack" + two(i) + "/Brick/Picture").getComponent<Image>()->enabled()) << "spent";
        if (!endsCourse(i)) {
            // Place 24 ends a course, so i + 1 stays within the 24 bricks here.
            EXPECT_FALSE(brick(i + 1).enabled());
            continue;
        }
        ++courseSeen;
        // Found by name and not by path, because the brick has left the pallet it was listed
        // under.
        Object& flying = *world().find("Course" + c);
        EXPECT_EQ(flying.parent(), nullptr) << "off the pallet";
        // Checks both ways at once: the line must be the latest one after brick 3 and must not be
        // after the other course ends.
        EXPECT_EQ(logLines().back() == "this is p", i == 3);
        if (i == 7) {
            EXPECT_EQ(logLines().back(), "this is second");
        }
        runFor(1.0);
        const glm::vec3 place = world().find("Course" + c + "Place")->transform().position();
        EXPECT_NEAR(glm::distance(flying.transform().position(), place), 0.0f, 1e-3f);
        // In the world the place is turned 25 + 10 = 35 degrees. The course brick has no parent
        // any more, so taking over the place's own 10 leaves it at 10.
        EXPECT_NEAR(flying.transform().euler().y, 10.0f, 1e-2f) << "turned as its place stands in the wall";
        if (i < kPlaces) {
            EXPECT_FALSE(shown("/World/Cement" + c)) << "the cement comes 2 s after the brick";
            // The second of the two seconds: the flight is over after the first, and cement, tub
            // and star appear together by the end of this one.
            runFor(1.0);
            for (const char* part : {"/World/Cement", "/World/Tub", "/Canvas/Star"}) EXPECT_TRUE(shown(part + c)) << part;
            EXPECT_FALSE(completed());
        } else {
            EXPECT_TRUE(shown("/World/Cement5")) << "the last course's cement at once";
            EXPECT_FALSE(shown("/World/Tub5"));
            // One second after the last brick the level is still open and the count still stands
            // at 24; the next second completes it and sets the count back to 0.
            EXPECT_FALSE(completed());
            EXPECT_EQ(Counter::Count, kPlaces);
            runFor(1.0);
        }
    }
    EXPECT_EQ(courseSeen, 5);
    EXPECT_TRUE(completed());
    EXPECT_EQ(Counter::Count, 0);
    EXPECT_FALSE(shown("/Canvas/Tray"));
    EXPECT_FALSE(at("/Canvas/Tray/Stack24/Brick").activeSelf());
    EXPECT_EQ(prefs().LevelUnlock(), 7);
}

TEST_F(BrickWall, ACountThatDoesNotStartAtZeroSetsTheCoursesAtTheWrongBricks) {
    // The first brick then counts 2 and the second 3, so the first course's message comes at
    // Place02 instead of Place03.
    Counter::Count = 1;
    drag(stack(), wall());
    EXPECT_NE(logLines().back(), "this is p");
    drag(stack(), wall());
    EXPECT_EQ(logLines().back(), "this is p") << "the second brick counts 3";
    EXPECT_TRUE(brick(2).enabled());
}

TEST_F(BrickWall, TwoFingersDroppingAtOnceEachGiveTheirOwnPiece) {
    // Finger 1 takes the top brick; finger 2 the half brick, which the wall does not take.
    const glm::vec2 half = centreOf("/Canvas/Tray/Odd/Half/Picture");
    down(stack(), 1);
    down(half, 2);
    moveTo(stack() + glm::vec2(40, 40), 1);
    moveTo(half + glm::vec2(40, 40), 2);
    moveTo(wall(), 1);
    moveTo(wall() + glm::vec2(5, 5), 2);
    // Both releases wait in the queue for the same frame, with the half brick's first. The place
    // must judge each by the finger that let go, not by whichever piece was picked up last.
    queue(PointerPhase::Up, wall() + glm::vec2(5, 5), 2);
    queue(PointerPhase::Up, wall(), 1);
    runFrames(1);
    EXPECT_EQ(Counter::Count, 1) << "the brick, not the half brick";
    EXPECT_FALSE(shown("/Canvas/Wall/Place01"));
    EXPECT_TRUE(shown("/Canvas/Wall/Place02"));
    EXPECT_FALSE(at("/Canvas/Tray/Stack01/Brick/Picture").getComponent<Image>()->enabled());
    EXPECT_TRUE(at("/Canvas/Tray/Odd/Half/Picture").getComponent<Image>()->enabled());

    // Two bricks, one under each finger, dropped together: both are laid.
    down(stack(), 1);
    // Finger 1 has to carry its brick away before finger 2 goes down, or both would land on the
    // same one.
    moveTo(stack() + glm::vec2(40, 40), 1);
    down(stack(), 2);
    moveTo(stack() + glm::vec2(-40, 40), 2);
    moveTo(wall(), 1);
    moveTo(wall(), 2);
    queue(PointerPhase::Up, wall(), 1);
    queue(PointerPhase::Up, wall(), 2);
    // Within this one frame Place02 takes the first brick and uncovers Place03, which takes the
    // second. With the brick laid earlier that makes 3, so the first course is complete.
    runFrames(1);
    EXPECT_EQ(Counter::Count, 3);
    EXPECT_TRUE(brick(2).enabled());
    EXPECT_TRUE(brick(3).enabled());
    EXPECT_EQ(logLines().back(), "this is p");
    EXPECT_TRUE(shown("/Canvas/Wall/Place04"));
}

TEST_F(BrickWall, TwoFingersOnOneBrickLayItOnce) {
    // Both fingers land on the top brick before it moves; the first to drag carries it.
    down(stack(), 1);
    // Only 4 to the side, so it lands on the same brick as finger 1.
    down(stack() + glm::vec2(4, 0), 2);
    moveTo(stack() + glm::vec2(40, 40), 1);
    moveTo(stack() + glm::vec2(-40, 40), 2);
    moveTo(wall(), 1);
    EXPECT_EQ(centreOf("/Canvas/Tray/Stack01/Brick/Picture"), wall());
    moveTo(wall() + glm::vec2(100, 0), 2);
    EXPECT_EQ(centreOf("/Canvas/Tray/Stack01/Brick/Picture"), wall()) << "the second finger does not pull it away";
    // Released over the wall while the brick hangs there under finger 1: this must neither lay the
    // brick nor end finger 1's drag.
    up(wall() + glm::vec2(100, 0), 2);
    EXPECT_EQ(Counter::Count, 0) << "the second finger carried nothing";
    up(wall(), 1);
    EXPECT_EQ(Counter::Count, 1);
    EXPECT_TRUE(shown("/Canvas/Wall/Place02"));
    // A brick laid twice would have filled the second place as well.
    EXPECT_FALSE(brick(2).enabled());
}

} // namespace
} // namespace sw::test
