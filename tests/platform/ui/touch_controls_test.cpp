// On-screen joysticks and hold buttons, and key bindings, through the frame's input stage.
#include <gtest/gtest.h>

#include "platform/input/hold_button.h"
#include "platform/input/key_axis_binding.h"
#include "platform/input/screen.h"
#include "platform/input/touch_joystick.h"
#include "platform/input/touch_layout.h"
#include "platform/input/virtual_axes.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "ui_fixture.h"

namespace sw::test {
namespace {

float axis(const char* name) { return VirtualAxes::get().value(name); }

class TouchControls : public UiTest {
protected:
    TouchControls() {
        canvas = &createCanvas(world(), "Controls");
        // A joystick of radius 80 canvas units centred at 200, 200, with a knob.
        stick = &createElement(*canvas, "Stick", {100, 100, 200, 200});
        stick->addComponent<Image>();
        joystick = &stick->addComponent<TouchJoystick>();
        joystick->horizontalAxis = "MCLR";
        joystick->verticalAxis = "MCUD";
        Object& knob = createElement(*stick, "Knob", {80, 80, 40, 40});
        joystick->knob = &knob.transform();
        // A pair of hold buttons on one axis.
        upButton = &createElement(*canvas, "Up", {1000, 300, 100, 100});
        upButton->addComponent<Image>();
        auto& upHold = upButton->addComponent<HoldButton>();
        upHold.axis = "Vertical";
        downButton = &createElement(*canvas, "Down", {1000, 100, 100, 100});
        downButton->addComponent<Image>();
        auto& downHold = downButton->addComponent<HoldButton>();
        downHold.axis = "Vertical";
        downHold.direction = HoldButton::Direction::Negative;
        runFrames(1);
    }
    glm::vec2 knobAt() { return glm::vec2(joystick->knob->position()); }

    // A finger pressed on the stick's centre, moved by `offset` and lifted again.
    struct StickPush { glm::vec2 offset; float horizontal, vertical; };
    template <size_t N> void expectPushes(const StickPush (&cases)[N]) {
        const glm::vec2 centre(200, 200);
        for (const StickPush& c : cases) {
            queue(PointerPhase::Down, centre + glm::vec2(1, 0), 1);
            queue(PointerPhase::Move, centre + c.offset, 1);
            runFrames(1);
            EXPECT_EQ(axis("MCLR"), c.horizontal) << c.offset.x << ", " << c.offset.y;
            EXPECT_FLOAT_EQ(axis("MCUD"), c.vertical) << c.offset.x << ", " << c.offset.y;
            up(centre + c.offset, 1);
            EXPECT_EQ(axis("MCLR"), 0.0f) << "released";
        }
    }

