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

} // namespace sw
