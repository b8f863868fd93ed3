#pragma once
// The clocks of a frame. Scaled time drives physics steps, delayed calls, waits and tweens; the
// time scale 0 (pause) stops all of those while per-frame hooks go on with an elapsed time of 0.
#include <cstdint>

namespace sw {

class Time {
public:
    static constexpr double kPhysicsStep = 0.02;   // 50 steps per second
    static constexpr int kMaxStepsPerFrame = 8;

    double scale() const { return scale_; }
    void setScale(double s) { scale_ = s < 0 ? 0 : s; }

    // Elapsed time of the current frame, or of the current physics step inside a step hook.
    float delta() const { return inPhysicsStep_ ? static_cast<float>(kPhysicsStep) : frameDelta_; }
    float unscaledDelta() const { return unscaledDelta_; }
    double now() const { return scaled_; }           // scaled seconds since the start
    double unscaledNow() const { return unscaled_; }
    std::uint64_t frame() const { return frame_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

    // Delayed calls and waits: the scaled time `seconds` from now, and whether this frame reached
    // it. Sums of frame lengths carry rounding (six frames of 1/60 s make 0.09999999999999999),
    // which the comparison allows for, so a call due at t runs in the first frame that reaches t.
    double dueIn(double seconds) const { return scaled_ + (seconds > 0 ? seconds : 0); }
    bool reached(double due) const { return scaled_ >= due - 1e-9 * (1 + (due < 0 ? -due : due)); }

    // Used by the frame: starts a frame of `unscaled` seconds and says how many physics steps are due.
    int beginFrame(double unscaled);
    void setInPhysicsStep(bool in) { inPhysicsStep_ = in; }

private:
    double scale_ = 1.0;
    double scaled_ = 0;
    double unscaled_ = 0;
    double unsimulated_ = 0;
    float frameDelta_ = 0;
    float unscaledDelta_ = 0;
    std::uint64_t frame_ = 0;
    bool inPhysicsStep_ = false;
};

// A length of time held in a float, read as the decimal it was written as: 0.1f is
// 0.100000001490116 in a float, and a call waiting that long would miss the frame at 0.1 s.
double secondsAsWritten(float seconds);

} // namespace sw
