/*
 * Builds clips from computed samples, so a test can work out what the mixer should output, and
 * starts sources on them. Lengths in seconds become whole frames in one place.
 */
#include "clip_fixtures.h"

#include <memory>
#include <vector>

namespace sw::audio::test {

namespace {

// Adding 0.5 rounds to the nearest frame, so 0.01 s gives 441 even if the product falls just
// below.
std::size_t framesFor(double seconds) { return static_cast<std::size_t>(seconds * Clip::kSampleRate + 0.5); }

} // namespace

ClipPtr constantClip(double seconds, float level) {
    return std::make_shared<const Clip>("constant", 1, std::vector<float>(framesFor(seconds), level));
}

ClipPtr stereoClip(double seconds, float left, float right) {
    std::vector<float> samples;
    for (std::size_t f = 0; f < framesFor(seconds); ++f) {
        samples.push_back(left);
        samples.push_back(right);
    }
    return std::make_shared<const Clip>("stereo", 2, std::move(samples));
}

// Rises from 0 towards 0.5 and repeats after 100000 frames.
float rampValue(std::size_t frame) { return static_cast<float>(frame % 100000) * 0.5f / 100000; }

ClipPtr rampClip(double seconds) {
    std::vector<float> samples(framesFor(seconds));
    for (std::size_t f = 0; f < samples.size(); ++f) samples[f] = rampValue(f);
    return std::make_shared<const Clip>("ramp", 1, std::move(samples));
}

Source playing(Mixer& mixer, ClipPtr clip) {
    Source source = mixer.createSource();
    source.setClip(std::move(clip));
    source.play();
    return source;
}

} // namespace sw::audio::test
