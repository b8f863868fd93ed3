/*
 * Plays the network's part for the web service: start records a request and queues it, and collect
 * answers what is queued from the answers table, keeping held addresses for a later call. An
 * address without an entry fails with 404, and an error in the entry wins over its body or
 * picture.
 */
#include "fake_transport.h"

#include "platform/services/web_service.h"

namespace sw::test {

void FakeTransport::start(TransportRequest request) {
    requested.push_back(request.url);
    pending_.push_back(std::move(request));
}

std::vector<TransportResult> FakeTransport::collect() {
    std::vector<TransportResult> out;
    std::vector<TransportRequest> still;
    for (TransportRequest& r : pending_) {
        if (held.count(r.url)) {
            still.push_back(std::move(r));
            continue;
        }
        TransportResult result;
        result.id = r.id;
        auto it = answers.find(r.url);
        if (it == answers.end()) {
            result.error = "HTTP/1.1 404";
        } else if (!it->second.error.empty()) {
            result.error = it->second.error;
        } else if (r.kind == Download::Picture && it->second.picture) {
            result.picture.width = result.picture.height = 2;
            // Two by two pixels of four bytes each make the 16 bytes.
            result.picture.rgba.assign(16, 200);
        } else if (r.kind == Download::Picture) {
            result.error = "the picture is not a PNG file";
        } else {
            result.body = it->second.body;
        }
        out.push_back(std::move(result));
    }
    pending_ = std::move(still);
    return out;
}

FakeTransport& useFakeTransport() {
    auto transport = std::make_unique<FakeTransport>();
    // The reference is taken before the move and stays good after it, since only the ownership
    // changes hands, not the object.
    FakeTransport& fake = *transport;
    WebService::get().useTransport(std::move(transport));
    return fake;
}

} // namespace sw::test
