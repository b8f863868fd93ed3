// Which object a pointer hits: canvases by sort order then scene order, the top-most raycast
// target within a canvas, and what lets hits pass.
#include <gtest/gtest.h>

#include <functional>

#include "event_recorders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "ui_fixture.h"

namespace sw::test {
namespace {

class HitTest : public UiTest {
protected:
    // Two canvases, each with a full-screen-ish panel holding a button over the same spot.
    HitTest() {
        // In screen coordinates LowPanel covers 100..500 by 100..400, LowButton 150..250 by
        // 150..210 and HighButton 140..180 both ways. The point (160, 160) lies in all three,
        // which is why most tests ask there.
        Object& lowCanvas = createCanvas(world(), "Low", 0);
        lowPanel = &createElement(lowCanvas, "LowPanel", {100, 100, 400, 300});
        lowPanel->addComponent<Image>();
        lowButton = &createElement(*lowPanel, "LowButton", {50, 50, 100, 60});
        lowButton->addComponent<Image>();
        Object& highCanvas = createCanvas(world(), "High", 5);
        // Spans the whole screen but has no graphic, so it takes no hits itself and points beside
        // its button reach the low canvas.
        highGroup = &createElement(highCanvas, "HighGroup", {0, 0, 1280, 720});
        group = &highGroup->addComponent<CanvasGroup>();
        highButton = &createElement(*highGroup, "HighButton", {140, 140, 40, 40});
        highImage = &highButton->addComponent<Image>();
        runFrames(1);
    }
    Object* hitAt(glm::vec2 p) { return ui.events().raycast(p); }

