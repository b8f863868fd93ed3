#include "platform/core/time.h"

#include <charconv>
#include <cmath>

namespace sw {

int Time::beginFrame(double unscaled) {
    ++frame_;
    unscaledDelta_ = static_cast<float>(unscaled);
    unscaled_ += unscaled;
    const double scaled = unscaled * scale_;
    frameDelta_ = static_cast<float>(scaled);
    scaled_ += scaled;
    unsimulated_ += scaled;
    // A small tolerance keeps 1/60 s frames from losing a step to rounding (three frames are 0.05 s).
    int steps = static_cast<int>(std::floor(unsimulated_ / kPhysicsStep + 1e-7));
    if (steps > kMaxStepsPerFrame) {
        steps = kMaxStepsPerFrame;
        unsimulated_ = 0;   // a long frame drops the time it can't simulate
    } else {
        unsimulated_ = std::max(0.0, unsimulated_ - steps * kPhysicsStep);
    }
    return steps;
}

double secondsAsWritten(float seconds) {
    // The shortest decimal that reads back as the same float is the one it was written as.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    double value = seconds;
    std::from_chars(text, written.ptr, value);
    return value;
}

} // namespace sw
