// Widget state: slider clamping and fill, button tint, group opacity, draw order, the activity
// indicator, scene-bound pointer calls.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/log.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_elements.h"
#include "ui_fixture.h"

namespace sw::test {
namespace {

// Builds widgets on the fixture's canvas, changes them through setters, scene text or pointer
// events, and reads back what a player would see: screen rectangles, tints, opacity and draw
// order, along with the values and log lines behind them. Slider writes and colour changes show at
// once, so those tests check without running a frame. Pointer events and the activity indicator
// need frames, which the fixture's helpers run. Tests that compare the whole log also prove that
// nothing else was reported.
class Widgets : public UiTest {
protected:
    Widgets() { canvas = &createCanvas(world(), "Canvas"); }
    Object* canvas = nullptr;
};

TEST_F(Widgets, ASliderClampsItsValueOnEveryWrite) {
    Slider& s = createElement(*canvas, "Progress", {0, 0, 500, 20}).addComponent<Slider>();
    // The range comes first, since every write below is clamped to it.
    s.setRange(0, 50);
    // Each write starts from the value the one before left; what is not a number changes nothing.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The order matters: the last write is refused, so it reads the 49.5 left by the one before.
    // Infinities are clamped like other numbers that are out of range, to 50 and 0.
    struct Case { float write, read; } cases[] = {{25, 25}, {-5, 0}, {inf, 50}, {-inf, 0}, {50, 50},
                                                  {60, 50}, {49.5f, 49.5f}, {nan, 49.5f}};
    for (const Case& c : cases) {
        s.setValue(c.write);
        EXPECT_EQ(s.value(), c.read) << c.write;
    }
    // Only the refused write is logged; clamping is silent.
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "Slider on /Canvas/Progress: a value that is not a number is refused; it stays 49.5"}));
    s.setRange(0, 10);
    EXPECT_EQ(s.value(), 10) << "narrowing the range clamps the value";
    // The value reads 20, not 30, because narrowing to 0 to 10 overwrote the old 49.5 with 10. Had
    // it only been limited on reading, 49.5 would now clamp to 30.
    s.setRange(20, 30);
    EXPECT_EQ(s.value(), 20);
}

TEST_F(Widgets, ALoadingBarFilledInSmallStepsStopsExactlyAtItsMaximum) {
    Slider& s = createElement(*canvas, "Progress", {0, 0, 500, 20}).addComponent<Slider>();
    s.setRange(0, 50);
    // 0.05 at a time in single precision never lands on 50 itself: the clamp makes it 50. The
    // bound lets a broken clamp fail the test rather than hang it.
    int steps = 0;
    // The exact comparison is deliberate: the loop ends only if the clamp gives 50 itself.
    while (s.value() != 50 && steps < 2000) {
        s.setValue(s.value() + 0.05f);
        ++steps;
    }
    // Exact arithmetic would take 50 / 0.05 = 1000 steps. Rounding leaves the sum just short after
    // 1000, so one more step passes 50 and is clamped.
    EXPECT_EQ(steps, 1001);
}

TEST_F(Widgets, TheFillSpansTheValuesShareOfTheSlider) {
    Object& bar = createElement(*canvas, "Progress", {100, 0, 500, 20});
    Object& fill = createElement(bar, "Fill", {0, 0, 0, 0});
    RectTransform& fillRect = *fill.getComponent<RectTransform>();
    // Stretches the fill to the bar's height, 20, though it was made with no height; the slider
    // then has only the width to set.
    fillRect.anchorMax.y = 1;
    Slider& s = bar.addComponent<Slider>();
    s.fill = &fillRect;
    s.setRange(0, 50);
    s.setValue(10);
    // 10 of 50 is a fifth, and a fifth of 500 is 100. The left edge stays at the bar's own, 100.
    EXPECT_EQ(fillRect.screenRect(), (Rect{100, 0, 100, 20}));
    s.setValue(50);
    EXPECT_EQ(fillRect.screenRect(), (Rect{100, 0, 500, 20}));
}

TEST_F(Widgets, TheKnobStandsAtTheValueAcrossTheSlider) {
    Object& bar = createElement(*canvas, "Volume", {100, 0, 500, 20});
    // 40 wide and starting at -20, so its centre lies on the bar's left edge, where the lowest
    // value belongs.
    Object& knob = createElement(bar, "Knob", {-20, 0, 40, 0});
    RectTransform& knobRect = *knob.getComponent<RectTransform>();
    knobRect.anchorMax.y = 1;
    Slider& s = bar.addComponent<Slider>();
    s.knob = &knobRect;
    s.setRange(0, 100);
    struct Case {
        float value;
        float centreX;
    };
    // At 25 of 100 the centre is 100 + 0.25 * 500 = 225, so the knob's left edge is at 205. 150 is
    // clamped to 100 and stands at the right end.
    for (const Case& c : {Case{0, 100}, Case{25, 225}, Case{100, 600}, Case{150, 600}}) {
        SCOPED_TRACE(c.value);
        s.setValue(c.value);
        EXPECT_EQ(knobRect.screenRect(), (Rect{c.centreX - 20, 0, 40, 20})) << "centred on the value, as wide as it was";
    }
}

