/*
 * Tracks each download from the call that asks for it to the frame that ends it. download files a
 * request under an id in inFlight_ when there is a transport, or in refused_ when there is none.
 * collect empties both through finish, which fills in the request and wakes its waiters. Callers
 * therefore see a request change state only on the thread that calls collect.
 */
#include "platform/services/web_service.h"

#include "platform/core/type_info.h"
#include "platform/services/picture_library.h"

namespace sw {

namespace {
[[maybe_unused]] const bool registeredForTests =
    (ClassState::add("WebService", [] { WebService::get().reset(); }), true);
}

// Runs only after await_ready returned false, so request is set and not done; finish wakes the
// handle stored here.
void DownloadWait::await_suspend(std::coroutine_handle<> h) const {
    request->waiters_.push_back(wait::suspendUntilWoken(h));
}

WebRequest::~WebRequest() {
    if (!textureName_.empty()) PictureLibrary::get().remove(textureName_);
}

WebService& WebService::get() {
    static WebService service;
    return service;
}

WebRequestRef WebService::download(std::string url, Download kind) {
    auto request = std::make_shared<WebRequest>();
    request->url_ = url;
    request->kind_ = kind;
    // The request is returned unfinished even offline, so callers await it the same way in both
    // cases.
    if (!transport_) {
        refused_.push_back(request);
        return request;
    }
    const std::uint64_t id = nextId_++;
    inFlight_.emplace(id, request);
    // The progress counter is shared, so the transport can go on writing to it after the request
    // itself is gone.
    transport_->start({id, std::move(url), kind, request->liveProgress_});
    return request;
}

void WebService::collect() {
    std::vector<WebRequestRef> refused = std::move(refused_);
    refused_.clear();
    for (const WebRequestRef& r : refused) finish(*r, {0, kOfflineError, {}, {}});
    if (!transport_) return;
    if (frameLocked_ && !inFlight_.empty()) transport_->finishAll();
    for (TransportResult& result : transport_->collect()) {
        auto it = inFlight_.find(result.id);
        // A result whose id is no longer filed is skipped. Ids keep counting up across reset and
        // useTransport, so a late one cannot match a newer download.
        if (it == inFlight_.end()) continue;
        WebRequestRef request = std::move(it->second);
        inFlight_.erase(it);
        // Must come before finish, which moves the contents out of result.
        if (observer_) observer_(result.id, request->kind_, result);
        finish(*request, std::move(result));
    }
}

void WebService::finish(WebRequest& request, TransportResult result) {
    request.done_ = true;
    request.error_ = std::move(result.error);
    if (request.error_.empty()) {
        request.finalProgress_ = 1;
        if (request.kind_ == Download::Picture) request.textureName_ = PictureLibrary::get().add(std::move(result.picture));
        else request.body_ = std::move(result.body);
    } else {
        // The body may have arrived in full before the failure, so a live value of 1 is capped to
        // 0.99.
        request.finalProgress_ = std::min(request.liveProgress_->load(), 0.99f);
    }
    // Waiters are woken last, when the request already holds its final state.
    std::vector<Wakeup> waiters = std::move(request.waiters_);
    request.waiters_.clear();
    for (const Wakeup& w : waiters) w.wake();
}

void WebService::useTransport(std::unique_ptr<WebTransport> transport) {
    // Nothing waits here for downloads under way (quitting must not hang on a stalled server):
    // the old transport drops them, and their requests end as failed at the next collect.
    for (auto& [id, request] : inFlight_) refused_.push_back(request);
    inFlight_.clear();
    transport_ = std::move(transport);
}

void WebService::finishInFlight() {
    if (transport_) transport_->finishAll();
    collect();
}

void WebService::reset() {
    transport_.reset();
    inFlight_.clear();
    refused_.clear();
    frameLocked_ = false;
    observer_ = nullptr;
}

} // namespace sw
