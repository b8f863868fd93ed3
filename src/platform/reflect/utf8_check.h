#pragma once
// Scene files are UTF-8: names and texts reach the screen, the log and file names. Bytes that are
// not (a stray Latin-1 byte, an overlong or surrogate encoding, a truncated sequence) are errors
// with their place.
#include <cstddef>
#include <string_view>
#include <vector>

namespace sw {

struct Utf8Problem {
    int line = 0, column = 0;   // 1-based; the column counts bytes
    unsigned char byte = 0;     // the first byte that does not fit
};

struct Utf8Check {
    std::vector<Utf8Problem> first;   // at most `keep` of them, in file order
    std::size_t total = 0;            // every place, counted on
};

// A place is one run of bytes that is not UTF-8; a binary file gives many, so only the first
// `keep` are kept.
Utf8Check checkUtf8(std::string_view text, std::size_t keep);

} // namespace sw
