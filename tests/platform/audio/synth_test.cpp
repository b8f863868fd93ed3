// The game's synthesized clips: sound, level, loop seams and determinism.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/clip_library.h"

namespace sw::audio {
namespace {

// Checks every clip in the library against a table of expected shape, then measures the samples
// themselves: level, loudness, how loops meet at the seam and how one-shots begin and end. The
// tests share one library, made on first use with the default seed, and the determinism test
// builds two more to compare with it. The last tests cover lookup by name and the error for a name
// that is not there.
const ClipLibrary& library() {
    static const ClipLibrary clips;
    return clips;
}

struct ClipCase {
    const char* name;
    bool loops;
    int channels;
    double minSeconds, maxSeconds;
};

// The names here must be exactly those the library holds, since FindsClipsByExactName compares the
// two lists: a clip added to the library needs a row too. The loops flag decides whether the seam
// or the silent ends are checked.
const ClipCase kClips[] = {
    {"click", false, 1, 0.02, 0.2},   {"success", false, 1, 0.5, 2.0}, {"whoosh", false, 2, 0.3, 1.5},
    {"engine", true, 1, 1.0, 4.0},    {"slewing", true, 1, 1.0, 4.0},  {"trolley", true, 1, 1.0, 4.0},
    {"winch", true, 1, 1.0, 4.0},     {"pour", true, 1, 1.0, 4.0},     {"applause", false, 2, 2.5, 6.0},
    {"hydraulic", true, 1, 1.0, 4.0}, {"beeper", true, 1, 1.0, 4.0},   {"drum", true, 1, 1.0, 4.0},
    {"engineLoad", true, 1, 1.0, 4.0}, {"locked", false, 1, 0.1, 0.5},
};

// Frame f of the clip played as a loop, so that f = -1 is the last frame.
float wrapped(const Clip& clip, long f, int channel) {
    const auto frames = static_cast<long>(clip.frames());
    // In C++ the remainder of a negative number is negative, so frames is added before the second
    // remainder. With 100 frames, f = -1 gives -1, then 99; f = 100 gives 0, then 100, then 0.
    return clip.sample(static_cast<std::size_t>((f % frames + frames) % frames), channel);
}

// How sharply the waveform bends at frame f: a click at a seam shows up as a bend far sharper
// than anywhere inside the clip, even where the seam's values happen to be close.
float bend(const Clip& clip, long f, int channel) {
    // This is the second difference, which is zero on a straight slope however steep: 0.1, 0.2,
    // 0.3 gives 0.3 - 0.4 + 0.1 = 0. A sudden step such as 0, 0, 0.3 gives 0.3.
    return std::abs(wrapped(clip, f + 1, channel) - 2 * wrapped(clip, f, channel) + wrapped(clip, f - 1, channel));
}

float sharpestInnerBend(const Clip& clip, int channel) {
    float sharpest = 0;
    // The first and last frames are left out because their neighbours lie across the seam, and the
    // seam must not set the measure it is judged by.
    for (long f = 1; f + 1 < static_cast<long>(clip.frames()); ++f) sharpest = std::max(sharpest, bend(clip, f, channel));
    return sharpest;
}

TEST(Synth, EveryClipIsFiniteAudibleAndSoft) {
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.name);
        const ClipPtr clip = library().get(c.name);
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_GE(clip->lengthSeconds(), c.minSeconds);
        EXPECT_LE(clip->lengthSeconds(), c.maxSeconds);
        double energy = 0;
        float peak = 0;
        for (float x : clip->samples()) {
            ASSERT_TRUE(std::isfinite(x));
            peak = std::max(peak, std::abs(x));
            energy += double(x) * x;
        }
        // The mean is taken over the samples of all channels together. It catches what the peak
        // cannot: a clip with one loud spike and near silence elsewhere.
        const double rms = std::sqrt(energy / double(clip->samples().size()));
        // Headroom: no clip comes within 6 dB of full scale, so several can play at once.
        EXPECT_LE(peak, 0.5f);
        EXPECT_GE(peak, 0.2f);
        EXPECT_GE(rms, 0.02) << "too quiet to hear next to the others";
    }
}

TEST(Synth, LoopsJoinWithoutAClickAndOneShotsStartAndEndInSilence) {
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.name);
        const Clip& clip = *library().get(c.name);
        const std::size_t last = clip.frames() - 1;
        for (int ch = 0; ch < clip.channels(); ++ch) {
            if (c.loops) {
                EXPECT_LE(std::abs(clip.sample(0, ch) - clip.sample(last, ch)), 0.05f);
                const float inner = sharpestInnerBend(clip, ch);
                // The seam has two bends, one centred on the first frame and one on the last, and
                // each reaches across to the other end. Neither may be sharper than the sharpest
                // bend within the same channel.
                EXPECT_LE(bend(clip, 0, ch), inner);
                EXPECT_LE(bend(clip, -1, ch), inner);
            } else {
                EXPECT_LE(std::abs(clip.sample(0, ch)), 0.01f);
                EXPECT_LE(std::abs(clip.sample(last, ch)), 0.01f);
            }
        }
    }
}

TEST(Synth, SameSeedSameSamplesOtherSeedOtherNoise) {
    const ClipLibrary again;
    const ClipLibrary other(ClipLibrary::kDefaultSeed + 1);
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.name);
        const auto samples = library().get(c.name)->samples();
        const auto repeat = again.get(c.name)->samples();
        // Given both ends of each range, std::equal also fails when the lengths differ.
        EXPECT_TRUE(std::equal(samples.begin(), samples.end(), repeat.begin(), repeat.end()));
        const auto reseeded = other.get(c.name)->samples();
        // This holds for every clip in the table, so each one must draw on the seed somewhere,
        // even the mostly tonal ones.
        EXPECT_FALSE(std::equal(samples.begin(), samples.end(), reseeded.begin(), reseeded.end()));
    }
}

TEST(ClipLibrary, FindsClipsByExactName) {
    std::vector<std::string> expected;
    for (const ClipCase& c : kClips) expected.push_back(c.name);
    std::vector<std::string> names = library().names();
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);

    // These are pointers, so equality means the same clip object and not merely equal samples.
    EXPECT_EQ(library().find("engine"), library().get("engine")); // made once, shared
    EXPECT_EQ(library().find("Engine"), nullptr);
    EXPECT_EQ(library().find(""), nullptr);
}

TEST(ClipLibrary, UnknownNameSaysWhatExists) {
    try {
        library().get("enigne");
        // Reached only if get returns instead of throwing.
        FAIL() << "expected an error";
    } catch (const std::out_of_range& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("\"enigne\""), std::string::npos) << message;
        // The misspelt name does not contain "engine", so finding it shows that the message lists
        // the real clips.
        EXPECT_NE(message.find("engine"), std::string::npos) << message;
        EXPECT_NE(message.find("applause"), std::string::npos) << message;
    }
}

} // namespace
} // namespace sw::audio
