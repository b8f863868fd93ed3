#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace sw {

// Makes untrusted text safe for one log line: printable ASCII stays, a backslash becomes "\\",
// every other byte becomes \xNN. Text longer than maxBytes is cut and ends with
// "... (N bytes)" so the reader knows it was longer.
std::string escapeForLog(std::string_view text, std::size_t maxBytes = 120);

} // namespace sw
