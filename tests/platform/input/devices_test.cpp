// Device state from input events: keys, controllers, pointers.
#include <gtest/gtest.h>

#include "platform/input/input_devices.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Feeds input events to the shared InputDevices with apply() and reads back the state they add up
// to. Events carry a controller or pointer number, while some queries take none and have to
// combine several devices into one answer.
class DevicesTest : public EngineTest {
protected:
    InputDevices& devices = InputDevices::get();
};

TEST_F(DevicesTest, KeysAndButtonsAreHeldUntilReleasedOrTheFocusGoes) {
    devices.apply(KeyInput{'w', true});
    devices.apply(GamepadButtonInput{3, 0, true});
    devices.apply(GamepadButtonInput{5, 0, true});
    // Only controller 3 lets go; controller 5 still holds the same button, so the combined answer
    // stays true.
    devices.apply(GamepadButtonInput{3, 0, false});
    EXPECT_TRUE(devices.keyDown('w'));
    EXPECT_TRUE(devices.gamepadButtonDown(0)) << "still held on the second controller";
    devices.apply(DevicesReleased{});
    EXPECT_FALSE(devices.keyDown('w'));
    EXPECT_FALSE(devices.gamepadButtonDown(0));
}

TEST_F(DevicesTest, AStickReadsTheControllerDeflectedFurthest) {
    devices.apply(GamepadAxisInput{1, 0, 0.3f});
    devices.apply(GamepadAxisInput{2, 0, -0.8f});
    devices.apply(GamepadAxisInput{1, 1, 1.0f});
    // The distance from the centre decides and the sign is kept: -0.8 beats 0.3. Axis 2 has had no
    // event and reads 0.
    EXPECT_EQ(devices.gamepadAxis(0), -0.8f);
    EXPECT_EQ(devices.gamepadAxis(1), 1.0f);
    EXPECT_EQ(devices.gamepadAxis(2), 0.0f);
}

TEST_F(DevicesTest, ALiftedFingerIsGoneWhileTheMouseStaysWhereItWas) {
    devices.apply(PointerInput{kMousePointer, PointerPhase::Down, {10, 20}});
    devices.apply(PointerInput{1, PointerPhase::Down, {300, 40}});
    EXPECT_EQ(devices.pointersDown(), 2);
    EXPECT_EQ(devices.pointerPosition(), glm::vec2(300, 40)) << "the pointer that moved last";

    devices.apply(PointerInput{1, PointerPhase::Up, {310, 45}});
    devices.apply(PointerInput{kMousePointer, PointerPhase::Up, {12, 22}});
    // A finger's position is gone after Up, while the mouse keeps the place of its own Up event
    // although it is no longer down.
    EXPECT_EQ(devices.pointerPosition(1), std::nullopt);
    EXPECT_EQ(devices.pointerPosition(kMousePointer), glm::vec2(12, 22));
    EXPECT_FALSE(devices.pointerDown(kMousePointer));
    EXPECT_EQ(devices.pointersDown(), 0);
}

} // namespace
} // namespace sw::test
