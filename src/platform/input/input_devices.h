#pragma once
// What the devices hold down right now: keys, controller buttons and sticks, and where each
// pointer is. Updated from the input queue in the frame's input stage; read by the key bindings
// and by behaviours that follow the pointer.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/input/input_event.h"

namespace sw {

class InputDevices {
public:
    static InputDevices& get();

    void apply(const InputEvent& event);

    bool keyDown(std::int32_t key) const { return keys_.count(key) != 0; }
    // Went down in this frame's input, even if it is up again already: at a low frame rate a
    // quick tap starts and ends between two frames, and it still counts once.
    bool keyPressed(std::int32_t key) const { return pressedKeys_.count(key) != 0; }
    // A new frame's input begins: the presses of the last one are over.
    void forgetPresses() { pressedKeys_.clear(); }
    // On any connected controller.
    bool gamepadButtonDown(int button) const;
    // The stick or trigger deflected furthest on any controller, in [-1, 1].
    float gamepadAxis(int axis) const;

    // Where the pointer that moved last is, in screen pixels: the mouse, or the finger that
    // touched or moved most recently.
    glm::vec2 pointerPosition() const { return lastPointerPosition_; }
    std::optional<glm::vec2> pointerPosition(int pointer) const;
    bool pointerDown(int pointer) const;
    int pointersDown() const;
    // How many presses there have been so far: keys, pointers and controller buttons going down,
    // sticks leaving their rest. Counted as they come, so a tap within one frame counts too.
    std::uint64_t presses() const { return presses_; }

private:
    void notePress(std::int32_t key);

    struct Pointer {
        glm::vec2 position{0.0f};
        bool down = false;
    };
    std::set<std::int32_t> keys_;
    std::set<std::int32_t> pressedKeys_;
    std::set<std::pair<int, int>> padButtons_;      // (pad, button)
    std::map<std::pair<int, int>, float> padAxes_;  // (pad, axis) -> value
    std::map<int, Pointer> pointers_;
    glm::vec2 lastPointerPosition_{0.0f};
    std::uint64_t presses_ = 0;
};

} // namespace sw
