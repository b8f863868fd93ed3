/*
 * Holds the layout's mirroring and scale, and runs the placer over a control when it joins and
 * over all joined ones when set() is called. The list keeps plain pointers, so a control has to
 * leave before it or its placement is destroyed.
 */
#include "platform/input/touch_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/type_info.h"

namespace sw {

TouchLayout& TouchLayout::get() {
    static TouchLayout layout;
    static const bool resetForTests = (ClassState::add("TouchLayout", [] {
                                           // The placer isn't reset and stays installed.
                                           layout.mirrored_ = false;
                                           layout.scale_ = 1;
                                           layout.running_.clear();
                                       }),
                                       true);
    (void)resetForTests;
    return layout;
}

void TouchLayout::set(bool mirrored, float scale) {
    mirrored_ = mirrored;
    // A scale of 3 becomes 2; NaN would pass through the clamp, so non-finite values become 1.
    scale_ = std::isfinite(scale) ? std::clamp(scale, kSmallest, kLargest) : 1.0f;
    // Over a copy, so that a placer that starts or stops controls can't upset the walk.
    const std::vector<Member> members = running_;
    for (const Member& m : members) place(*m.control, *m.placement);
}

void TouchLayout::join(Behaviour& control, TouchPlacement& placement) {
    // Joining twice thus leaves one entry, with the newer placement.
    leave(control);
    running_.push_back({&control, &placement});
    place(control, placement);
}

void TouchLayout::leave(Behaviour& control) {
    std::erase_if(running_, [&](const Member& m) { return m.control == &control; });
}

} // namespace sw
