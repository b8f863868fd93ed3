#include <cmath>

#include "platform/audio/synth.h"
#include "platform/audio/synth_dsp.h"

// Every part of a machine loop repeats within the loop: tones complete whole cycles, events wrap
// around the end, and filters run in their steady state, so the loop has no seam anywhere.
namespace sw::audio::synth {

namespace {

constexpr double kMachineLoopSeconds = 2.0;

std::vector<float> eventBuffer(double seconds) { return std::vector<float>(framesFor(seconds)); }

// A slow swing between 1 - depth and 1 + depth at the loop frequency nearest `hz`.
double wobble(std::size_t frame, std::size_t loopFrames, double hz, double depth) {
    return 1 + depth * std::sin(kTwoPi * loopFrequency(hz, loopFrames) * secondsAt(frame));
}

} // namespace

namespace {

// A four-cylinder diesel: `firings` strokes over the loop, a drone on the firing rate's
// harmonics, and valve clatter on top. Working harder it fires faster, so the same recipe at more
// firings is the engine under load.
struct Diesel {
    const char* name;
    int firings;
    double thumpHz[2];
    double bodyCutoff;
    float clatter;
    double droneScale;
};

Clip dieselLoop(std::uint64_t seed, const Diesel& d) {
    Noise noise(seed);
    const std::size_t frames = framesFor(kMachineLoopSeconds);
    std::vector<float> body(frames), clatter(frames);

    // The cylinders differ a bit.
    const float cylinder[] = {1.0f, 0.82f, 0.93f, 0.78f};
    const double period = static_cast<double>(frames) / d.firings;
    for (int k = 0; k < d.firings; ++k) {
        const double strength = cylinder[k % 4] * noise.between(0.9, 1.0);
        const double thumpHz = noise.between(d.thumpHz[0], d.thumpHz[1]);
        const auto start = static_cast<std::size_t>(k * period + noise.between(-0.02, 0.02) * period + period);
        std::vector<float> thump = eventBuffer(0.06), knock = eventBuffer(0.01);
        for (std::size_t j = 0; j < thump.size(); ++j) {
            const double t = secondsAt(j);
            thump[j] = static_cast<float>(strength * (std::sin(kTwoPi * thumpHz * t) * pluck(t, 0.002, 0.016) +
                                                      0.6 * noise.white() * pluck(t, 0.001, 0.006)));
        }
        for (std::size_t j = 0; j < knock.size(); ++j)
            knock[j] = static_cast<float>(strength * noise.white() * pluck(secondsAt(j), 0.0005, 0.002));
        addWrapped(body, start, thump);
        addWrapped(clatter, start, knock);
    }
    const double drone[][2] = {{13, 0.10}, {26, 0.22}, {39, 0.08}, {52, 0.14}, {78, 0.05}};
    for (const auto& [hz, amplitude] : drone)
        addLoopTone(body, hz * d.droneScale, amplitude, noise.between(0, kTwoPi));

    filterWrapped(body, [f = Svf(d.bodyCutoff, 0.8)](float x) mutable { return f.process(x).low; });
    filterWrapped(clatter, [f = Svf(2500, 1.2)](float x) mutable { return f.process(x).band; });
    for (std::size_t n = 0; n < frames; ++n) body[n] += d.clatter * clatter[n];
    normalizePeak(body, 0.3f);
    return Clip(d.name, 1, std::move(body));
}

} // namespace

// About 780 rpm: 26 firings a second.
Clip engineLoop(std::uint64_t seed) { return dieselLoop(seed, {"engine", 52, {48, 56}, 450, 0.15f, 1.0}); }

// About 1,700 rpm: the firing rate more than doubled, brighter and rattling harder.
Clip engineLoadLoop(std::uint64_t seed) {
    return dieselLoop(seed, {"engineLoad", 114, {70, 82}, 900, 0.3f, 57.0 / 26});
}

Clip slewingLoop(std::uint64_t seed) {
    Noise noise(seed);
    const std::size_t frames = framesFor(kMachineLoopSeconds);
    std::vector<float> out(frames);
    // Mains-frequency hum with a slightly detuned second harmonic: the slow beat makes it turn.
    const double hum[][2] = {{50, 0.25}, {100, 0.5}, {200.5, 0.3}, {300, 0.12}, {400, 0.05}};
    for (const auto& [hz, amplitude] : hum) addLoopTone(out, hz, amplitude, noise.between(0, kTwoPi));

    std::vector<float> whine(frames), brush = whiteNoise(noise, frames);
    addLoopTone(whine, 612, 0.07, 0);
    filterWrapped(brush, [f = Svf(700, 0.7)](float x) mutable { return f.process(x).low; });
    for (std::size_t n = 0; n < frames; ++n) {
        out[n] += static_cast<float>(whine[n] * wobble(n, frames, 1, 0.35) +
                                     0.12 * brush[n] * wobble(n, frames, 0.5, 0.2));
    }
    normalizePeak(out, 0.25f);
    return Clip("slewing", 1, std::move(out));
}

Clip trolleyLoop(std::uint64_t seed) {
    Noise noise(seed);
    const std::size_t frames = framesFor(kMachineLoopSeconds);
    std::vector<float> out(frames), rumble = whiteNoise(noise, frames);
    filterWrapped(rumble, [f = Svf(220, 0.7)](float x) mutable { return f.process(x).low; });

    const double whineHz = loopFrequency(740, frames);
    const double vibratoHz = loopFrequency(4, frames);
    const double vibratoDepthHz = 6;
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = secondsAt(n);
        const double phase = kTwoPi * whineHz * t + vibratoDepthHz / vibratoHz * std::sin(kTwoPi * vibratoHz * t);
        out[n] = static_cast<float>(0.22 * std::sin(phase) + 0.06 * std::sin(2 * phase) +
                                    0.6 * rumble[n] * wobble(n, frames, 6, 0.25));
    }
    // Two axles crossing a rail joint, twice per loop.
    for (std::size_t joint : {std::size_t{0}, frames / 2}) {
        std::vector<float> thud = eventBuffer(0.2);
        for (std::size_t j = 0; j < thud.size(); ++j) {
            const double t = secondsAt(j);
            thud[j] = static_cast<float>(0.3 * std::sin(kTwoPi * 85 * t) *
                                         (pluck(t, 0.003, 0.035) + 0.8 * pluck(t - 0.09, 0.003, 0.035)));
        }
        addWrapped(out, joint + framesFor(0.25), thud);
    }
    normalizePeak(out, 0.3f);
    return Clip("trolley", 1, std::move(out));
}

