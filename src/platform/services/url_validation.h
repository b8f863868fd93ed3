#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace sw {

inline constexpr std::size_t kMaxUrlBytes = 2048;

struct UrlVerdict {
    bool accepted = false;
    std::string reason; // why it was refused, empty when accepted
};

// Accepts only what is safe to hand to the desktop's opener: an http or https address of at most
// kMaxUrlBytes printable ASCII characters without spaces, with a host, an optional numeric port,
// and no user name or password part.
UrlVerdict validateUrl(std::string_view url);

// A server's host: an address validateUrl accepts that names nothing past the host and port (a
// trailing '/' at most), since the paths are put after it.
UrlVerdict validateHostAddress(std::string_view url);

// The only schemes downloaded (any case), checked by every transport before it starts.
bool isHttpOrHttps(std::string_view url);

// validateUrl for an opener: a refused address is logged ("Refused to open URL: <reason>: <url>").
bool acceptForOpening(std::string_view url);

} // namespace sw
