/*
 * Converts a glm::vec2 field to and from scene text through a pair of functions held in one codec.
 * Reading trims blanks, strips an optional pair of brackets and splits at the first comma.
 */
#include "platform/ui/vec2_field.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/log.h"

namespace sw {

namespace {
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The entire trimmed piece must be one finite number, so an empty piece, "3px" and "inf" fail.
bool number(std::string_view s, float& out) {
    s = trimmed(s);
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return !s.empty() && ec == std::errc() && p == end && std::isfinite(out);
}

// "[x, y]"; the brackets may be left out.
bool parseVec2(std::string_view text, glm::vec2& out) {
    text = trimmed(text);
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    // With "1, 2, 3" the second piece is "2, 3", which is not one number, so a third value is
    // refused.
    return number(text.substr(0, comma), out.x) && number(text.substr(comma + 1), out.y);
}
} // namespace

const CustomFieldCodec& vec2Codec() {
    // Static, because the field descriptions keep a pointer to it.
    static const CustomFieldCodec codec{
        "vec2",
        [](void* field, std::string_view text, std::string& error) {
            glm::vec2 v;
            // Parsed into a local first, so bad text leaves the field as it was.
            if (!parseVec2(text, v)) {
                error = "\"" + std::string(text) + "\" is not two numbers [x, y]";
                return false;
            }
            *static_cast<glm::vec2*>(field) = v;
            return true;
        },
        [](const void* field) {
            const auto& v = *static_cast<const glm::vec2*>(field);
            return "[" + num(v.x) + ", " + num(v.y) + "]";
        }};
    return codec;
}

} // namespace sw
