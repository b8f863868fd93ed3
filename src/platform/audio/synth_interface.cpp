/*
 * Builds the interface sounds sample by sample into float buffers. Each recipe seeds its own
 * Noise, so a clip depends on nothing but its seed, and sets its level last, because the layers
 * before it sum to varying peaks. Tails still ringing at the end of the buffer are ramped down
 * first; whoosh's own curve closes near zero.
 */
#include <cmath>

#include "platform/audio/synth.h"
#include "platform/audio/synth_dsp.h"

namespace sw::audio::synth {

Clip click(std::uint64_t seed) {
    // A short falling blip reads as "pressed" without the harshness of a bare transient.
    Noise noise(seed);
    const std::size_t frames = framesFor(0.07);
    std::vector<float> out(frames);
    OnePoleLowPass tick(3000);
    double phase = 0;
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / kRate;
        // The pitch starts at 1600 Hz and settles towards 850: after 8 ms it is about 1126. The
        // phase is summed step by step because multiplying a moving hz by t would give the wrong
        // pitch.
        const double hz = 850 + 750 * std::exp(-t / 0.008);
        phase += kTwoPi * hz / kRate;
        const double body = std::sin(phase) + 0.2 * std::sin(2 * phase) * std::exp(-t / 0.006);
        const double transient = tick.process(noise.white()) * std::exp(-t / 0.0015);
        out[n] = static_cast<float>(body * pluck(t, 0.0012, 0.014) + 0.5 * transient);
    }
    fadeEnds(out, 1, 0.0003, 0.01);
    normalizePeak(out, 0.45f);
    return Clip("click", 1, std::move(out));
}

Clip locked(std::uint64_t seed) {
    // Two low, muffled knocks, the second lower: a door that does not open yet, never a buzzer.
    Noise noise(seed);
    const std::size_t frames = framesFor(0.3);
    std::vector<float> out(frames);
    struct Knock { double start, hz; } knocks[] = {{0.0, 220}, {0.13, 165}};
    for (const Knock& k : knocks) {
        const double strength = noise.between(0.9, 1.0);
        for (std::size_t n = framesFor(k.start); n < frames; ++n) {
            // Time counts from the knock's own start, so its sine begins at zero and adds no step
            // to the tail before it.
            const double t = static_cast<double>(n) / kRate - k.start;
            out[n] += static_cast<float>(strength * std::sin(kTwoPi * k.hz * t) * pluck(t, 0.002, 0.05));
        }
    }
    fadeEnds(out, 1, 0.0003, 0.02);
    normalizePeak(out, 0.4f);
    return Clip("locked", 1, std::move(out));
}

Clip success(std::uint64_t seed) {
    // C major arpeggio on a soft bell tone; the top note rings longest. Tiny seeded differences in
    // each note's strength keep it from sounding mechanical.
    Noise noise(seed);
    struct Note {
        double hz, start, decay;
    };
    const Note notes[] = {{523.25, 0.00, 0.22}, {659.26, 0.09, 0.22}, {783.99, 0.18, 0.25},
                          {1046.50, 0.27, 0.45}, {1318.51, 0.27, 0.35}};
    const std::size_t frames = framesFor(1.2);
    std::vector<float> out(frames);
    for (const Note& note : notes) {
        const double strength = noise.between(0.85, 1.0);
        for (std::size_t n = framesFor(note.start); n < frames; ++n) {
            const double t = static_cast<double>(n) / kRate - note.start;
            const double w = kTwoPi * note.hz * t;
            // The overtones die before the fundamental: after 0.08 s the second has dropped from
            // 0.22 to about 0.08.
            const double tone = std::sin(w) + 0.22 * std::sin(2 * w) * std::exp(-t / 0.08) +
                                0.06 * std::sin(3 * w) * std::exp(-t / 0.04);
            out[n] += static_cast<float>(strength * tone * pluck(t, 0.004, note.decay));
        }
    }
    // No ramp in, since each sine starts at zero; the 1046.50 Hz note still rings at 1.2 s and
    // needs the ramp out.
    fadeEnds(out, 1, 0.0, 0.08);
    normalizePeak(out, 0.42f);
    return Clip("success", 1, std::move(out));
}

Clip whoosh(std::uint64_t seed) {
    Noise noise(seed);
    const std::size_t frames = framesFor(0.7);
    std::vector<float> out(frames * 2);
    Svf band(300, 1.1);
    OnePoleLowPass air(900);
    for (std::size_t n = 0; n < frames; ++n) {
        // Dividing by frames - 1 brings u to exactly 1 on the last frame, where arc is back at
        // about zero.
        const double u = static_cast<double>(n) / static_cast<double>(frames - 1);
        const double arc = std::sin(kTwoPi / 2 * std::pow(u, 0.8)); // peaks a little before the middle
        band.tune(250 * std::pow(7.0, arc), 1.1);
        const float x = noise.white();
        const double level = arc * arc * (band.process(x).band + 0.35 * air.process(x));
        // Left and right gains go from about 0.99 and 0.16 to the reverse, both 0.71 halfway;
        // their squares sum to 1, so the power holds while the sound crosses.
        const double pan = (u * 1.6 - 0.8 + 1) * kTwoPi / 8; // equal power, left to right
        out[2 * n] = static_cast<float>(level * std::cos(pan));
        out[2 * n + 1] = static_cast<float>(level * std::sin(pan));
    }
    normalizePeak(out, 0.4f);
    return Clip("whoosh", 2, std::move(out));
}

} // namespace sw::audio::synth