    Object* canvas = nullptr;
    Object* stick = nullptr;
    TouchJoystick* joystick = nullptr;
    Object* upButton = nullptr;
    Object* downButton = nullptr;
};

TEST_F(TouchControls, AJoystickAtItsRimReadsExactlyOne) {
    const StickPush cases[] = {
        {{80, 0}, 1, 0},
        {{-80, 0}, -1, 0},
        {{0, 80}, 0, 1},
        {{0, -80}, 0, -1},
        {{80, 6}, 1, 0.075f},     // a finger a little off the horizontal still reads full across
        {{200, 0}, 1, 0},         // beyond the rim
        {{40, -20}, 0.5f, -0.25f},
    };
    expectPushes(cases);
}

TEST_F(TouchControls, OnAScaledCanvasTheRimIsScaledToo) {
    Screen::get().resize(1920, 1080);   // canvas scale 1.5: the centre is at 300, 300, the rim 120 px away
    runFrames(1);
    for (float rim : {120.0f, 120.00001f, 119.99999f}) {
        queue(PointerPhase::Down, {300, 300}, 1);
        queue(PointerPhase::Move, {300 + rim, 300}, 1);
        runFrames(1);
        EXPECT_EQ(axis("MCLR"), 1.0f) << rim;
        up({300 + rim, 300}, 1);
    }
}

TEST_F(TouchControls, TheKnobStaysInsideTheRimAndComesBackOnRelease) {
    down({200, 200}, 1);
    moveTo({200, 400}, 1);
    EXPECT_EQ(knobAt(), glm::vec2(200, 280));
    EXPECT_EQ(axis("MCUD"), 1.0f);
    up({200, 400}, 1);
    EXPECT_EQ(knobAt(), glm::vec2(200, 200));
    EXPECT_EQ(axis("MCUD"), 0.0f);
    EXPECT_EQ(axis("MCLR"), 0.0f);
}

TEST_F(TouchControls, HidingAHeldJoystickLetsGoOfItsAxes) {
    down({280, 200}, 1);
    EXPECT_EQ(axis("MCLR"), 1.0f);
    stick->setActive(false);
    EXPECT_EQ(axis("MCLR"), 0.0f);
    stick->setActive(true);
    moveTo({280, 210}, 1);
    EXPECT_EQ(axis("MCLR"), 0.0f) << "the press is over for it";
}

TEST_F(TouchControls, AHoldButtonGivesPlusOrMinusOneWhileHeld) {
    down({1050, 350}, 1);
    EXPECT_EQ(axis("Vertical"), 1.0f);
    moveTo({600, 600}, 1);
    EXPECT_EQ(axis("Vertical"), 1.0f) << "held though the finger slid off";
    up({600, 600}, 1);
    EXPECT_EQ(axis("Vertical"), 0.0f);
    down({1050, 150}, 1);
    EXPECT_EQ(axis("Vertical"), -1.0f);
    up({1050, 150}, 1);
    EXPECT_EQ(axis("Vertical"), 0.0f);
}

TEST_F(TouchControls, AFingerOnTheJoystickAndAnotherOnAButtonWorkTogether) {
    Object& drop = createElement(*canvas, "Drop", {600, 100, 100, 100});
    drop.addComponent<Image>();
    int clicks = 0;
    drop.addComponent<Button>().addListener([&] { ++clicks; });
    queue(PointerPhase::Down, {200, 200}, 1);
    queue(PointerPhase::Move, {290, 200}, 1);
    queue(PointerPhase::Down, {650, 150}, 2);
    queue(PointerPhase::Down, {1050, 150}, 3);
    runFrames(1);
    EXPECT_EQ(axis("MCLR"), 1.0f);
    EXPECT_EQ(axis("Vertical"), -1.0f);
    queue(PointerPhase::Up, {650, 150}, 2);
    queue(PointerPhase::Move, {290, 120}, 1);
    runFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(axis("MCLR"), 1.0f);
    EXPECT_EQ(axis("MCUD"), -1.0f);
    EXPECT_EQ(axis("Vertical"), -1.0f);
    queue(PointerPhase::Up, {290, 120}, 1);
    queue(PointerPhase::Up, {1050, 150}, 3);
    runFrames(1);
    EXPECT_EQ(axis("MCLR"), 0.0f);
    EXPECT_EQ(axis("Vertical"), 0.0f);
}

TEST_F(TouchControls, AKeyBindingAndATouchControlShareAnAxis) {
    Object& crane = world().create("Crane");
    auto& keys = crane.addComponent<KeyAxisBinding>();
    keys.axis = "MCLR";
    keys.negativeKey = KeyName("Left");
    keys.positiveKey = KeyName("Right");
    InputQueue::get().push(KeyInput{keys.negativeKey.code, true});
    runFrames(1);
    EXPECT_EQ(axis("MCLR"), -1.0f);
    InputQueue::get().push(KeyInput{keys.negativeKey.code, false});
    InputQueue::get().push(KeyInput{keys.positiveKey.code, true});
    runFrames(1);
    EXPECT_EQ(axis("MCLR"), 1.0f);
    down({160, 200}, 1);   // the joystick half left
    EXPECT_EQ(axis("MCLR"), 0.5f);
    up({160, 200}, 1);
    EXPECT_EQ(axis("MCLR"), 1.0f);
}


// A stepped joystick reads each axis as -1, 0 or +1 past a third of its travel, on its own: a
// small thumb's half push and a diagonal push reach the full deflection the joints move at.
TEST_F(TouchControls, ASteppedJoystickGivesFullDeflectionPastAShareOfItsTravel) {
    joystick->stepped = true;
    const StickPush cases[] = {
        {{-40, 0}, -1, 0},     // half way left
        {{-40, 40}, -1, 1},    // half way, diagonally: both axes at once
        {{57, -57}, 1, -1},    // diagonal to the rim
        {{30, 0}, 1, 0},       // just past a third
        {{25, 10}, 0, 0},      // short of a third on both axes
        {{80, 20}, 1, 0},      // full across, the small slip upwards reads nothing
        {{0, -200}, 0, -1},    // beyond the rim
    };
    expectPushes(cases);
}

// Keys stand for the on-screen control they name, and write only while a finger could use it.
class BoundKeys : public TouchControls {
protected:
    BoundKeys() {
        keys = &world().create("Crane").addComponent<KeyAxisBinding>();
        keys->axis = "MCLR";
        keys->positiveKey = KeyName("Right");
        keys->gamepadAxis = GamepadAxisName("leftx");
        keys->controls = {Ref<Object>(stick)};
    }
    void hold(bool down) { InputQueue::get().push(KeyInput{keys->positiveKey.code, down}); }
    void stickAt(float v) { InputQueue::get().push(GamepadAxisInput{0, keys->gamepadAxis.axis, v}); }

