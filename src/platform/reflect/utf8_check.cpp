/*
 * Steps through a text one UTF-8 sequence at a time and records the line and byte column of each
 * run of bytes that does not fit.
 */
#include "platform/reflect/utf8_check.h"

namespace sw {

namespace {
// The length of the well-formed sequence at `at`, or 0 (the Unicode table of well-formed byte
// sequences: no overlong forms, no surrogates, nothing past U+10FFFF).
std::size_t sequenceLength(std::string_view s, std::size_t at) {
    // Gives 0 past the end, and cont checks the bound as well, so a sequence cut off by the end of
    // the text yields length 0.
    const auto byte = [&](std::size_t i) { return at + i < s.size() ? static_cast<unsigned char>(s[at + i]) : 0u; };
    const unsigned b0 = byte(0);
    const auto cont = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        const unsigned b = byte(i);
        return at + i < s.size() && b >= low && b <= high;
    };
    if (b0 < 0x80) return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF) return cont(1) ? 2 : 0;
    // Some first bytes narrow the range of the second: after E0, a byte below A0 would be an
    // overlong form; after ED, one above 9F a surrogate, as U+D800 would be ED A0 80.
    if (b0 == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((b0 >= 0xE1 && b0 <= 0xEC) || b0 == 0xEE || b0 == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (b0 == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (b0 == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (b0 >= 0xF1 && b0 <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (b0 == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}
} // namespace

Utf8Check checkUtf8(std::string_view text, std::size_t keep) {
    Utf8Check out;
    int line = 1;
    std::size_t lineStart = 0;
    bool inBadRun = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = sequenceLength(text, at);
        if (n > 0) {
            if (text[at] == '\n') {
                ++line;
                lineStart = at + 1;
            }
            inBadRun = false;
            at += n;
            continue;
        }
        // Only the first byte of a run is counted, and the scan moves on by single bytes until a
        // sequence fits. For 'a', FF, FE, 'b' the total is 1, at column 2.
        if (!inBadRun) {
            ++out.total;
            if (out.first.size() < keep)
                out.first.push_back({line, static_cast<int>(at - lineStart) + 1, static_cast<unsigned char>(text[at])});
        }
        inBadRun = true;
        ++at;
    }
    return out;
}

} // namespace sw