TEST_F(Widgets, ValuesFromSceneDataAreClampedAsTheyAreWritten) {
    // Before anything comes alive: the value in the file, and one a template's override writes.
    TemplateLibrary templates;
    // The library must hold the template before the scene text that names it is loaded. The value
    // stands ahead of its maximum here, while Downwards below has it after both limits; either
    // order must end in the same clamping.
    templates.addText("Bar", R"(name: Bar
components:
  - class: Slider
    value: 75
    maxValue: 50
)",
                      "templates/Bar.yaml");
    SceneLoad load = loadSceneText(R"(objects:
  - name: Plain
    components:
      - class: Slider
        value: 75
        minValue: 10
        maxValue: 50
  - name: Low
    components:
      - class: Slider
        value: -3
        minValue: 10
        maxValue: 50
  - template: Bar
  - template: Bar
    name: Overridden
    overrides:
      - components:
          - class: Slider
            value: -20
  - name: Downwards
    components:
      - class: Slider
        minValue: 5
        maxValue: 1
        value: 9
)",
                                   "scenes/Bars.yaml", templates);
    ASSERT_NE(load.scene, nullptr) << load.report();
    struct Case { const char* root; float value, min, max; };
    // Overridden replaces only the value, so -20 is clamped to 0 within the template's range, up
    // to 50. Downwards has its limits swapped to 1 and 5, and its 9 becomes 5.
    const Case cases[] = {{"Plain", 50, 10, 50}, {"Low", 10, 10, 50}, {"Bar", 50, 0, 50}, {"Overridden", 0, 0, 50},
                          {"Downwards", 5, 1, 5}};
    for (const Case& c : cases) {
        // Cleared for each case, so a missing root fails the assertion below instead of reusing
        // the previous slider.
        const Slider* s = nullptr;
        for (const auto& root : load.scene->roots())
            if (root->name == c.root) s = root->getComponent<Slider>();
        ASSERT_NE(s, nullptr) << c.root;
        EXPECT_EQ(s->value(), c.value) << c.root;
        EXPECT_EQ(s->minValue(), c.min) << c.root;
        EXPECT_EQ(s->maxValue(), c.max) << c.root;
    }
    // Values out of range are clamped without a word; only the reversed limits are reported, and
    // once.
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Slider on /Downwards: minValue 5 is above maxValue 1; the range is taken as 1 to 5"}));
}

TEST_F(Widgets, AButtonTintsItsGraphicByItsState) {
    Object& b = createElement(*canvas, "Play", {100, 100, 200, 80});
    Image& image = b.addComponent<Image>();
    // Green differs from the other channels, so a tint that multiplies can be told from one that
    // replaces the colour.
    image.color = {1, 0.5f, 1, 1};
    Button& button = b.addComponent<Button>();
    button.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button.disabledColor = {1, 1, 1, 0.5f};
    // Collects afresh on each call; the button's image is the only graphic, so it is element 0.
    auto drawnColour = [&] { return collectUiElements().at(0).color; };
    EXPECT_EQ(drawnColour(), (Color{1, 0.5f, 1, 1}));
    down({200, 140});
    // Channel by channel: 1 * 0.5 = 0.5 and 0.5 * 0.5 = 0.25.
    EXPECT_EQ(drawnColour(), (Color{0.5f, 0.25f, 0.5f, 1}));
    up({200, 140});
    EXPECT_EQ(drawnColour(), (Color{1, 0.5f, 1, 1}));
    button.interactable = false;
    // The disabled tint is white at half alpha, so only the opacity changes.
    EXPECT_EQ(drawnColour(), (Color{1, 0.5f, 1, 0.5f}));
}

