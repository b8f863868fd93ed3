/*
 * Hands the queued events over as one batch, after showing it to the observer.
 */
#include "platform/input/input_event.h"

#include "platform/core/type_info.h"

namespace sw {

InputQueue& InputQueue::get() {
    static InputQueue queue;
    static const bool resetForTests = (ClassState::add("InputQueue", [] { queue.events_.clear(); }), true);
    (void)resetForTests;
    return queue;
}

std::vector<InputEvent> InputQueue::takeAll() {
    std::vector<InputEvent> out;
    // Swapped out before the observer runs, so events pushed from there wait for the next batch.
    out.swap(events_);
    if (observer_ && !out.empty()) observer_(out);
    return out;
}

} // namespace sw
