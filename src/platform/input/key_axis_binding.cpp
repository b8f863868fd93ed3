/*
 * Turns keys, controller buttons and a stick into one number per binding and writes it to a named
 * virtual axis. onEnable() makes the binding's source name and puts it on a shared list, which
 * updateAll() walks. For each binding there, value() works out the number and writtenValue() drops
 * it to 0 when controlUsable() refuses. onDisable() must follow each onEnable(), because the list
 * holds plain pointers.
 */
#include "platform/input/key_axis_binding.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/input/input_devices.h"
#include "platform/input/touch_joystick.h"
#include "platform/input/virtual_axes.h"

namespace sw {

namespace {
// Bindings that are running, in the order they started: the ones the input stage updates.
std::vector<KeyAxisBinding*>& runningBindings() {
    static std::vector<KeyAxisBinding*> list;
    return list;
}

KeyAxisBinding::ControlCheck& controlCheck() {
    static KeyAxisBinding::ControlCheck check;
    return check;
}
} // namespace

SW_REGISTER(KeyAxisBinding) {
    type.field("axis", &KeyAxisBinding::axis)
        .field("negativeKey", &KeyAxisBinding::negativeKey)
        .field("positiveKey", &KeyAxisBinding::positiveKey)
        .field("negativeButton", &KeyAxisBinding::negativeButton)
        .field("positiveButton", &KeyAxisBinding::positiveButton)
        .field("gamepadAxis", &KeyAxisBinding::gamepadAxis)
        .field("invertGamepadAxis", &KeyAxisBinding::invertGamepadAxis)
        .field("deadZone", &KeyAxisBinding::deadZone)
        .field("fullDeflection", &KeyAxisBinding::fullDeflection)
        .optionalField("controls", &KeyAxisBinding::controls)
        .classState([] { runningBindings().clear(); });
}

float KeyAxisBinding::value(const InputDevices& devices) const {
    const bool negative = (!negativeKey.empty() && devices.keyDown(negativeKey.code)) ||
                          (!negativeButton.empty() && devices.gamepadButtonDown(negativeButton.button));
    const bool positive = (!positiveKey.empty() && devices.keyDown(positiveKey.code)) ||
                          (!positiveButton.empty() && devices.gamepadButtonDown(positiveButton.button));
    // Both directions held give 1 - 1 = 0 and still return here, so a deflected stick does not
    // show through.
    if (negative || positive) return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
    if (gamepadAxis.empty()) return 0.0f;
    const float stick = devices.gamepadAxis(gamepadAxis.axis) * (invertGamepadAxis ? -1.0f : 1.0f);
    // A stepped joystick brings its own threshold, so deadZone and fullDeflection play no part on
    // this path.
    if (const TouchJoystick* joystick = steppedControl()) return TouchJoystick::steppedValue(stick, joystick->stepShare);
    const float amount = std::abs(stick);
    if (amount <= deadZone) return 0.0f;
    // A dead zone that reaches full deflection leaves nothing to rescale: past it is all the way.
    const float span = fullDeflection - deadZone;
    // With the defaults the span is 0.85: a stick at 0.525 gives 0.425 / 0.85 = 0.5, and one at
    // -0.97 is capped to -1.
    const float rescaled = span > 0 ? std::min((amount - deadZone) / span, 1.0f) : 1.0f;
    return stick < 0 ? -rescaled : rescaled;
}

// The first stepped joystick in list order wins, whether or not it is shown at the moment.
const TouchJoystick* KeyAxisBinding::steppedControl() const {
    for (const Ref<Object>& c : controls)
        if (const Object* control = c.get())
            if (const TouchJoystick* joystick = control->getComponent<TouchJoystick>(); joystick && joystick->stepped)
                return joystick;
    return nullptr;
}

bool KeyAxisBinding::controlUsable() const {
    // Tested before the empty list, so a pause also stops bindings that name no control.
    if (engine().time().scale() == 0) return false;
    if (controls.empty()) return true;
    const ControlCheck& check = controlCheck();
    // References that give no object are skipped. If none of the listed ones gives an object the
    // result is false, unlike an empty list, which is usable.
    for (const Ref<Object>& c : controls)
        if (const Object* control = c.get())
            if (check ? check(*control) : control->activeInHierarchy()) return true;
    return false;
}

float KeyAxisBinding::writtenValue(const InputDevices& devices) const {
    const float v = value(devices);
    // Testing for 0 first saves the control check while nothing is pressed.
    return v != 0.0f && !controlUsable() ? 0.0f : v;
}

void KeyAxisBinding::setControlCheck(ControlCheck check) { controlCheck() = std::move(check); }

void KeyAxisBinding::onCreate() {
    if (axis.empty()) log("KeyAxisBinding on " + object().path() + " names no axis; it delivers nothing");
}

void KeyAxisBinding::onEnable() {
    source_ = "keys@" + std::to_string(handle().index) + "." + std::to_string(handle().generation);
    runningBindings().push_back(this);
}

void KeyAxisBinding::onDisable() {
    auto& list = runningBindings();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // A machine that is put away lets go of its axis at once, even with a key still held.
    VirtualAxes::get().clearSource(source_);
}

void KeyAxisBinding::updateAll(const InputDevices& devices) {
    // Writes 0 as well, which is how a released key brings its share of the axis back. The list
    // must not change during this loop, so nothing called from it may enable or disable a binding.
    for (KeyAxisBinding* b : runningBindings())
        if (b->isActiveAndEnabled() && !b->axis.empty()) VirtualAxes::get().set(b->axis, b->source_, b->writtenValue(devices));
}

} // namespace sw
