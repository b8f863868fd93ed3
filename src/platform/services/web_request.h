#pragma once
// Downloads of text and pictures over http and https. The frame never waits on the network: the
// game thread hands requests to the web service, which collects the results once a frame (at the
// start of the frame, with the input) and wakes the timed sequences that wait for them, so they
// resume on the game thread in the frame's sequence stage:
//
//   auto feed = WebService::get().download(url, Download::Text);
//   co_await waitFor(feed);
//   if (!feed->error().empty()) ...
#include <atomic>
#include <coroutine>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/task.h"
#include "platform/services/picture.h"

namespace sw {

enum class Download { Text, Picture };

class WebRequest {
public:
    WebRequest() = default;
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    bool done() const { return done_; }
    // 0 to 1 while the body arrives; exactly 1 only once a download has succeeded, so a failed
    // one never reads as complete.
    float progress() const { return done_ ? finalProgress_ : liveProgress_->load(); }
    // Empty unless the download failed: no network, refused address, HTTP error, too large, too
    // slow, or a picture that could not be decoded.
    const std::string& error() const { return error_; }
    const std::string& text() const { return body_; }
    // The decoded picture of a successful picture download, under a texture name that raw images
    // can show (see PictureLibrary); empty otherwise.
    const std::string& textureName() const { return textureName_; }

private:
    friend class WebService;
    friend struct DownloadWait;
    std::string url_;
    Download kind_ = Download::Text;
    bool done_ = false;
    float finalProgress_ = 0;
    std::shared_ptr<std::atomic<float>> liveProgress_ = std::make_shared<std::atomic<float>>(0.0f);
    std::string error_;
    std::string body_;
    std::string textureName_;
    std::vector<Wakeup> waiters_;
};

using WebRequestRef = std::shared_ptr<WebRequest>;

// Awaits the end of a download inside a timed sequence; a finished one does not wait at all.
struct DownloadWait {
    WebRequestRef request;
    bool await_ready() const noexcept { return !request || request->done(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
inline DownloadWait waitFor(WebRequestRef request) { return {std::move(request)}; }

} // namespace sw
