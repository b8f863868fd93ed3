/*
 * Holds a sound's interleaved samples and finds one by its frame and channel.
 */
#include "platform/audio/clip.h"

#include <cassert>
#include <utility>

namespace sw::audio {

Clip::Clip(std::string name, int channels, std::vector<float> interleaved)
    : name_(std::move(name)), channels_(channels), samples_(std::move(interleaved)) {
    // Checked first, since the next check and frames() divide by it.
    assert((channels_ == 1 || channels_ == 2) && "a clip is mono or stereo");
    assert(samples_.size() % static_cast<std::size_t>(channels_) == 0 && "partial frame at the end");
}

float Clip::sample(std::size_t frame, int channel) const {
    assert(frame < frames() && channel >= 0 && channel < channels_);
    // In stereo, frame 3 of channel 1 is sample 3 * 2 + 1 = 7.
    return samples_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
}

} // namespace sw::audio