    KeyAxisBinding* keys = nullptr;
};

TEST_F(BoundKeys, AKeyIsSilentWhileItsControlIsHiddenCoveredOrTheGamePaused) {
    hold(true);
    runFrames(1);
    EXPECT_EQ(axis("MCLR"), 1.0f);

    stick->setActive(false);   // the stick not shown yet (a briefing still open before it)
    runFrames(2);
    EXPECT_EQ(axis("MCLR"), 0.0f) << "hidden";
    stick->setActive(true);
    runFrames(1);
    EXPECT_EQ(axis("MCLR"), 1.0f);

    // A panel over the stick, as the pause panel covers the screen.
    Object& panel = createElement(*canvas, "Pause", {0, 0, 1280, 720});
    panel.addComponent<Image>();
    runFrames(2);
    EXPECT_EQ(axis("MCLR"), 0.0f) << "covered";
    panel.setActive(false);
    runFrames(2);
    EXPECT_EQ(axis("MCLR"), 1.0f);

    engine.time().setScale(0);
    runFrames(1);
    EXPECT_EQ(axis("MCLR"), 0.0f) << "paused";
    engine.time().setScale(1);
    runFrames(1);
    EXPECT_EQ(axis("MCLR"), 1.0f);
}

TEST_F(BoundKeys, AnyOfItsControlsWillDo) {
    keys->controls = {Ref<Object>(upButton), Ref<Object>(downButton)};
    hold(true);
    upButton->setActive(false);
    runFrames(2);
    EXPECT_EQ(axis("MCLR"), 1.0f) << "the other button is still there";
    downButton->setActive(false);
    runFrames(1);
    EXPECT_EQ(axis("MCLR"), 0.0f);
}

TEST_F(BoundKeys, AControllerStickBoundToASteppedJoystickStepsAtItsShare) {
    struct Case { bool stepped; float stick, reads; } cases[] = {
        {false, 0.5f, 0.470588f},   // smooth: rescaled past the dead zone
        {true, 0.5f, 1.0f},
        {true, -0.4f, -1.0f},
        {true, 0.2f, 0.0f},         // short of a third
        {true, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        joystick->stepped = c.stepped;
        stickAt(c.stick);
        runFrames(1);
        EXPECT_NEAR(axis("MCLR"), c.reads, 1e-5f) << c.stepped << " " << c.stick;
    }
}


// The player's layout: mirrored controls sit on the other side of the screen and answer there;
// bigger ones take a wider reach. Controls that come alive later follow the layout in force.
TEST_F(TouchControls, ControlsFollowTheMirroredAndResizedLayout) {
    TouchLayout::get().set(true, 1.5f);
    runFrames(1);
    // The stick at 200, 200 on a 1280-wide screen mirrors to 1080, 200; its rim is 120 px away.
    EXPECT_EQ(centreOf(*stick), glm::vec2(1080, 200));
    queue(PointerPhase::Down, {1081, 200}, 1);
    queue(PointerPhase::Move, {1080 - 60, 200}, 1);
    runFrames(1);
    EXPECT_FLOAT_EQ(axis("MCLR"), -0.5f) << "half way to the larger rim, leftwards";
    up({1020, 200}, 1);
    // The hold buttons moved over too, and still take their fingers.
    EXPECT_EQ(centreOf(*upButton), glm::vec2(230, 350));
    down(centreOf(*upButton), 2);
    EXPECT_EQ(axis("Vertical"), 1);
    up(centreOf(*upButton), 2);

    // A control made while the layout holds (a machine's, as its level starts) is placed at once.
    Object& late = createElement(*canvas, "Late", {0, 0, 100, 100});
    late.addComponent<Image>();
    late.addComponent<HoldButton>().axis = "Late";
    EXPECT_EQ(centreOf(late), glm::vec2(1230, 50));
    EXPECT_EQ(late.transform().localScale(), glm::vec3(1.5f));

    // Back to the right-handed layout, at the authored size.
    TouchLayout::get().set(false, 1);
    runFrames(1);
    EXPECT_EQ(centreOf(*stick), glm::vec2(200, 200));
    EXPECT_EQ(centreOf(late), glm::vec2(50, 50));
    EXPECT_EQ(stick->transform().localScale(), glm::vec3(1.0f));
}

} // namespace
} // namespace sw::test
