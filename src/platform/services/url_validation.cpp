/*
 * Judges web addresses by their text alone, with no lookup or connection. validateUrl checks
 * length, then bytes, then scheme, and passes the part between "//" and the path to
 * checkAuthority, which leaves a port to checkPort. The first check that fails ends the run, and
 * its phrase travels back unchanged as the verdict's reason. validateHostAddress adds a stricter
 * rule on top of that verdict, while acceptForOpening turns it into a yes or no and logs refusals.
 */
#include "platform/services/url_validation.h"

#include "platform/core/log.h"
#include "platform/services/log_escape.h"

#include <algorithm>
#include <cctype>

namespace sw {
namespace {

UrlVerdict refuse(std::string reason) { return {false, std::move(reason)}; }

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

bool isHostNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%';
}

bool isBracketedHostChar(char c) {
    // Hex digits and ':' for the address, letters and digits after '%' for a zone name.
    return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '.' || c == '%';
}

UrlVerdict checkPort(std::string_view port) {
    // The limit of five digits also keeps std::stoi from throwing: 99999 still fits an int and is
    // refused by the range check below.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        return refuse("the port is not a number");
    if (std::stoi(std::string(port)) > 65535) return refuse("the port is out of range");
    return {true, {}};
}

// authority = host [":" port], where host may be a bracketed IPv6 address.
UrlVerdict checkAuthority(std::string_view authority) {
    if (authority.find('@') != std::string_view::npos) return refuse("it contains a user name or password");
    std::string_view host;
    std::string_view rest;
    // An IPv6 address has colons of its own, so the bracket and not the first colon ends the host:
    // "[::1]:8080" gives host "::1" and rest ":8080".
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return refuse("the host has an unclosed '['");
        host = authority.substr(1, close - 1);
        rest = authority.substr(close + 1);
        if (!std::all_of(host.begin(), host.end(), isBracketedHostChar))
            return refuse("the host has a character that is not allowed");
    } else {
        std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        // substr throws when it starts past the end, so a missing colon needs its own case.
        rest = colon == std::string_view::npos ? std::string_view{} : authority.substr(colon);
        // Browsers read a backslash as '/', so "a\b.com" would open a different host than it shows.
        if (!std::all_of(host.begin(), host.end(), isHostNameChar))
            return refuse("the host has a character that is not allowed");
    }
    if (host.empty()) return refuse("it has no host");
    if (rest.empty()) return {true, {}};
    if (rest.front() != ':') return refuse("the host is followed by something other than a port");
    return checkPort(rest.substr(1));
}

} // namespace

UrlVerdict validateUrl(std::string_view url) {
    if (url.size() > kMaxUrlBytes)
        return refuse("it is longer than " + std::to_string(kMaxUrlBytes) + " bytes");
    for (unsigned char c : url) {
        if (c == ' ') return refuse("it contains a space");
        if (c < 0x21 || c > 0x7E) return refuse("it contains a control or non-ASCII character");
    }
    std::string_view rest;
    if (startsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (startsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return refuse("only http and https addresses are opened");
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    return checkAuthority(authority);
}

bool isHttpOrHttps(std::string_view url) { return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://"); }

UrlVerdict validateHostAddress(std::string_view url) {
    UrlVerdict verdict = validateUrl(url);
    if (!verdict.accepted) return verdict;
    std::string_view rest = url.substr(url.find("//") + 2);
    // Without a delimiter find_first_of returns npos; the clamp makes that an empty tail instead
    // of an exception.
    rest = rest.substr(std::min(rest.size(), rest.find_first_of("/?#")));
    if (rest.find_first_not_of('/') != std::string_view::npos) return refuse("it has a path, a query or a fragment");
    return verdict;
}

bool acceptForOpening(std::string_view url) {
    UrlVerdict verdict = validateUrl(url);
    if (!verdict.accepted) log("Refused to open URL: " + verdict.reason + ": " + escapeForLog(url));
    return verdict.accepted;
}

} // namespace sw
