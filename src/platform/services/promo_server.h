#pragma once
// The host of the maker's promotion server, where the feeds and the promoted games' pictures are:
// a setting (--promo-server) with a default; the feeds' paths are fixed by the readers.
#include <string>
#include <string_view>

namespace sw {

class PromoServer {
public:
    static constexpr const char* kDefaultHost = "https://promo.sitework.example";
    static PromoServer& get();
    const std::string& host() const { return host_; }
    // An http or https address without a path; a trailing '/' is dropped.
    void setHost(std::string host);
    // The host followed by a feed's path ("/quenzostudioads/...").
    std::string address(std::string_view path) const;
    void reset() { host_ = kDefaultHost; }

private:
    std::string host_ = kDefaultHost;
};

} // namespace sw