Clip winchLoop(std::uint64_t seed) {
    Noise noise(seed);
    const std::size_t frames = framesFor(kMachineLoopSeconds);
    std::vector<float> out(frames), gear = whiteNoise(noise, frames);
    filterWrapped(gear, [f = Svf(600, 0.9)](float x) mutable { return f.process(x).band; });
    for (std::size_t n = 0; n < frames; ++n) out[n] = 0.05f * gear[n];
    const double motor[][2] = {{120, 0.10}, {240, 0.06}, {360, 0.03}};
    for (const auto& [hz, amplitude] : motor) addLoopTone(out, hz, amplitude, noise.between(0, kTwoPi));

    // The pawl clicks over the ratchet teeth nine times a second, alternately harder and softer.
    const int teeth = 18;
    for (int k = 0; k < teeth; ++k) {
        const double strength = (k % 2 == 0 ? 1.0 : 0.8) * noise.between(0.9, 1.0);
        std::vector<float> tick = eventBuffer(0.04);
        Svf metal(3200, 2.5);
        for (std::size_t j = 0; j < tick.size(); ++j) {
            const double t = secondsAt(j);
            const double snap = metal.process(noise.white()).band * pluck(t, 0.0003, 0.0025);
            const double ring = (0.35 * std::sin(kTwoPi * 2350 * t) * std::exp(-t / 0.012) +
                                 0.15 * std::sin(kTwoPi * 3900 * t) * std::exp(-t / 0.007)) *
                                pluck(t, 0.0005, 1.0);
            tick[j] = static_cast<float>(strength * (snap + ring));
        }
        addWrapped(out, static_cast<std::size_t>(k) * frames / teeth + frames / (4 * teeth), tick);
    }
    normalizePeak(out, 0.3f);
    return Clip("winch", 1, std::move(out));
}

} // namespace sw::audio::synth
