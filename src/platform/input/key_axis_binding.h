#pragma once
// Keyboard and game controller input for one virtual axis, placed on a machine in its scene or
// template file so that each machine's keys live with it: the binding delivers only while its
// object is active and the behaviour enabled. Keys and controller buttons give exactly -1, 0 or
// +1, so the machines' full-deflection rule treats them like a joystick pushed to its rim. A
// stick gives its own value past a dead zone, rescaled so that it rises from 0 at the edge of the
// dead zone and reaches exactly -1 or +1 at `fullDeflection`, short of the rim that worn sticks
// never quite reach.
//
// A binding stands for the on-screen controls it names in `controls` and writes its axis only
// while one of them could take a finger (shown and not covered) and the game is not paused, so
// keys never move what the screen does not offer. Bound to a stepped joystick, the stick steps
// at the joystick's share as well: the joints behind it move only at full deflection.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/input/input_names.h"

namespace sw {

class InputDevices;
class TouchJoystick;

class KeyAxisBinding : public Behaviour {
    SW_TYPE(KeyAxisBinding, Behaviour)
public:
    std::string axis;
    KeyName negativeKey;
    KeyName positiveKey;
    GamepadButtonName negativeButton;
    GamepadButtonName positiveButton;
    GamepadAxisName gamepadAxis;
    bool invertGamepadAxis = false;   // controller sticks read positive downwards
    float deadZone = 0.1f;            // stick deflections up to this read 0
    float fullDeflection = 0.95f;     // and from this on exactly -1 or +1
    std::vector<Ref<Object>> controls;   // may be empty: a binding without an on-screen control

    // Held keys and buttons decide when there are any (both directions held cancel out to 0);
    // otherwise the stick, rescaled between its dead zone and full deflection.
    float value(const InputDevices& devices) const;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    // Whether a finger could use one of `controls` now, and the game runs.
    bool controlUsable() const;

    // Writes the value of every running binding into its axis (the frame's input stage).
    static void updateAll(const InputDevices& devices);

    // How a control is found usable; the UI layer, which knows what covers what, hands it in.
    // Without one, a shown control is usable.
    using ControlCheck = std::function<bool(const Object& control)>;
    static void setControlCheck(ControlCheck check);

private:
    const TouchJoystick* steppedControl() const;
    float writtenValue(const InputDevices& devices) const;

    std::string source_;   // this binding's share of its axis
};

} // namespace sw
