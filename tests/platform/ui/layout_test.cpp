// Rect transforms: anchors, pivot, size and the canvas scale, and moves made through the
// transform.
#include <gtest/gtest.h>

#include "platform/input/screen.h"
#include "platform/ui/canvas.h"
#include "ui_fixture.h"

namespace sw::test {
namespace {

// Each test starts from a 400 x 200 parent on a canvas, with a child whose RectTransform keeps its
// default anchors, pivot and size until the test sets them. Tests either write the fields directly
// and then lay out, or go through setters that must act at once. The parent's centre, 300, 150 on
// screen, is the origin behind most of the expected numbers.
class LayoutTest : public UiTest {
protected:
    LayoutTest() {
        canvas = &createCanvas(world(), "Canvas");
        parent = &createElement(*canvas, "Parent", {100, 50, 400, 200});
        child = &parent->addChild("Child");
        rect = &child->addComponent<RectTransform>();
    }
    // Lays out before reading, because the callers assign the public fields directly and a plain
    // assignment moves nothing by itself.
    Rect placed() {
        layoutCanvases();
        return rect->screenRect();
    }
    Object* canvas = nullptr;
    Object* parent = nullptr;
    Object* child = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRectInItsParent) {
    // The parent covers 100..500 x 50..250 on screen.
    struct Case {
        const char* what;
        // The size is the anchor span plus sizeDelta, and the pivot point sits at the anchor point
        // plus position. For the top-right corner the anchor is 500, 250, the position takes it to
        // 495, 245, and a pivot of 1, 1 puts the lower left at 495 - 60 = 435 and 245 - 30 = 215.
        // For the stretched case the width is 400 - 20 = 380.
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;
    } cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {250, 130, 100, 40}},
        {"moved from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-20, 10}, {100, 40}, {230, 140, 100, 40}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 60, 380, 180}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {60, 30}, {435, 215, 60, 30}},
        {"bottom stripe", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 20}, {100, 60, 400, 20}},
    };
    // Every case sets all five fields, so nothing carries over from the case before it.
    for (const Case& c : cases) {
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->pivot = c.pivot;
        rect->anchoredPosition = c.position;
        rect->sizeDelta = c.sizeDelta;
        EXPECT_EQ(placed(), c.expected) << c.what;
    }
}

// This holds with the default anchors and pivot, where the anchor point falls on the parent's own
// pivot and no offset is left between the two positions.
TEST_F(LayoutTest, AtAParentsCentreTheAnchoredPositionIsTheLocalPosition) {
    rect->anchoredPosition = {30, -12};
    layoutCanvases();
    EXPECT_EQ(child->transform().localPosition(), glm::vec3(30, -12, 0));
}

TEST_F(LayoutTest, AMoveThroughTheTransformBecomesTheAnchoredPosition) {
    layoutCanvases();
    // A drag handle puts its picture under the finger in screen pixels.
    child->transform().setPosition({420, 200, 0});
    // This layout has to read the move back into the rect before placing it. With the parent's
    // centre at 300, 150, the position 420, 200 becomes 120, 50. If the layout only wrote, the
    // child would jump back to the centre.
    layoutCanvases();
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(120, 50));
    EXPECT_EQ(child->transform().position(), glm::vec3(420, 200, 0)) << "the layout keeps it there";

    // The anchored position written afterwards wins, at once.
    rect->setAnchoredPosition({0, 0});
    // No layout runs between the setter and this read, so setAnchoredPosition itself has to update
    // the transform.
    EXPECT_EQ(child->transform().position(), glm::vec3(300, 150, 0));
    child->transform().setPosition({310, 150, 0});
    // The move has not been laid out yet, so the test asks anchoredPositionNow, which must take
    // the pending move into account: 310 - 300 = 10.
    EXPECT_EQ(rect->anchoredPositionNow(), glm::vec2(10, 0)) << "a tween starting now starts from there";
}

TEST_F(LayoutTest, ResizingTheParentMovesAndStretchesItsChildren) {
    // Anchors from 0, 0 to 1, 1 with a zero sizeDelta make the child exactly as large as its
    // parent, so the child's rect shows the parent's.
    rect->setAnchors({0, 0}, {1, 1});
    rect->setSizeDelta({0, 0});
    // Around the fixed centre 300, 150, a size of 200 x 100 spans 200..400 by 100..200. The child
    // must follow without a call to layoutCanvases.
    parent->getComponent<RectTransform>()->setSizeDelta({200, 100});
    EXPECT_EQ(rect->screenRect(), (Rect{200, 100, 200, 100})) << "the parent keeps its centre, its pivot";
}

