/*
 * Folds input events one at a time into the current state of keys, pointers and controllers.
 * apply() takes the events in, and the const queries only read what it left. Two records outlast a
 * release: the keys pressed since forgetPresses() was last called, and a running press count that
 * only a reset of the whole object takes back to 0.
 */
#include "platform/input/input_devices.h"

#include <cmath>

#include "platform/core/type_info.h"

namespace sw {

InputDevices& InputDevices::get() {
    static InputDevices devices;
    // Static, so the reset is registered once, on the first call. It assigns into the same object,
    // so references from get() stay good.
    static const bool resetForTests = (ClassState::add("InputDevices", [] { devices = InputDevices(); }), true);
    (void)resetForTests;
    return devices;
}

void InputDevices::apply(const InputEvent& event) {
    if (auto* p = std::get_if<PointerInput>(&event)) {
        lastPointerPosition_ = p->position;
        if (p->phase == PointerPhase::Up || p->phase == PointerPhase::Cancel) {
            // A finger that is lifted is gone; the mouse stays where it is.
            if (p->pointer == kMousePointer) pointers_[p->pointer] = {p->position, false};
            else pointers_.erase(p->pointer);
        } else {
            // A pointer not seen before starts as not down, so a hovering mouse has a position
            // without counting as pressed.
            Pointer& state = pointers_[p->pointer];
            state.position = p->position;
            if (p->phase == PointerPhase::Down) {
                state.down = true;
                ++presses_;
            }
        }
    } else if (auto* k = std::get_if<KeyInput>(&event)) {
        if (k->down) notePress(k->key);
        else keys_.erase(k->key);
    } else if (auto* b = std::get_if<GamepadButtonInput>(&event)) {
        if (b->down && padButtons_.insert({b->pad, b->button}).second) ++presses_;
        if (!b->down) padButtons_.erase({b->pad, b->button});
    } else if (auto* a = std::get_if<GamepadAxisInput>(&event)) {
        constexpr float kStickRest = 0.25f; // a stick left alone never sits quite at 0
        float& value = padAxes_[{a->pad, a->axis}];
        // Compared before the new value is stored: 0.1 to 0.3 counts a press, 0.3 to 0.9 does not.
        if (std::abs(value) <= kStickRest && std::abs(a->value) > kStickRest) ++presses_;
        value = a->value;
    } else if (std::holds_alternative<DevicesReleased>(event)) {
        // Pointers are not touched here; they end by their own Up or Cancel.
        keys_.clear();
        padButtons_.clear();
        padAxes_.clear();
    }
}

void InputDevices::notePress(std::int32_t key) {
    // A key that is down already (an auto-repeat) is no new press.
    if (!keys_.insert(key).second) return;
    pressedKeys_.insert(key);
    ++presses_;
}

bool InputDevices::gamepadButtonDown(int button) const {
    for (auto& pb : padButtons_)
        if (pb.second == button) return true;
    return false;
}

float InputDevices::gamepadAxis(int axis) const {
    float furthest = 0;
    for (auto& [key, value] : padAxes_)
        if (key.second == axis && std::abs(value) > std::abs(furthest)) furthest = value;
    // Keeps the sign: -0.8 on one controller beats 0.5 on another. With no reading it is 0.
    return furthest;
}

std::optional<glm::vec2> InputDevices::pointerPosition(int pointer) const {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return std::nullopt;
    return it->second.position;
}

bool InputDevices::pointerDown(int pointer) const {
    auto it = pointers_.find(pointer);
    return it != pointers_.end() && it->second.down;
}

int InputDevices::pointersDown() const {
    int n = 0;
    for (auto& [id, p] : pointers_) n += p.down ? 1 : 0;
    return n;
}

} // namespace sw