TEST_F(Widgets, ElementsAreDrawnCanvasByCanvasInSceneOrderWithTheirGroupsOpacity) {
    Object& top = createCanvas(world(), "Top", 2);
    createElement(top, "Dialog", {0, 0, 10, 10}).addComponent<Text>().text = "Sure?";
    Object& panel = createElement(*canvas, "Panel", {0, 0, 100, 100});
    panel.addComponent<Image>().sprite = {"panel"};
    panel.addComponent<CanvasGroup>().alpha = 0.5f;
    Object& inner = createElement(panel, "Inner", {0, 0, 50, 50});
    // Nested groups multiply: 0.5 * 0.5 = 0.25 for Inner, while Panel keeps its own 0.5.
    inner.addComponent<CanvasGroup>().alpha = 0.5f;
    inner.addComponent<RawImage>().texture = "promo";
    Object& hidden = createElement(*canvas, "Hidden", {0, 0, 10, 10});
    hidden.addComponent<Image>();
    hidden.setActive(false);

    const std::vector<UiElement> drawn = collectUiElements();
    // Four graphics were made, but the inactive one is left out. The size is asserted before the
    // elements are indexed.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].graphic->object().name, "Panel");
    EXPECT_EQ(drawn[0].alpha, 0.5f);
    EXPECT_EQ(drawn[1].graphic->object().name, "Inner");
    EXPECT_EQ(drawn[1].alpha, 0.25f);
    EXPECT_EQ(drawn[1].screenRect, inner.getComponent<RectTransform>()->screenRect());
    EXPECT_EQ(drawn[2].graphic->object().name, "Dialog") << "the higher sort order last, over the others";
    EXPECT_EQ(drawn[2].canvas, top.getComponent<Canvas>());
}

TEST_F(Widgets, TheActivityIndicatorFollowsItsSourceAndSpinsInPauseToo) {
    std::optional<ActivityIndicator::Style> asked;
    // The source reads the variable by reference, so setting or clearing it changes the answer at
    // the next frame.
    ui.setIndicatorSource([&] { return asked; });
    ActivityIndicator& indicator = ActivityIndicator::get();
    runFrames(1);
    EXPECT_FALSE(indicator.shown());
    asked = ActivityIndicator::Style::Large;
    engine.time().setScale(0);
    // 15 frames of 1/60 s make 0.25 s of unscaled time, a quarter of a turn at one turn a second.
    // With the time scale at 0, an indicator on scaled time would stay at 0.
    runFrames(15);
    EXPECT_TRUE(indicator.shown());
    EXPECT_EQ(indicator.style(), ActivityIndicator::Style::Large);
    EXPECT_NEAR(indicator.angle(), 90, 1e-3) << "a quarter turn in a quarter second";
    asked.reset();
    runFrames(1);
    EXPECT_FALSE(indicator.shown());
}

// The pointer calls of a scene binding, as the game's scene data binds them.
class Mixer : public Behaviour {
    SW_TYPE(Mixer, Behaviour)
public:
    void OnPointerDown() { log("Yes I am"); }
    void OnPointerUp() { log("yes I am not"); }
};
// The trigger's bindings below look the methods up by these strings.
SW_REGISTER(Mixer) { type.method("OnPointerDown", &Mixer::OnPointerDown).method("OnPointerUp", &Mixer::OnPointerUp); }

TEST_F(Widgets, AnEventTriggerCallsWhatTheSceneBinds) {
    Object& pad = createElement(*canvas, "Pad", {0, 0, 100, 100});
    pad.addComponent<Image>();
    pad.addComponent<Mixer>();
    auto& trigger = pad.addComponent<EventTrigger>();
    trigger.pointerDown.push_back({&pad, "Mixer", "OnPointerDown", std::nullopt});
    trigger.pointerUp.push_back({&pad, "Mixer", "OnPointerUp", std::nullopt});
    down({50, 50});
    moveTo({200, 50});   // far, but an event trigger takes no drags
    // The release is 100 to the right of the pad's edge, yet its pointerUp call still runs: the
    // press belongs to the element it began on.
    up({200, 50});
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Yes I am", "yes I am not"}));
}

TEST_F(Widgets, SpriteNamesAreCheckedAgainstWhatTheRendererDraws) {
    const CustomFieldCodec& codec = spriteCodec();
    SpriteRef sprite;
    std::string error;
    // No list has been set in this test yet, so a well-formed name is enough.
    EXPECT_TRUE(codec.parse(&sprite, "lock", error));
    EXPECT_EQ(codec.print(&sprite), "lock");
    EXPECT_FALSE(codec.parse(&sprite, "lock badge", error));
    EXPECT_EQ(error, "\"lock badge\" is not a sprite name (letters, digits, - and _)");
    setKnownSpriteNames({"panel", "lock", "arrow-left"});
    EXPECT_TRUE(codec.parse(&sprite, "arrow-left", error));
    EXPECT_TRUE(codec.parse(&sprite, "", error)) << "no sprite: a plain rectangle";
    // Well formed, but not in the list; the error repeats the names in the order they were set.
    EXPECT_FALSE(codec.parse(&sprite, "arrow-up", error));
    EXPECT_EQ(error, "there is no sprite \"arrow-up\"; the sprites are panel, lock, arrow-left");
}

} // namespace
} // namespace sw::test
