/*
 * Turns arbitrary bytes into printable ASCII in one pass, cutting the input before it is escaped.
 */
#include "platform/services/log_escape.h"

namespace sw {

std::string escapeForLog(std::string_view text, std::size_t maxBytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The limit counts input bytes, so the escaped text can reach four times maxBytes before the
    // ending.
    std::string_view shown = text.substr(0, maxBytes);
    for (unsigned char c : shown) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c <= 0x7E) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    if (shown.size() < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

} // namespace sw
