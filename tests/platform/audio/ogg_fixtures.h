#pragma once
// Ogg Vorbis files written for a test: a sine tone whose loudness and length the tests know.
#include <filesystem>
#include <string>

namespace sw::audio::test {

// A fresh, empty folder of its own for the running test.
std::filesystem::path freshFolder();

// Writes `folder/name.ogg`: a sine tone of `hertz` at `amplitude`, `seconds` long (whole frames at
// 44,100 Hz), on `channels` channels, sampled at `rate`.
std::filesystem::path writeTone(const std::filesystem::path& folder, const std::string& name, double seconds,
                                double hertz = 441, float amplitude = 0.5f, int channels = 2, int rate = 44100);

} // namespace sw::audio::test
