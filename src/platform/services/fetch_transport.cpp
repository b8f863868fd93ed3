// The browser's fetch. The page runs on one thread, so a download is a promise in the page's
// script that calls back into the game when it ends; collect() hands over what ended since the
// last frame. The limits: http and https only, the total timeout through an abort signal, a
// connect timeout until the answer's headers arrive, and the size cap counted as the body streams
// in (also for bodies of unannounced size and after decompression). Redirects are the browser's.
#include <emscripten.h>

#include <cctype>
#include <map>
#include <string>

#include "platform/services/web_request.h"
#include "platform/services/url_validation.h"
#include "platform/services/web_transport.h"

namespace sw {
namespace {

class FetchTransport;
FetchTransport* current = nullptr; // the one the page's callbacks reach

// clang-format off
EM_JS(void, sw_fetch_start, (double id, const char* url, double maxBytes, double connectMs, double totalMs), {
    const key = id;
    const address = UTF8ToString(url);
    const control = new AbortController();
    let reason = "";
    const stop = (why) => { reason = why; control.abort(); };
    const total = setTimeout(() => stop("Timeout was reached"), totalMs);
    const connect = setTimeout(() => stop("Timeout was reached: no answer in " + connectMs + " ms"), connectMs);
    const finish = (bytes, error) => {
        clearTimeout(total);
        clearTimeout(connect);
        const text = stringToNewUTF8(error);
        let pointer = 0;
        if (bytes && bytes.length) {
            pointer = _malloc(bytes.length);
            HEAPU8.set(bytes, pointer);
        }
        _sw_fetch_finished(key, pointer, bytes ? bytes.length : 0, text);
        _free(text);
        if (pointer) _free(pointer);
    };
    fetch(address, {signal: control.signal, redirect: "follow", credentials: "omit"}).then(async (answer) => {
        clearTimeout(connect);
        if (answer.status < 200 || answer.status >= 400) return finish(null, "HTTP/1.1 " + answer.status);
        const announced = Number(answer.headers.get("Content-Length") || 0);
        const reader = answer.body.getReader();
        const parts = [];
        let size = 0;
        for (;;) {
            const part = await reader.read();
            if (part.done) break;
            size += part.value.length;
            if (size > maxBytes) {
                reason = "too large";
                control.abort();
                return finish(null, "the download is larger than " + maxBytes + " bytes");
            }
            parts.push(part.value);
            if (announced > 0) _sw_fetch_progress(key, Math.min(0.99, size / announced));
        }
        const body = new Uint8Array(size);
        let at = 0;
        for (const p of parts) { body.set(p, at); at += p.length; }
        finish(body, "");
    }).catch((e) => {
        if (reason === "too large") return;
        finish(null, reason || ("Could not download: " + (e && e.message ? e.message : String(e))));
    });
});
// clang-format on

class FetchTransport : public WebTransport {
public:
    explicit FetchTransport(const WebLimits& limits) : limits_(limits) { current = this; }
    ~FetchTransport() override {
        // Downloads still running end into nothing.
        if (current == this) current = nullptr;
    }

    void start(TransportRequest request) override {
        const std::uint64_t id = request.id;
        if (!isHttpOrHttps(request.url)) {
            finish(request, "only http and https addresses are downloaded", {});
            return;
        }
        const std::string url = request.url;
        running_.emplace(id, std::move(request));
        sw_fetch_start(static_cast<double>(id), url.c_str(), static_cast<double>(limits_.maxBytes),
                       static_cast<double>(limits_.connectTimeoutMs), static_cast<double>(limits_.totalTimeoutMs));
    }

    std::vector<TransportResult> collect() override {
        std::vector<TransportResult> out;
        out.swap(finished_);
        return out;
    }

    // The page's one thread can't wait for the browser; only tests call this, and none run here.
    void finishAll() override {}

    void ended(std::uint64_t id, std::string body, std::string error) {
        auto it = running_.find(id);
        if (it == running_.end()) return;
        TransportRequest request = std::move(it->second);
        running_.erase(it);
        finish(request, std::move(error), std::move(body));
    }

    void progressed(std::uint64_t id, float fraction) {
        if (auto it = running_.find(id); it != running_.end()) it->second.progress->store(fraction);
    }

private:
    void finish(const TransportRequest& request, std::string error, std::string body) {
        TransportResult r;
        r.id = request.id;
        if (error.empty() && request.kind == Download::Picture) {
            PictureDecode decoded = decodePicture(body);
            error = std::move(decoded.error);
            r.picture = std::move(decoded.picture);
        } else if (error.empty()) {
            r.body = std::move(body);
        }
        r.error = std::move(error);
        finished_.push_back(std::move(r));
    }

    WebLimits limits_;
    std::map<std::uint64_t, TransportRequest> running_;
    std::vector<TransportResult> finished_;
};

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void sw_fetch_finished(double id, const char* bytes, int size, const char* error) {
    if (current == nullptr) return;
    current->ended(static_cast<std::uint64_t>(id), bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string(),
                   error);
}

extern "C" EMSCRIPTEN_KEEPALIVE void sw_fetch_progress(double id, double fraction) {
    if (current != nullptr) current->progressed(static_cast<std::uint64_t>(id), static_cast<float>(fraction));
}

std::unique_ptr<WebTransport> makeNetworkTransport(const WebLimits& limits) {
    return std::make_unique<FetchTransport>(limits);
}

} // namespace sw
