/*
 * Converts between a list of frame lengths and its written words, in both directions. Parsing
 * expands each S*N word into N equal entries and gives up at the first bad word; writing folds
 * neighbouring equal lengths back into one word.
 */
#include "platform/runner/frame_lengths.h"

#include <charconv>
#include <cmath>

#include "platform/input/input_text.h"

namespace sw {

namespace {
// A run longer than an hour of 1000 frames a second is not a recording but a typing error.
constexpr long kMostRepeats = 3'600'000;

bool readLength(std::string_view text, double& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also accepts "inf" and "nan" and stops quietly at trailing text, so "inf" and
    // "0.02s" are turned down here.
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out) && out > 0;
}
} // namespace

std::optional<std::vector<double>> parseFrameLengths(const std::vector<std::string>& words, std::string& error) {
    std::vector<double> lengths;
    for (const std::string& word : words) {
        const std::string_view w = word;
        const std::size_t star = w.find('*');
        double seconds = 0;
        long repeats = 1;
        // Without a star, substr takes the whole word and repeats stays 1.
        bool ok = readLength(w.substr(0, star), seconds);
        if (ok && star != std::string_view::npos) {
            const std::string_view count = w.substr(star + 1);
            auto [p, ec] = std::from_chars(count.data(), count.data() + count.size(), repeats);
            // The cap holds for each word, not for the whole list, and is tested before the insert
            // below allocates room for the repeats.
            ok = ec == std::errc() && p == count.data() + count.size() && repeats >= 1 && repeats <= kMostRepeats;
        }
        if (!ok) {
            error = "\"" + word + "\" is not a frame length in seconds (above 0), nor S*N for N frames of S seconds";
            return std::nullopt;
        }
        lengths.insert(lengths.end(), static_cast<std::size_t>(repeats), seconds);
    }
    return lengths;
}

std::vector<std::string> frameLengthWords(const std::vector<double>& lengths) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < lengths.size();) {
        // Lengths 0.5, 0.5, 0.25 give "0.5*2" and "0.25". The comparison is exact, so nearly equal
        // lengths stay apart and none is altered.
        std::size_t same = 1;
        while (i + same < lengths.size() && lengths[i + same] == lengths[i]) ++same;
        words.push_back(exactNumber(lengths[i]) + (same > 1 ? "*" + std::to_string(same) : ""));
        i += same;
    }
    return words;
}

} // namespace sw
