#pragma once
// Building blocks for the synthesized clips: seeded noise, filters, envelopes, and the helpers that
// make a loop wrap without a seam (tones with whole cycles, events and filters that wrap around).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/clip.h"

namespace sw::audio::synth {

inline constexpr double kRate = Clip::kSampleRate;
inline constexpr double kTwoPi = 6.283185307179586;

inline std::size_t framesFor(double seconds) { return static_cast<std::size_t>(seconds * kRate + 0.5); }
inline double secondsAt(std::size_t frame) { return static_cast<double>(frame) / kRate; }

// Our own generator (not <random>'s distributions, whose output differs between standard
// libraries) so the same seed makes the same clip everywhere.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; } // [0, 1)
    double between(double low, double high) { return low + (high - low) * unit(); }
    float white() { return static_cast<float>(between(-1.0, 1.0)); }

private:
    std::uint64_t state_;
};

// State-variable filter in the trapezoidal form: stays stable while its cutoff moves.
class Svf {
public:
    struct Out {
        float low;
        float band; // scaled to unity gain at the centre
        float high;
    };
    Svf(double cutoffHz, double q) { tune(cutoffHz, q); }
    void tune(double cutoffHz, double q);
    Out process(float x);

private:
    double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

class OnePoleLowPass {
public:
    explicit OnePoleLowPass(double cutoffHz);
    float process(float x) { return y_ += a_ * (x - y_); }

private:
    float a_;
    float y_ = 0;
};

// The nearest frequency that completes whole cycles in a loop, so the tone joins itself.
double loopFrequency(double hz, std::size_t loopFrames);

// Adds a sine at the nearest loop frequency to `hz`, so it wraps with the loop.
void addLoopTone(std::vector<float>& loop, double hz, double amplitude, double phase);

// Smooth rise over `attack` seconds, then exponential decay with time constant `decay`.
float pluck(double t, double attack, double decay);

// Adds `event` into `loop` starting at `start`, wrapping past the end back to the beginning.
void addWrapped(std::vector<float>& loop, std::size_t start, std::span<const float> event);

// Runs `step` (a filter with state) over `loop` twice and keeps the second pass: the result is the
// filter's steady response to the loop repeated forever, so it wraps without a seam.
template <class Step>
void filterWrapped(std::vector<float>& loop, Step&& step) {
    for (float x : loop) static_cast<void>(step(x));
    for (float& x : loop) x = step(x);
}

std::vector<float> whiteNoise(Noise& noise, std::size_t frames);

// Scales so the loudest sample is `peak`: each clip gets its level from one number.
void normalizePeak(std::vector<float>& samples, float peak);

// Scales so the clip's RMS level is `rms`: for dense textures, whose peaks say little about how
// loud they sound.
void normalizeRms(std::vector<float>& samples, float rms);

// Rounds off the few peaks that stand out of a dense texture, keeping every sample below `ceiling`.
void softSaturate(std::vector<float>& samples, float ceiling);

// Short linear ramps at both ends of a one-shot so it starts and ends at silence.
void fadeEnds(std::vector<float>& interleaved, int channels, double inSeconds, double outSeconds);

} // namespace sw::audio::synth
