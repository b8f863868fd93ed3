#include <cmath>

#include "platform/audio/synth.h"
#include "platform/audio/synth_dsp.h"

namespace sw::audio::synth {

Clip pourLoop(std::uint64_t seed) {
    // A low rumble of flowing mass, a band of sloshing in the middle, and the odd heavy glop. As in
    // the machine loops, every part repeats within the loop so it wraps without a seam.
    Noise noise(seed);
    const std::size_t frames = framesFor(3.0);
    std::vector<float> rumble = whiteNoise(noise, frames), slosh = whiteNoise(noise, frames);
    filterWrapped(rumble, [f = Svf(320, 0.7)](float x) mutable { return f.process(x).low; });
    filterWrapped(slosh, [f = Svf(850, 0.9)](float x) mutable { return f.process(x).band; });

    const double surge1 = kTwoPi * loopFrequency(0.7, frames), surge2 = kTwoPi * loopFrequency(1.9, frames);
    const double churn = kTwoPi * loopFrequency(3.3, frames);
    const double phase1 = noise.between(0, kTwoPi), phase2 = noise.between(0, kTwoPi);
    const double phase3 = noise.between(0, kTwoPi);
    std::vector<float> out(frames);
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = secondsAt(n);
        const double flow = 0.7 + 0.18 * std::sin(surge1 * t + phase1) + 0.12 * std::sin(surge2 * t + phase2);
        const double sloshing = 0.55 + 0.45 * std::sin(churn * t + phase3);
        out[n] = static_cast<float>(flow * (rumble[n] + 0.45 * sloshing * slosh[n]));
    }

    const int glops = 16;
    for (int k = 0; k < glops; ++k) {
        const double strength = 0.35 * noise.between(0.4, 1.0);
        std::vector<float> glop(framesFor(0.12));
        double phase = 0;
        for (std::size_t j = 0; j < glop.size(); ++j) {
            const double t = secondsAt(j);
            phase += kTwoPi * (110 + 130 * std::exp(-t / 0.03)) / kRate;
            glop[j] = static_cast<float>(strength * std::sin(phase) * pluck(t, 0.006, 0.045));
        }
        addWrapped(out, static_cast<std::size_t>(noise.unit() * static_cast<double>(frames)), glop);
    }
    normalizePeak(out, 0.35f);
    return Clip("pour", 1, std::move(out));
}

Clip applause(std::uint64_t seed) {
    // Each clapper has a pace, a hand pitch, a loudness and a seat; they start together and drop out
    // one by one, so the applause swells and thins out on its own.
    Noise noise(seed);
    const std::size_t frames = framesFor(3.5);
    std::vector<float> out(frames * 2);
    const int clappers = 36;
    for (int c = 0; c < clappers; ++c) {
        const double pace = noise.between(3.3, 5.0);
        const double handHz = noise.between(900, 2300);
        const double loudness = noise.between(0.5, 1.0);
        const double seat = (noise.between(-0.85, 0.85) + 1) * kTwoPi / 8;
        const double decay = noise.between(0.004, 0.008);
        const double stop = noise.between(1.9, 3.1);
        const float left = static_cast<float>(std::cos(seat)), right = static_cast<float>(std::sin(seat));
        for (double at = noise.between(0, 0.3); at < stop; at += noise.between(0.88, 1.12) / pace) {
            const double strength = loudness * noise.between(0.8, 1.0);
            Svf hands(handHz, 1.4);
            const std::size_t first = framesFor(at);
            for (std::size_t j = 0; j < framesFor(0.03) && first + j < frames; ++j) {
                const auto clap = hands.process(noise.white());
                const double t = secondsAt(j);
                const float x = static_cast<float>(strength * (clap.band + 0.25 * clap.low) * pluck(t, 0.0004, decay));
                out[2 * (first + j)] += left * x;
                out[2 * (first + j) + 1] += right * x;
            }
        }
    }
    // Claps that happen to coincide make rare tall peaks; level by loudness and round those off.
    normalizeRms(out, 0.065f);
    softSaturate(out, 0.42f);
    fadeEnds(out, 2, 0.1, 0.35);
    return Clip("applause", 2, std::move(out));
}

} // namespace sw::audio::synth
