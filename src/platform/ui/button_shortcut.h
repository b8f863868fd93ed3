#pragma once
// A key and a controller button that press the on-screen button on the same object, placed beside
// it in its scene or template file: the shortcut clicks the button once each time the key or
// controller button goes down, and only while a finger could tap it (shown, interactable, and not
// covered by anything that takes taps), so that keys never do what the screen does not offer.
#include <vector>

#include "platform/core/component.h"
#include "platform/input/input_event.h"
#include "platform/input/input_names.h"

namespace sw {

class ButtonShortcut : public Behaviour {
    SW_TYPE(ButtonShortcut, Behaviour)
public:
    KeyName key;
    GamepadButtonName gamepadButton;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    // Clicks the buttons of the running shortcuts that this key or controller event presses (the
    // frame's input stage).
    static void pressAll(const InputEvent& event);

private:
    bool pressedBy(const InputEvent& event) const;
    bool tappable() const;
};

} // namespace sw
