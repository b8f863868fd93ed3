#include "platform/ui/activity_indicator.h"

#include <cmath>

#include "platform/core/type_info.h"

namespace sw {

ActivityIndicator& ActivityIndicator::get() {
    static ActivityIndicator indicator;
    static const bool resetForTests = (ClassState::add("ActivityIndicator", [] { indicator = ActivityIndicator(); }), true);
    (void)resetForTests;
    return indicator;
}

void ActivityIndicator::show(Style style) {
    // Showing it again while it spins changes the style, not the angle.
    if (!shown_) angle_ = 0;
    shown_ = true;
    style_ = style;
}

void ActivityIndicator::advance(float unscaledSeconds) {
    if (!shown_) return;
    angle_ = std::fmod(angle_ + 360.0f * kTurnsPerSecond * unscaledSeconds, 360.0f);
}

} // namespace sw
