#pragma once
// A sound decoded from an Ogg Vorbis file as it plays instead of held whole in memory: a piece of
// music runs for many seconds and would take megabytes as floats. Only the device thread reads
// samples, in order, so each frame is decoded once; a jump (the device catching up with the game
// clock, a loop back to the start) seeks.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sw::audio {

class OggStream {
public:
    // Null, with `error` saying why, unless `path` is Ogg Vorbis at 44,100 Hz, mono or stereo.
    static std::unique_ptr<OggStream> open(const std::filesystem::path& path, std::string& error);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }

    // The sample of `channel` at `frame` (< frames()).
    float sample(std::size_t frame, int channel);

private:
    struct File;
    OggStream(std::unique_ptr<File> file, std::string name, int channels, std::size_t frames);
    void decodeFrom(std::size_t frame);

    std::unique_ptr<File> file_;
    std::string name_;
    int channels_;
    std::size_t frames_;
    std::vector<float> chunk_; // decoded frames, interleaved, from chunkStart_
    std::size_t chunkStart_ = 0;
    std::size_t chunkFrames_ = 0;
    std::size_t decoderAt_ = 0; // the frame the decoder reads next
};

using StreamPtr = std::shared_ptr<OggStream>;

// The names of the Ogg files in `folder`, without ".ogg", in order; none when it can't be read.
std::vector<std::string> oggNames(const std::filesystem::path& folder);

} // namespace sw::audio
