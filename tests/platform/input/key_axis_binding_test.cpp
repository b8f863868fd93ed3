// Key and controller bindings: exact -1, 0, +1 for digital input, the stick rescaled past its
// dead zone, and only while the machine carrying them is active.
#include <gtest/gtest.h>

#include <cmath>

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include "platform/core/object.h"
#include "platform/input/input_devices.h"
#include "platform/input/key_axis_binding.h"
#include "platform/input/virtual_axes.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

class KeyBindingTest : public EngineTest {
protected:
    KeyAxisBinding& addBinding(Object& machine, const char* axis) {
        auto& b = machine.addComponent<KeyAxisBinding>();
        b.axis = axis;
        b.negativeKey = KeyName("Left");
        b.positiveKey = KeyName("Right");
        b.negativeButton = GamepadButtonName("dpleft");
        b.positiveButton = GamepadButtonName("dpright");
        b.gamepadAxis = GamepadAxisName("leftx");
        return b;
    }
    void key(SDL_Keycode k, bool down) { devices.apply(KeyInput{k, down}); }
    void stick(float v) { devices.apply(GamepadAxisInput{0, SDL_CONTROLLER_AXIS_LEFTX, v}); }
    void updateAxes() { KeyAxisBinding::updateAll(devices); }

    InputDevices& devices = InputDevices::get();
};

TEST_F(KeyBindingTest, DigitalInputGivesExactlyMinusOneZeroOrPlusOne) {
    KeyAxisBinding& b = addBinding(world().create("Crane"), "MCLR");
    struct Case { bool left, right, padLeft, padRight; float stickValue; float expected; } cases[] = {
        {false, false, false, false, 0.0f, 0.0f},
        {true, false, false, false, 0.0f, -1.0f},
        {false, true, false, false, 0.0f, 1.0f},
        {true, true, false, false, 0.0f, 0.0f},     // both ways cancel out
        {false, false, true, false, 0.0f, -1.0f},
        {false, false, false, true, 0.5f, 1.0f},    // a held button wins over the stick
        {true, false, false, false, 1.0f, -1.0f},
        {false, false, false, false, -1.0f, -1.0f}, // the stick alone gives its value
    };
    for (const Case& c : cases) {
        devices.apply(DevicesReleased{});
        if (c.left) key(SDLK_LEFT, true);
        if (c.right) key(SDLK_RIGHT, true);
        if (c.padLeft) devices.apply(GamepadButtonInput{0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true});
        if (c.padRight) devices.apply(GamepadButtonInput{0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true});
        stick(c.stickValue);
        updateAxes();
        EXPECT_EQ(b.value(devices), c.expected) << c.left << c.right << c.padLeft << c.padRight << " " << c.stickValue;
        EXPECT_EQ(VirtualAxes::get().value("MCLR"), c.expected);
    }
}

TEST_F(KeyBindingTest, AStickRisesFromItsDeadZoneAndReachesFullDeflectionShortOfTheRim) {
    KeyAxisBinding& b = addBinding(world().create("Crane"), "MCLR");
    struct Case { float deadZone, fullDeflection, stick, reads; };
    const Case cases[] = {
        // The defaults: 0 up to 0.1, then (stick - 0.1) / 0.85, and exactly 1 from 0.95 on.
        {0.1f, 0.95f, 0.0f, 0.0f},   {0.1f, 0.95f, 0.1f, 0.0f},    {0.1f, 0.95f, -0.05f, 0.0f},
        {0.1f, 0.95f, 0.15f, 0.0588235f}, {0.1f, 0.95f, -0.15f, -0.0588235f}, {0.1f, 0.95f, 0.525f, 0.5f},
        {0.1f, 0.95f, 0.95f, 1.0f},  {0.1f, 0.95f, -0.97f, -1.0f}, {0.1f, 0.95f, 1.0f, 1.0f},
        // A binding of its own: a wide dead zone, full at the rim itself.
        {0.3f, 1.0f, 0.3f, 0.0f},    {0.3f, 1.0f, 0.65f, 0.5f},    {0.3f, 1.0f, -1.0f, -1.0f},
        // No dead zone: the stick's own value.
        {0.0f, 1.0f, 0.15f, 0.15f},  {0.0f, 1.0f, -0.7f, -0.7f},
        // A dead zone as wide as the whole throw: past it is all the way.
        {0.5f, 0.5f, 0.4f, 0.0f},    {0.5f, 0.5f, 0.6f, 1.0f},
    };
    for (const Case& c : cases) {
        b.deadZone = c.deadZone;
        b.fullDeflection = c.fullDeflection;
        stick(c.stick);
        EXPECT_NEAR(b.value(devices), c.reads, 1e-6f) << "dead zone " << c.deadZone << ", full at " << c.fullDeflection
                                                      << ", stick " << c.stick;
        if (std::abs(c.reads) == 1.0f) {
            EXPECT_EQ(b.value(devices), c.reads) << "exactly, for full deflection";
        }
    }
}

TEST_F(KeyBindingTest, AnInvertedStickReadsUpAsPositive) {
    KeyAxisBinding& b = addBinding(world().create("Crane"), "MCUD");
    b.invertGamepadAxis = true;
    stick(-1.0f);
    EXPECT_EQ(b.value(devices), 1.0f);
}

TEST_F(KeyBindingTest, OnlyTheActiveMachinesBindingsDeliver) {
    Object& excavator = world().create("Excavator");
    Object& crane = world().create("Crane");
    addBinding(excavator, "MCLR");
    addBinding(crane, "MCLR");
    crane.setActive(false);
    key(SDLK_RIGHT, true);
    updateAxes();
    EXPECT_EQ(VirtualAxes::get().value("MCLR"), 1.0f);

    // Putting the machine away lets go of the axis at once, though the key is still held.
    excavator.setActive(false);
    EXPECT_EQ(VirtualAxes::get().value("MCLR"), 0.0f);
    updateAxes();
    EXPECT_EQ(VirtualAxes::get().value("MCLR"), 0.0f);

    crane.setActive(true);
    updateAxes();
    EXPECT_EQ(VirtualAxes::get().value("MCLR"), 1.0f);
    crane.getComponent<KeyAxisBinding>()->setEnabled(false);
    EXPECT_EQ(VirtualAxes::get().value("MCLR"), 0.0f);
}

TEST_F(KeyBindingTest, ABindingWithoutAnAxisSaysSo) {
    world().create("Crane").addComponent<KeyAxisBinding>();
    EXPECT_EQ(logLines(), (std::vector<std::string>{"KeyAxisBinding on /Crane names no axis; it delivers nothing"}));
}

} // namespace
} // namespace sw::test
