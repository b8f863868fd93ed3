#pragma once
// A pointer played by a script (the scenario's drag step): it presses, moves in even steps, one a
// frame, and releases, through the input queue like a real one.
#include <optional>

#include <glm/vec2.hpp>

#include "platform/input/input_event.h"

namespace sw {

class ScriptedPointer {
public:
    explicit ScriptedPointer(InputQueue& queue = InputQueue::get()) : queue_(queue) {}

    // Presses at `from` now; later frames move towards `to`, reaching it `seconds` after `now`,
    // and release there. With 0 seconds the move and the release come at once.
    void startDrag(glm::vec2 from, glm::vec2 to, double seconds, double now);
    // Queues the steps that are due at `now` (unscaled seconds).
    void advance(double now);
    bool busy() const { return drag_.has_value(); }

private:
    struct Drag {
        glm::vec2 from, to;
        double start, seconds;
    };
    InputQueue& queue_;
    std::optional<Drag> drag_;
};

} // namespace sw
