#pragma once
// Device input as the frame's input stage receives it: pointer (mouse and fingers), keyboard and
// game controller events in arrival order. The window's SDL feeder and the scenario steps push
// here; the UI system drains the queue at the start of each frame, so that a real device and a
// scripted one go through the same path.
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

namespace sw {

// The mouse is pointer 0; every finger on the screen gets its own id from 1 up.
inline constexpr int kMousePointer = 0;

enum class PointerPhase {
    Down,
    Move,
    Up,
    Cancel,   // the pointer went away without a release (the window lost the focus)
};

struct PointerInput {
    int pointer = kMousePointer;
    PointerPhase phase = PointerPhase::Move;
    glm::vec2 position{0.0f};   // screen pixels, origin bottom-left, y up
};

// A key by its SDL key code (SDL_Keycode), so that names follow SDL_GetKeyFromName.
struct KeyInput {
    std::int32_t key = 0;
    bool down = false;
};

// Game controller buttons and axes by their SDL_GameControllerButton / SDL_GameControllerAxis
// numbers; `pad` tells controllers apart.
struct GamepadButtonInput {
    int pad = 0;
    int button = 0;
    bool down = false;
};

struct GamepadAxisInput {
    int pad = 0;
    int axis = 0;
    float value = 0;   // [-1, 1]
};

// Every key and controller button is up: the window lost the focus, so releases will not come.
struct DevicesReleased {};

using InputEvent = std::variant<PointerInput, KeyInput, GamepadButtonInput, GamepadAxisInput, DevicesReleased>;

class InputQueue {
public:
    static InputQueue& get();

    void push(InputEvent event) { events_.push_back(event); }
    // The queued events in arrival order; the queue is empty afterwards.
    std::vector<InputEvent> takeAll();
    bool empty() const { return events_.empty(); }

    // Sees every batch that is taken, as it is taken (a recording of the run); empty: none.
    using Observer = std::function<void(const std::vector<InputEvent>&)>;
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    std::vector<InputEvent> events_;
    Observer observer_;
};

} // namespace sw
