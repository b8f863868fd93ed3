#pragma once
// What carries the web service's downloads: libcurl on a network thread in the program, a stand-in
// in behaviour tests. A transport takes requests from the game thread and hands back finished
// ones when the game thread collects.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/picture.h"

namespace sw {

enum class Download;

struct WebLimits {
    std::size_t maxBytes = 2u << 20;   // after decompression
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    long lowSpeedBytesPerSecond = 64;  // slower than this for lowSpeedSeconds ends the download
    long lowSpeedSeconds = 10;
    long maxRedirects = 3;
    // Downloads under way at once; the others wait their turn, as requests only, so that a burst
    // of thousands holds neither thousands of connections nor their buffers.
    std::size_t maxInFlight = 6;
};

struct TransportRequest {
    std::uint64_t id = 0;
    std::string url;
    Download kind;
    std::shared_ptr<std::atomic<float>> progress;
};

struct TransportResult {
    std::uint64_t id = 0;
    std::string error;   // empty on success
    std::string body;    // text downloads
    Picture picture;     // picture downloads, decoded off the game thread
};

class WebTransport {
public:
    virtual ~WebTransport() = default;
    virtual void start(TransportRequest request) = 0;
    // The downloads that ended since the last call, in the order they ended.
    virtual std::vector<TransportResult> collect() = 0;
    // Blocks until every download handed over has ended (tests; each is bounded by its timeouts).
    virtual void finishAll() = 0;
};

// libcurl's multi interface on one network thread, with the limits on every handle.
std::unique_ptr<WebTransport> makeCurlTransport(const WebLimits& limits);
// The platform's own: libcurl in the program; in the browser its fetch, with the same limits
// where a page can set them (the browser follows redirects itself) and the same errors.
std::unique_ptr<WebTransport> makeNetworkTransport(const WebLimits& limits);

} // namespace sw
