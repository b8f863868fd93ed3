#pragma once
// A sound: float PCM at the engine's one sample rate, mono or stereo, shared read-only between the
// game thread and the device thread.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace sw::audio {

class Clip {
public:
    static constexpr int kSampleRate = 44100;

    // `interleaved` holds frames() * channels samples, channel by channel within each frame.
    Clip(std::string name, int channels, std::vector<float> interleaved);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double lengthSeconds() const { return static_cast<double>(frames()) / kSampleRate; }

    float sample(std::size_t frame, int channel) const;
    std::span<const float> samples() const { return samples_; }

private:
    std::string name_;
    int channels_;
    std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const Clip>;

} // namespace sw::audio
