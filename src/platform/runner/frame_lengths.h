#pragma once
// The frame lengths of a recorded run, as the scenario step `frames` writes them: seconds of
// each frame in turn, "S*N" for N frames of S seconds. Written in the shortest form that reads
// back to the same number, so a replay runs frames of exactly the lengths the recorded run had.
#include <optional>
#include <string>
#include <vector>

namespace sw {

// Nothing, and the reason, for a word that is not a length (above 0, finite) or a run of them.
std::optional<std::vector<double>> parseFrameLengths(const std::vector<std::string>& words, std::string& error);
std::vector<std::string> frameLengthWords(const std::vector<double>& lengths);

} // namespace sw
