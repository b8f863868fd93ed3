#pragma once
// Addresses shared by the validation and the opener tests.
#include "platform/services/url_validation.h"

#include <string>
#include <vector>

namespace sw::test {

struct UrlCase {
    std::string url;
    bool accepted;
};

inline std::vector<UrlCase> urlCases() {
    const std::string longest = "https://example.com/" + std::string(kMaxUrlBytes - 20, 'a');
    return {
        {"http://example.com", true},
        {"https://example.com/path?q=1&r=2#frag", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"http://host:8080/x", true},
        {"http://[::1]:8080/", true},
        {"http://host/@user", true},
        {"http://host?next=@other", true},
        {"http://host/;rm%20-rf%20/;$(id)`id`|cat&&echo'\"*<>", true},
        {longest, true},
        {longest + "a", false},
        {"", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/", false},
        {"mailto:someone@example.com", false},
        {"--help", false},
        {"-\xe2\x80\x93help", false},
        {"http:/example.com", false},
        {"http://", false},
        {"http:///path", false},
        {"http://:80/", false},
        {"http://user@host/", false},
        {"http://user:password@host/", false},
        {"http://good.com\\@evil.com/", false},
        {"http://evil.com\\good.com/", false},
        {"http://host:abc/", false},
        {"http://host:99999/", false},
        {"http://host:/", false},
        {"http://[::1/", false},
        {"http://[::1]x/", false},
        {"https://example.com/a b", false},
        {"http://host/;rm -rf /", false},
        {" http://host/", false},
        {"http://host/\n", false},
        {"http://host/\t", false},
        {std::string("http://host/\0x", 14), false},
        {"http://host/\x7f", false},
        {"http://h\xc3\xb6st/", false},
    };
}

} // namespace sw::test
