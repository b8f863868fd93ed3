#pragma once
// Small hand-made clips whose samples the tests can predict, and a source playing one.
#include "platform/audio/clip.h"
#include "platform/audio/mixer.h"

namespace sw::audio::test {

constexpr double kFrameSeconds = 1.0 / 60;

// Mono, every sample `level`.
ClipPtr constantClip(double seconds, float level = 0.5f);
// Stereo, every frame (left, right).
ClipPtr stereoClip(double seconds, float left, float right);
// Mono, sample i is rampValue(i): tells which frame the device is reading.
ClipPtr rampClip(double seconds);
float rampValue(std::size_t frame);

// A new source of the mixer, playing `clip` from its start.
Source playing(Mixer& mixer, ClipPtr clip);

} // namespace sw::audio::test
