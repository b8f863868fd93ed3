#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace sw {

// Makes untrusted text safe for one log line: printable ASCII stays, a backslash becomes "\\",
// every other byte becomes \xNN. Every log line that carries outside text (a feed's, a server's,
// a download's error, the ad service's messages) passes it through here, so that a newline can't
// forge a line the game's own checks read and no terminal escape reaches standard output. Text
// longer than maxBytes is cut and ends with "... (N bytes)" so the reader knows it was longer.
std::string escapeForLog(std::string_view text, std::size_t maxBytes = 120);

} // namespace sw
