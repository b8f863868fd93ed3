// A key or controller button that presses an on-screen button: once per press, and only while a
// finger could tap the button.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/button.h"
#include "platform/ui/button_shortcut.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "ui_fixture.h"

namespace sw::test {
namespace {

// One button on a panel, wired to both Space and the controller's b, with a counter for its
// clicks. Canvas, panel and button are kept separately so that a test can switch off each level.
class Shortcut : public UiTest {
protected:
    Shortcut() {
        canvas = &createCanvas(world(), "Controls");
        panel = &createElement(*canvas, "Panel", {0, 0, 1280, 720});
        drop = &createElement(*panel, "btnDrop", {1000, 100, 200, 120});
        // The image gives the button an area that a pointer can hit. The shortcut needs that too,
        // as it works only where a tap would.
        drop->addComponent<Image>();
        button = &drop->addComponent<Button>();
        button->addListener([this] { ++clicks; });
        auto& shortcut = drop->addComponent<ButtonShortcut>();
        shortcut.key = KeyName("Space");
        shortcut.gamepadButton = GamepadButtonName("b");
        runFrames(1);
    }
    // Queues one input and runs one frame, so its effect is visible when the call returns.
    void key(const char* name, bool down) { InputQueue::get().push(KeyInput{KeyName(name).code, down}), runFrames(1); }
    void pad(const char* name, bool down) {
        InputQueue::get().push(GamepadButtonInput{0, GamepadButtonName(name).button, down}), runFrames(1);
    }
    // Press and release fall in two separate frames.
    void pressSpace() { key("Space", true), key("Space", false); }

    Object* canvas = nullptr;
    Object* panel = nullptr;
    Object* drop = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

// The click comes with the press and not with the release, and holding the key for more frames
// does not repeat it.
TEST_F(Shortcut, EachPressOfTheKeyOrTheControllerButtonClicksOnce) {
    key("Space", true);
    EXPECT_EQ(clicks, 1);
    runFrames(5);
    key("Space", false);
    EXPECT_EQ(clicks, 1) << "held and let go: still one click";
    pad("b", true);
    pad("b", false);
    EXPECT_EQ(clicks, 2);
    key("Return", true);
    pad("a", true);
    EXPECT_EQ(clicks, 2) << "other keys and buttons press nothing";
    // A press and its release in one input stage still count.
    InputQueue::get().push(KeyInput{KeyName("Space").code, true});
    // Both inputs are queued before the frame runs, so the key is already up again when the frame
    // has read them. Looking at the held state alone would miss this press.
    InputQueue::get().push(KeyInput{KeyName("Space").code, false});
    runFrames(1);
    EXPECT_EQ(clicks, 3);
}

// Each case turns one obstacle on, expects no click, then removes it and expects exactly one. The
// second half shows that the obstacle was the cause and leaves the scene ready for the next case.
TEST_F(Shortcut, PressesNothingWhileTheButtonCannotBeTapped) {
    Object* cover = &createCanvas(world(), "Cover", 5);
    createElement(*cover, "Shade", {0, 0, 1280, 720}).addComponent<Image>();
    runFrames(1);
    const std::pair<const char*, std::function<void(bool)>> cases[] = {
        {"the button hidden", [&](bool on) { drop->setActive(on); }},
        {"the panel around it hidden", [&](bool on) { panel->setActive(on); }},
        {"its canvas disabled", [&](bool on) { canvas->getComponent<Canvas>()->setEnabled(on); }},
        {"the button disabled", [&](bool on) { button->setEnabled(on); }},
        {"the button not interactable", [&](bool on) { button->interactable = on; }},
        {"a canvas over it", [&](bool on) { cover->getComponent<Canvas>()->setEnabled(!on); }},
    };
    // The cover lies over the whole screen on a higher canvas, so it has to be off for the other
    // cases. Its own case therefore inverts the flag.
    cover->getComponent<Canvas>()->setEnabled(false);
    for (const auto& [what, turn] : cases) {
        turn(false);
        pressSpace();
        EXPECT_EQ(clicks, 0) << what;
        turn(true);
        pressSpace();
        EXPECT_EQ(clicks, 1) << what;
        // Back to zero, since the checks expect 0 and then 1 in each case.
        clicks = 0;
    }
}

// Both buttons listen to Space, and the first one's click hides it and shows the second while the
// key is still down. One press must not run through both, so the second button waits for a new
// press and ignores the one already held.
TEST_F(Shortcut, AButtonThatAClickBringsUpWaitsForTheNextPress) {
    Object& next = createElement(*panel, "btnNext", {700, 100, 200, 120});
    next.addComponent<Image>();
    int nextClicks = 0;
    next.addComponent<Button>().addListener([&] { ++nextClicks; });
    next.addComponent<ButtonShortcut>().key = KeyName("Space");
    next.setActive(false);
    // Added after the fixture's counting listener, so that click is counted as well as swapping
    // the buttons.
    button->addListener([&] {
        drop->setActive(false);
        next.setActive(true);
    });
    runFrames(1);
    pressSpace();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(nextClicks, 0);
    pressSpace();
    EXPECT_EQ(nextClicks, 1);
}

} // namespace
} // namespace sw::test
