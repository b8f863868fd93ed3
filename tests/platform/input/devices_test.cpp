// Device state from input events: keys, controllers, pointers.
#include <gtest/gtest.h>

#include "platform/input/input_devices.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// The reference is to the shared InputDevices, so events applied in a test change the state that
// its later steps read.
class DevicesTest : public EngineTest {
protected:
    InputDevices& devices = InputDevices::get();
};

TEST_F(DevicesTest, KeysAndButtonsAreHeldUntilReleasedOrTheFocusGoes) {
    devices.apply(KeyInput{'w', true});
    // Controller first, then button. The query names only the button and holds while at least one
    // controller has it down, so letting go on controller 3 leaves controller 5 holding it.
    devices.apply(GamepadButtonInput{3, 0, true});
    devices.apply(GamepadButtonInput{5, 0, true});
    devices.apply(GamepadButtonInput{3, 0, false});
    EXPECT_TRUE(devices.keyDown('w'));
    EXPECT_TRUE(devices.gamepadButtonDown(0)) << "still held on the second controller";
    devices.apply(DevicesReleased{});
    EXPECT_FALSE(devices.keyDown('w'));
    EXPECT_FALSE(devices.gamepadButtonDown(0));
}

// The cases form one run on the same devices, and each relies on the state left by those before
// it: the repeat counts 0 only because the key is already down. Reordering them changes the
// expected counts.
TEST_F(DevicesTest, CountsPressesAsTheyComeButNotWhatIsAlreadyHeld) {
    struct Case {
        const char* what;
        InputEvent event;
        int presses;
    } cases[] = {
        {"a key goes down", KeyInput{'w', true}, 1},
        {"the same key again, still held (a repeat)", KeyInput{'w', true}, 0},
        {"it comes up", KeyInput{'w', false}, 0},
        {"a finger touches", PointerInput{1, PointerPhase::Down, {10, 10}}, 1},
        {"it moves", PointerInput{1, PointerPhase::Move, {20, 10}}, 0},
        {"it lifts", PointerInput{1, PointerPhase::Up, {20, 10}}, 0},
        {"a controller button", GamepadButtonInput{0, 2, true}, 1},
        {"a stick leaves its rest", GamepadAxisInput{0, 0, 0.9f}, 1},
        {"it moves on, out of its rest still", GamepadAxisInput{0, 0, -0.9f}, 0},
        {"a stick trembling at its rest", GamepadAxisInput{0, 1, 0.1f}, 0},
    };
    for (const Case& c : cases) {
        // Only the difference is compared, so presses counted earlier don't matter.
        const std::uint64_t before = devices.presses();
        devices.apply(c.event);
        EXPECT_EQ(devices.presses() - before, static_cast<std::uint64_t>(c.presses)) << c.what;
    }
}

TEST_F(DevicesTest, AStickReadsTheControllerDeflectedFurthest) {
    devices.apply(GamepadAxisInput{1, 0, 0.3f});
    devices.apply(GamepadAxisInput{2, 0, -0.8f});
    devices.apply(GamepadAxisInput{1, 1, 1.0f});
    // Furthest goes by absolute value but the sign is kept: -0.8 wins over 0.3. The value comes
    // through exactly, with no dead zone applied at this level, and an axis without events reads
    // 0.
    EXPECT_EQ(devices.gamepadAxis(0), -0.8f);
    EXPECT_EQ(devices.gamepadAxis(1), 1.0f);
    EXPECT_EQ(devices.gamepadAxis(2), 0.0f);
}

TEST_F(DevicesTest, ALiftedFingerIsGoneWhileTheMouseStaysWhereItWas) {
    devices.apply(PointerInput{kMousePointer, PointerPhase::Down, {10, 20}});
    devices.apply(PointerInput{1, PointerPhase::Down, {300, 40}});
    EXPECT_EQ(devices.pointersDown(), 2);
    EXPECT_EQ(devices.pointerPosition(), glm::vec2(300, 40)) << "the pointer that moved last";

    // Both pointers lift at a new place. The finger's position is dropped, while the mouse takes
    // on the new one, (12, 22), and keeps it with no button held. Having a position is therefore
    // not the same as being down.
    devices.apply(PointerInput{1, PointerPhase::Up, {310, 45}});
    devices.apply(PointerInput{kMousePointer, PointerPhase::Up, {12, 22}});
    EXPECT_EQ(devices.pointerPosition(1), std::nullopt);
    EXPECT_EQ(devices.pointerPosition(kMousePointer), glm::vec2(12, 22));
    EXPECT_FALSE(devices.pointerDown(kMousePointer));
    EXPECT_EQ(devices.pointersDown(), 0);
}

} // namespace
} // namespace sw::test
