#pragma once
// The downloads of a recorded run, as the scenario step `download` writes them, and the transport
// that plays them back: each download ends at the time of the frame it ended in when recorded,
// with the same outcome, so the replay's ad kit sees what the recorded one saw.
//
//   download ID ok BODY              (a text download; the body in base64)
//   download ID picture W H RGBA     (a decoded picture; its pixels in base64)
//   download ID error "TEXT"
//
// ID is the download's number in the order the run asked for them, from 1.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/web_transport.h"

namespace sw {

struct RecordedDownload {
    double at = 0;   // unscaled seconds: the frame in which it ended
    TransportResult result;
};

std::vector<std::string> downloadWords(Download kind, const TransportResult& result);
std::optional<TransportResult> parseDownload(const std::vector<std::string>& words, std::string& error);

class ReplayTransport : public WebTransport {
public:
    explicit ReplayTransport(std::vector<RecordedDownload> downloads) : downloads_(std::move(downloads)) {}
    void start(TransportRequest request) override;
    // The recorded downloads that the run has asked for and whose time has come; a download the
    // recording has no end for never ends, as it didn't in the recorded run.
    std::vector<TransportResult> collect() override;
    // Downloads end at their recorded times, never sooner.
    void finishAll() override {}

private:
    std::vector<RecordedDownload> downloads_;
    std::vector<std::uint64_t> started_;
};

} // namespace sw
