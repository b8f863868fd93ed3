#include "platform/render/world_scale_governor.h"

#include <algorithm>

namespace sw::render {
namespace {
// Decisions rest on this many frames (half a second at 60 a second), so that one slow frame
// changes nothing.
constexpr int kFramesPerDecision = 30;
// A step up is taken only when it is expected to leave this share of the budget free, so that
// the scale does not swing between two steps.
constexpr double kHeadroom = 0.8;
} // namespace

void WorldScaleGovernor::addFrame(double busySeconds) {
    busy_ += busySeconds;
    if (++frames_ < kFramesPerDecision) return;
    const double average = busy_ / frames_;
    busy_ = 0;
    frames_ = 0;
    // The world's cost goes with its pixels, the square of the scale. Part of a frame doesn't
    // (the UI, the game's own work), so a step down may need a second one, and a step up is
    // predicted on the safe side.
    const auto costAt = [&](float scale) { return average * (scale * scale) / (scale_ * scale_); };
    if (average > budget_) {
        float next = scale_ - kStep;
        while (next - kStep >= kSmallest && costAt(next) > budget_) next -= kStep;
        scale_ = std::max(next, kSmallest);
    } else if (scale_ < 1.0f && costAt(scale_ + kStep) < budget_ * kHeadroom) {
        scale_ = std::min(scale_ + kStep, 1.0f);
    }
}

} // namespace sw::render