    Object* lowPanel = nullptr;
    Object* lowButton = nullptr;
    Object* highGroup = nullptr;
    Object* highButton = nullptr;
    Image* highImage = nullptr;
    CanvasGroup* group = nullptr;
};

// The points step down through the stack: (160, 160) is in all elements, (200, 200) is outside the
// high button, (400, 300) is on the panel alone and (50, 50) is on nothing.
TEST_F(HitTest, TheHigherSortOrderIsOnTopWhateverTheSceneOrder) {
    EXPECT_EQ(hitAt({160, 160}), highButton);
    EXPECT_EQ(hitAt({200, 200}), lowButton) << "beside the high button, the low canvas' top-most element";
    EXPECT_EQ(hitAt({400, 300}), lowPanel);
    EXPECT_EQ(hitAt({50, 50}), nullptr);
}

// High was created second, so it wins the tie at first. Moving it to sibling index 0 puts Low
// later in the scene and reverses the result, without a frame in between.
TEST_F(HitTest, WithEqualSortOrdersTheLaterCanvasInTheSceneIsOnTop) {
    world().find("High")->getComponent<Canvas>()->sortOrder = 0;
    EXPECT_EQ(hitAt({160, 160}), highButton);
    world().find("Low")->getComponent<Canvas>()->sortOrder = 0;
    world().find("High")->setSiblingIndex(0);
    EXPECT_EQ(hitAt({160, 160}), lowButton);
}

// The top layer is compared before the sort order, so Low with order 0 stays above High with a
// million.
TEST_F(HitTest, ACanvasOnTheTopLayerStaysOverAnySortOrder) {
    world().find("Low")->getComponent<Canvas>()->topLayer = true;
    EXPECT_EQ(hitAt({160, 160}), lowButton);
    world().find("High")->getComponent<Canvas>()->sortOrder = 1'000'000;
    EXPECT_EQ(hitAt({160, 160}), lowButton);
    EXPECT_EQ(Canvas::inDrawOrder().back(), world().find("Low")->getComponent<Canvas>()) << "drawn last, over the other";
}

TEST_F(HitTest, HitsPassWhatCannotTakeThem) {
    Canvas& high = *world().find("High")->getComponent<Canvas>();
    // Each switch takes the high button out of the hit test when turned off.
    const std::pair<const char*, std::function<void(bool)>> cases[] = {
        {"a group that does not block hits", [&](bool on) { group->blocksRaycasts = on; }},
        {"an image that is no raycast target", [&](bool on) { highImage->raycastTarget = on; }},
        {"a disabled image", [&](bool on) { highImage->setEnabled(on); }},
        {"an inactive object", [&](bool on) { highButton->setActive(on); }},
        {"a disabled canvas", [&](bool on) { high.setEnabled(on); }},
    };
    // Each switch acts at once, without a frame in between. When it is off, the hit falls to the
    // low button at the same point. Turning it on again restores the scene for the next case.
    for (const auto& [what, turn] : cases) {
        turn(false);
        EXPECT_EQ(hitAt({160, 160}), lowButton) << what;
        turn(true);
        EXPECT_EQ(hitAt({160, 160}), highButton) << what;
    }
}

// Alpha does not count for hits. To let them through, a group has to turn off blocksRaycasts.
TEST_F(HitTest, AnInvisibleGroupStillBlocksHits) {
    group->alpha = 0;
    EXPECT_EQ(hitAt({160, 160}), highButton);
}

TEST_F(HitTest, AScaledElementIsHitWhereItIsDrawn) {
    // Half the size around the centre leaves 175..225 by 165..195. The point (240, 180) was inside
    // before and now reaches the panel, while (220, 190) is still inside.
    lowButton->transform().setLocalScale({0.5f, 0.5f, 1});
    // The button covers 150..250 x 150..210 unscaled, around its centre at 200, 180.
    EXPECT_EQ(hitAt({240, 180}), lowPanel);
    EXPECT_EQ(hitAt({220, 190}), lowButton);
}

// A test ad over everything: it takes the press it covers, from press to release.
class AdOverlay : public OverlayHitTest {
public:
    Rect area{0, 600, 1280, 120};
    std::vector<std::string> seen;
    // Asked when a press begins. The test below shows that a press taken here stays with the
    // overlay even after it leaves the area.
    bool takesPointer(glm::vec2 p) override { return area.contains(p); }
    void overlayPointerDown(int, glm::vec2) override { seen.push_back("down"); }
    void overlayPointerMove(int, glm::vec2) override { seen.push_back("move"); }
    void overlayPointerUp(int, glm::vec2) override { seen.push_back("up"); }
};

TEST_F(HitTest, AnOverlayTakesThePressesItCoversBeforeTheGame) {
    // Ends up at 100..500 by 350..400 on the screen, directly in the panel and clear of LowButton.
    Object& topButton = createElement(*world().find("LowPanel"), "Top", {0, 250, 400, 50});
    topButton.addComponent<Image>();
    topButton.addComponent<PressLog>();
    AdOverlay ad;
    ui.events().addOverlay(ad);
    ad.area = {0, 370, 1280, 100};   // over the upper part of the top button (350 to 400)
    down({200, 380});
    moveTo({200, 360});   // into the part of the button that the ad does not cover
    up({200, 360});
    EXPECT_EQ(ad.seen, (std::vector<std::string>{"down", "move", "up"}));
    EXPECT_EQ(logLines(), std::vector<std::string>{}) << "the game saw nothing of the press";

    // A new press at the point where the last one ended now goes to the game, because it starts
    // outside the ad.
    tap({200, 360});
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Top enter", "Top down", "Top up", "Top click"}));
    // The overlay is a local that was passed by reference, so it is taken out before it goes out
    // of scope.
    ui.events().removeOverlay(ad);
}

// Returns the same object for every point, so the test shows when the scene is asked and not how
// it picks.
class ScenePick : public WorldHitTest {
public:
    Object* target = nullptr;
    Object* hitTest(glm::vec2) override { return target; }
};

TEST_F(HitTest, TheSceneIsAskedWhenNoUiElementIsUnderThePointer) {
    ScenePick pick;
    Object& crate = world().create("Crate");
    crate.addComponent<PressLog>();
    pick.target = &crate;
    ui.events().addWorldHitTest(pick);
    // The crate would answer for this point too, but a UI element is found first. At (900, 600)
    // there is none, so the scene's answer is used and the crate gets the same events as a UI
    // element.
    EXPECT_EQ(hitAt({160, 160}), highButton);
    EXPECT_EQ(hitAt({900, 600}), &crate);
    tap({900, 600}, 1);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Crate enter", "Crate down", "Crate up", "Crate click", "Crate exit"}));
    ui.events().removeWorldHitTest(pick);
}

} // namespace
} // namespace sw::test
