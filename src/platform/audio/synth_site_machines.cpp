#include <algorithm>
#include <cmath>

#include "platform/audio/synth.h"
#include "platform/audio/synth_dsp.h"

// The sounds of the site machines' working parts. Like the other machine loops, every part repeats
// within the loop, so each joins itself without a seam.
namespace sw::audio::synth {

namespace {
constexpr double kLoopSeconds = 2.0;
}

Clip hydraulicLoop(std::uint64_t seed) {
    // The pump's whine over the hiss of oil forced through a valve; the pitch sways a little as the
    // load on the cylinder changes.
    Noise noise(seed);
    const std::size_t frames = framesFor(kLoopSeconds);
    std::vector<float> hiss = whiteNoise(noise, frames), out(frames);
    filterWrapped(hiss, [f = Svf(1800, 1.4)](float x) mutable { return f.process(x).band; });
    const double pump = loopFrequency(170, frames), sway = loopFrequency(1.5, frames);
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = secondsAt(n);
        const double phase = kTwoPi * pump * t + 3.0 * std::sin(kTwoPi * sway * t);
        out[n] = static_cast<float>(0.18 * std::sin(phase) + 0.08 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase) +
                                    0.35 * hiss[n]);
    }
    normalizePeak(out, 0.25f);
    return Clip("hydraulic", 1, std::move(out));
}

Clip beeperLoop(std::uint64_t seed) {
    // The reversing alarm: a bright beep half a second long, twice in the loop, each machine's
    // alarm starting at its own point of the tone.
    Noise noise(seed);
    const double start = noise.between(0, kTwoPi);
    const std::size_t frames = framesFor(kLoopSeconds);
    std::vector<float> out(frames);
    const double tone = loopFrequency(1100, frames);
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = secondsAt(n);
        const double within = std::fmod(t, 1.0);
        if (within >= 0.5) continue;
        const double edge = std::min({1.0, within / 0.01, (0.5 - within) / 0.01});
        const double phase = kTwoPi * tone * t + start;
        out[n] = static_cast<float>(edge * (0.7 * std::sin(phase) + 0.2 * std::sin(3 * phase)));
    }
    normalizePeak(out, 0.3f);
    return Clip("beeper", 1, std::move(out));
}

Clip drumLoop(std::uint64_t seed) {
    // The roller's vibrating drum: a deep throb at the vibrator's rate over the crunch of the
    // ground under the steel.
    Noise noise(seed);
    const std::size_t frames = framesFor(kLoopSeconds);
    std::vector<float> crunch = whiteNoise(noise, frames), out(frames);
    filterWrapped(crunch, [f = Svf(260, 0.8)](float x) mutable { return f.process(x).low; });
    const double throb = loopFrequency(38, frames), beat = loopFrequency(4, frames);
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = secondsAt(n);
        const double pulse = 0.75 + 0.25 * std::sin(kTwoPi * beat * t);
        out[n] = static_cast<float>(pulse * (0.5 * std::sin(kTwoPi * throb * t) + 0.2 * std::sin(2 * kTwoPi * throb * t)) +
                                    0.6 * crunch[n]);
    }
    normalizePeak(out, 0.3f);
    return Clip("drum", 1, std::move(out));
}

} // namespace sw::audio::synth
