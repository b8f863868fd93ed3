#pragma once
// The game thread's side of the downloads (see web_request.h). Until a transport is given the
// service is offline: every download ends at the next frame with an error and no traffic at all,
// which is what a headless run without a promotion server gets.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/services/web_request.h"
#include "platform/services/web_transport.h"

namespace sw {

class WebService : public Subsystem {
public:
    static constexpr const char* kOfflineError = "there is no network in this run";

    static WebService& get();

    WebRequestRef download(std::string url, Download kind);

    // Frame stage 1: finished downloads are handed to their requests, and their waiters woken.
    void readInput(Engine&) override { collect(); }
    void collect();

    // nullptr: offline. Downloads under way on the previous transport are dropped and end as failed.
    void useTransport(std::unique_ptr<WebTransport> transport);
    bool online() const { return transport_ != nullptr; }
    // Blocks until every download under way has ended, then collects (tests).
    void finishInFlight();
    // Headless runs talking to a server: each frame's collect waits for the downloads asked for
    // before it (each bounded by its timeouts), so that a run gives the same log every time. A
    // window never waits.
    void setFrameLocked(bool locked) { frameLocked_ = locked; }

    // Sees every download the transport ends, before its request is told (a recording of the run
    // keeps them); empty: none.
    using ResultObserver = std::function<void(std::uint64_t id, Download kind, const TransportResult& result)>;
    void setResultObserver(ResultObserver observer) { observer_ = std::move(observer); }

    // Offline, nothing under way (program start).
    void reset();

private:
    WebService() = default;
    void finish(WebRequest& request, TransportResult result);

    std::unique_ptr<WebTransport> transport_;
    std::map<std::uint64_t, WebRequestRef> inFlight_;
    std::vector<WebRequestRef> refused_;
    std::uint64_t nextId_ = 1;
    bool frameLocked_ = false;
    ResultObserver observer_;
};

} // namespace sw
