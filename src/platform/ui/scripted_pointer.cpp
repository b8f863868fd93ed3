#include "platform/ui/scripted_pointer.h"

#include <cassert>

namespace sw {

namespace {
// The frame clock adds up 1/60 s steps; a step due at the end of the drag may come out a hair early.
constexpr double kTimeTolerance = 1e-9;
} // namespace

void ScriptedPointer::startDrag(glm::vec2 from, glm::vec2 to, double seconds, double now) {
    assert(!busy() && seconds >= 0);
    queue_.push(PointerInput{kMousePointer, PointerPhase::Down, from});
    drag_ = Drag{from, to, now, seconds};
    if (seconds <= 0) advance(now);
}

void ScriptedPointer::advance(double now) {
    if (!drag_) return;
    const Drag& d = *drag_;
    const double t = d.seconds > 0 ? (now - d.start) / d.seconds : 1.0;
    if (t <= 0) return;
    if (t + kTimeTolerance >= 1.0) {
        queue_.push(PointerInput{kMousePointer, PointerPhase::Move, d.to});
        queue_.push(PointerInput{kMousePointer, PointerPhase::Up, d.to});
        drag_.reset();
        return;
    }
    queue_.push(PointerInput{kMousePointer, PointerPhase::Move, d.from + (d.to - d.from) * static_cast<float>(t)});
}

} // namespace sw
