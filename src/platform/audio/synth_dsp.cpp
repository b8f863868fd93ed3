/*
 * Turns seeded noise, filters, envelopes and level changes into parts that a recipe chains over
 * plain float buffers. Noise and the filters carry state from one sample to the next, so results
 * depend on call order. The loop helpers work by whole cycles or wrapped indices, while the level
 * helpers rescale a finished buffer in place.
 */
#include "platform/audio/synth_dsp.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace sw::audio::synth {

std::uint64_t Noise::next() {
    // splitmix64: tiny, fast, and every seed (0 included) gives a good stream.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Svf::tune(double cutoffHz, double q) {
    // The tangent below runs to infinity at half the sample rate, so the cutoff must stay under
    // it. Only coefficients change here; the integrator states carry on, which lets whoosh retune
    // on each frame.
    assert(cutoffHz > 0 && cutoffHz < kRate / 2 && q > 0);
    g_ = std::tan(kTwoPi / 2 * cutoffHz / kRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

Svf::Out Svf::process(float x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    // The three outputs add up to x, because high is whatever low and band leave over.
    return {static_cast<float>(v2), static_cast<float>(k_ * v1), static_cast<float>(x - k_ * v1 - v2)};
}

OnePoleLowPass::OnePoleLowPass(double cutoffHz)
    : a_(static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / kRate))) {}

double loopFrequency(double hz, std::size_t loopFrames) {
    assert(loopFrames > 0);
    const double loopSeconds = static_cast<double>(loopFrames) / kRate;
    // At least one cycle, or a very slow tone would round to 0 Hz. In a 2 s loop, 0.2 Hz gives 0.4
    // cycles, raised to 1, so 0.5 Hz; 200.5 Hz gives 401 cycles and stays put.
    return std::max(1.0, std::round(hz * loopSeconds)) / loopSeconds;
}

void addLoopTone(std::vector<float>& loop, double hz, double amplitude, double phase) {
    const double step = kTwoPi * loopFrequency(hz, loop.size()) / kRate;
    for (std::size_t n = 0; n < loop.size(); ++n)
        loop[n] += static_cast<float>(amplitude * std::sin(step * static_cast<double>(n) + phase));
}

float pluck(double t, double attack, double decay) {
    // Lets a caller delay an envelope by passing t minus an offset.
    if (t < 0) return 0;
    if (t < attack) {
        const double u = t / attack;
        // Smoothstep reaches 1 at the end of the attack, just where the decay starts from 1.
        return static_cast<float>(u * u * (3 - 2 * u));
    }
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

void addWrapped(std::vector<float>& loop, std::size_t start, std::span<const float> event) {
    assert(!loop.empty());
    // The start may lie past the end: dieselLoop adds a whole period to keep its jitter from going
    // negative, so its last stroke can land there.
    std::size_t at = start % loop.size();
    for (float x : event) {
        loop[at] += x;
        if (++at == loop.size()) at = 0;
    }
}

std::vector<float> whiteNoise(Noise& noise, std::size_t frames) {
    std::vector<float> out(frames);
    for (float& x : out) x = noise.white();
    return out;
}

void normalizePeak(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float x : samples) loudest = std::max(loudest, std::abs(x));
    assert(loudest > 0 && "a synthesized clip came out silent");
    const float gain = peak / loudest;
    for (float& x : samples) x *= gain;
}

void normalizeRms(std::vector<float>& samples, float rms) {
    double energy = 0;
    for (float x : samples) energy += static_cast<double>(x) * x;
    assert(energy > 0 && "a synthesized clip came out silent");
    const auto gain = static_cast<float>(rms / std::sqrt(energy / static_cast<double>(samples.size())));
    for (float& x : samples) x *= gain;
}

void softSaturate(std::vector<float>& samples, float ceiling) {
    for (float& x : samples) x = ceiling * std::tanh(x / ceiling);
}

void fadeEnds(std::vector<float>& interleaved, int channels, double inSeconds, double outSeconds) {
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    const std::size_t fadeIn = std::min(frames, framesFor(inSeconds));
    const std::size_t fadeOut = std::min(frames, framesFor(outSeconds));
    for (std::size_t f = 0; f < frames; ++f) {
        float gain = 1;
        if (f < fadeIn) gain = static_cast<float>(f) / static_cast<float>(fadeIn);
        // The last frame gets gain 0. With a fade of zero frames this test is never true, which
        // also avoids dividing by zero.
        if (frames - 1 - f < fadeOut)
            gain = std::min(gain, static_cast<float>(frames - 1 - f) / static_cast<float>(fadeOut));
        for (int c = 0; c < channels; ++c) interleaved[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] *= gain;
    }
}

} // namespace sw::audio::synth