TEST_F(LayoutTest, ACanvasScalesItsReferenceResolutionToTheScreen) {
    Canvas& c = *canvas->getComponent<Canvas>();
    // A button at the top-right corner, 100 x 50 reference units.
    Object& corner = createElement(*canvas, "Corner", {0, 0, 100, 50});
    RectTransform& cr = *corner.getComponent<RectTransform>();
    cr.anchorMin = cr.anchorMax = cr.pivot = {1, 1};
    cr.anchoredPosition = {0, 0};
    struct Case { int width, height; float scale; } cases[] = {
        {1280, 720, 1.0f},
        {2560, 1440, 2.0f},
        {640, 360, 0.5f},
        {2400, 1080, 1.5f},   // a phone's low, wide screen: by its height, so the top and bottom stay
        {1024, 768, 0.8f},    // a tablet's squarer one: by its width, so the sides stay
    };
    for (const Case& k : cases) {
        Screen::get().resize(k.width, k.height);
        layoutCanvases();
        EXPECT_NEAR(c.scaleFactor(), k.scale, 1e-5) << k.width << "x" << k.height;
        const Rect r = cr.screenRect();
        EXPECT_NEAR(r.x + r.width, k.width, 1e-2) << "still in the corner";
        EXPECT_NEAR(r.y + r.height, k.height, 1e-2);
        EXPECT_NEAR(r.width, 100 * k.scale, 1e-2);
    }
}

TEST_F(LayoutTest, ACanvasCarriedByAMovedObjectStaysOverTheScreen) {
    // A machine's controls: a canvas below a machine that a level parks far away and turns.
    Object& machine = world().create("Machine");
    // If the canvas followed the machine, the quarter turn about y would lay the stick's width
    // along the depth axis and the shift would carry it off by 800. The expected rect is the one
    // given to createElement, unchanged.
    machine.transform().setPosition({800, 0, 300});
    machine.transform().setEuler({0, 90, 0});
    Object& controls = machine.addChild("Controls");
    controls.addComponent<RectTransform>();
    controls.addComponent<Canvas>();
    Object& stick = createElement(controls, "Stick", {100, 100, 200, 200});
    layoutCanvases();
    const Rect r = stick.getComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(r.x, 100, 1e-3);
    EXPECT_NEAR(r.y, 100, 1e-3);
    EXPECT_NEAR(r.width, 200, 1e-3);
    EXPECT_NEAR(r.height, 200, 1e-3);
}

TEST_F(LayoutTest, AReferenceSizeOfZeroKeepsOneUnitPerPixel) {
    Canvas& c = *canvas->getComponent<Canvas>();
    // A zero width has no ratio to the screen, so the scale falls back to 1 and the canvas size
    // equals the screen in pixels. The height is left alone and must not take over, as 1000 / 720
    // would give about 1.39.
    c.referenceWidth = 0;
    Screen::get().resize(2000, 1000);
    EXPECT_EQ(c.scaleFactor(), 1.0f);
    EXPECT_EQ(c.size(), glm::vec2(2000, 1000));
}

TEST_F(LayoutTest, TwoNumberFieldsReadAndPrintAsAList) {
    const CustomFieldCodec& codec = vec2Codec();
    glm::vec2 v(0.0f);
    std::string error;
    // The brackets are optional and spaces around the numbers are ignored, so scene files may use
    // either form.
    for (const char* text : {"[0.5, -2]", "0.5, -2", " [ 0.5 ,-2 ] "}) {
        ASSERT_TRUE(codec.parse(&v, text, error)) << text << ": " << error;
        EXPECT_EQ(v, glm::vec2(0.5f, -2)) << text;
    }
    // Printing uses the one bracketed form, which the parser accepts again.
    EXPECT_EQ(codec.print(&v), "[0.5, -2]");
    EXPECT_FALSE(codec.parse(&v, "[1, 2, 3]", error));
    EXPECT_EQ(error, "\"[1, 2, 3]\" is not two numbers [x, y]");
    EXPECT_FALSE(codec.parse(&v, "[1]", error));
}

} // namespace
} // namespace sw::test
