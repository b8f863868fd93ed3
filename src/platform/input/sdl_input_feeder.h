#pragma once
// Turns the window's SDL events into the engine's input events: the left mouse button as
// pointer 0, each finger as a pointer of its own, keys, and game controllers (opened as they are
// plugged in). Positions become screen pixels with the origin at the bottom-left. The window code
// calls feed() for every event it polls; the events then wait in the input queue for the frame's
// input stage, where headless scenario input goes too.
#include <cstdint>
#include <map>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/input/input_event.h"

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;

namespace sw {

class SdlInputFeeder {
public:
    explicit SdlInputFeeder(InputQueue& queue = InputQueue::get());
    ~SdlInputFeeder();
    SdlInputFeeder(const SdlInputFeeder&) = delete;
    SdlInputFeeder& operator=(const SdlInputFeeder&) = delete;

    // Follows this window: sets the screen to its size in pixels now and at every resize.
    void attach(SDL_Window* window);
    // Queues what the event means for input; false for events that are not input.
    bool feed(const SDL_Event& event);

private:
    glm::vec2 fromWindow(float x, float y) const;
    glm::vec2 fromTouch(float x, float y) const;
    int fingerPointer(std::int64_t touch, std::int64_t finger);
    void pointer(int id, PointerPhase phase, glm::vec2 position);
    void followWindowSize();
    void releaseEverything();
    void openController(int deviceIndex);
    void closeController(std::int32_t instance);

    InputQueue& queue_;
    SDL_Window* window_ = nullptr;
    bool mouseDown_ = false;
    glm::vec2 mousePosition_{0.0f};
    struct Finger {
        int pointer;
        glm::vec2 position;
    };
    std::map<std::pair<std::int64_t, std::int64_t>, Finger> fingers_;   // (touch device, finger)
    std::map<std::int32_t, _SDL_GameController*> controllers_;          // by joystick instance
};

} // namespace sw
