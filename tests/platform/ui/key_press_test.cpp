// A key press is an event of the frame whose input stage saw it go down: it counts once, also when
// the key is up again before the frame ends (a child's quick tap at a low frame rate).
#include <gtest/gtest.h>

#include "platform/input/input_devices.h"
#include "platform/input/input_names.h"
#include "ui_fixture.h"

namespace sw::test {
namespace {

class KeyPress : public UiTest {
protected:
    void push(bool down) { InputQueue::get().push(KeyInput{f3, down}); }
    bool pressed() const { return InputDevices::get().keyPressed(f3); }
    const std::int32_t f3 = KeyName("F3").code;
};

TEST_F(KeyPress, ATapWithinOneFrameCountsOnceInThatFrame) {
    push(true);
    push(false);
    runFrames(1);
    EXPECT_TRUE(pressed());
    EXPECT_FALSE(InputDevices::get().keyDown(f3));
    runFrames(1);
    EXPECT_FALSE(pressed()) << "the next frame has a press of its own to see";
}

TEST_F(KeyPress, AHeldKeyIsPressedOnlyInTheFrameItWentDown) {
    push(true);
    runFrames(1);
    EXPECT_TRUE(pressed());
    push(true);   // the auto-repeat of a held key
    runFrames(1);
    EXPECT_FALSE(pressed());
    push(false);
    push(true);
    runFrames(1);
    EXPECT_TRUE(pressed()) << "let go and pressed again";
}

} // namespace
} // namespace sw::test
