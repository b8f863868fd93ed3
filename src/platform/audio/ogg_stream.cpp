/*
 * Decodes Vorbis audio piece by piece as samples are asked for. open() turns away an unsuitable
 * file before an OggStream exists; after that sample() answers from chunk_ and calls decodeFrom()
 * when the frame lies outside it. The chunk window and decoder position change without a lock
 * here, so calls to sample() must not overlap.
 */
#include "platform/audio/ogg_stream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cassert>
#include <system_error>

#include "platform/audio/clip.h"

namespace sw::audio {

struct OggStream::File {
    OggVorbis_File vorbis{};
    // Runs on the failed returns of open() too; vorbis starts zeroed so that ov_clear has nothing
    // to free if ov_fopen never filled it.
    ~File() { ov_clear(&vorbis); }
};

std::unique_ptr<OggStream> OggStream::open(const std::filesystem::path& path, std::string& error) {
    auto file = std::make_unique<File>();
    if (ov_fopen(path.c_str(), &file->vorbis) != 0) {
        error = path.string() + ": not an Ogg Vorbis file, or it can't be read";
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file->vorbis, -1);
    const ogg_int64_t total = ov_pcm_total(&file->vorbis, -1);
    if (!info || info->rate != Clip::kSampleRate || info->channels < 1 || info->channels > 2 || total <= 0) {
        error = path.string() + ": music and voices must be mono or stereo at 44100 Hz, and not empty";
        return nullptr;
    }
    return std::unique_ptr<OggStream>(new OggStream(std::move(file), path.stem().string(), info->channels,
                                                    static_cast<std::size_t>(total)));
}

OggStream::OggStream(std::unique_ptr<File> file, std::string name, int channels, std::size_t frames)
    : file_(std::move(file)), name_(std::move(name)), channels_(channels), frames_(frames) {}

OggStream::~OggStream() = default;

void OggStream::decodeFrom(std::size_t frame) {
    if (frame != decoderAt_) {
        ov_pcm_seek(&file_->vorbis, static_cast<ogg_int64_t>(frame));
        decoderAt_ = frame;
    }
    // The window is emptied before the read, so a failed read leaves no old samples under the new
    // start and sample() returns 0.
    chunkStart_ = frame;
    chunkFrames_ = 0;
    float** pcm = nullptr;
    int section = 0;
    const long got = ov_read_float(&file_->vorbis, &pcm, 4096, &section);
    if (got <= 0) return;
    chunk_.resize(static_cast<std::size_t>(got) * channels_);
    for (long f = 0; f < got; ++f)
        for (int c = 0; c < channels_; ++c) chunk_[static_cast<std::size_t>(f) * channels_ + c] = pcm[c][f];
    chunkFrames_ = static_cast<std::size_t>(got);
    decoderAt_ += chunkFrames_;
}

float OggStream::sample(std::size_t frame, int channel) {
    assert(frame < frames_ && channel >= 0 && channel < channels_);
    // With 1024 frames held from 4096, frame 5119 is still inside; 5120 decodes the next chunk
    // without a seek, since decoderAt_ is already there.
    if (frame < chunkStart_ || frame >= chunkStart_ + chunkFrames_) decodeFrom(frame);
    // A damaged file can end early: what it lacks is silence.
    if (frame >= chunkStart_ + chunkFrames_) return 0;
    return chunk_[(frame - chunkStart_) * channels_ + channel];
}

std::vector<std::string> oggNames(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    std::error_code error;
    // Given an error code, a folder that can't be opened yields the end iterator, so the loop is
    // skipped.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".ogg") out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace sw::audio
