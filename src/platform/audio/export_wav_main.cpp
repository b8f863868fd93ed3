// Writes each of the game's clips to <folder>/<name>.wav (16-bit PCM) so they can be listened to.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/clip_library.h"

namespace {

// WAV numbers are little-endian; writing byte by byte gives that order on any host: 0x1234 goes
// out as 34 12.
void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

// Low half first, for the same order: 0x12345678 becomes 78 56 34 12.
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool writeWav(const sw::audio::Clip& clip, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    // Two bytes for each sample; samples() already counts both channels of a stereo clip.
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
    const std::uint32_t rate = sw::audio::Clip::kSampleRate;
    out.write("RIFF", 4);
    // The size of what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // integer PCM
    put16(out, channels);
    put32(out, rate);
    // Bytes per second: 44100 * 2 * 2 = 176400 in stereo.
    put32(out, rate * channels * 2);
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float x : clip.samples()) {
        // Clamped before scaling, because 1.5 would become about 49150, which doesn't fit in 16
        // bits.
        const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    // A stream that has failed stays failed, so the state is read once, here.
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage; 1 means the folder or a file couldn't be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    const sw::audio::ClipLibrary library;
    for (const std::string& name : library.names()) {
        const auto path = folder / (name + ".wav");
        // The first failure ends the run; files written before it stay.
        if (!writeWav(*library.get(name), path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
