// libcurl's multi interface, owned by one network thread. Every handle is limited: http and https
// only (redirects too), at most WebLimits::maxRedirects of them, connect, total and low-speed
// timeouts, TLS verification on, no signals, and a size cap counted in the write callback, where
// it also holds for bodies of unannounced size and for compressed ones. At most
// WebLimits::maxInFlight handles exist at once, and none waits for its name look-up when the
// transport stops, so that quitting takes a moment whatever the servers do.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "platform/services/web_request.h"
#include "platform/services/url_validation.h"
#include "platform/services/web_transport.h"

namespace sw {
namespace {

// One download with the buffers curl fills for it. begin() hands curl raw pointers to this object
// and to curlError, so it must stay at one address until its easy handle is cleaned up; moving the
// unique_ptr that owns it is fine.
struct Transfer {
    TransportRequest request;
    CURL* easy = nullptr;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char curlError[CURL_ERROR_SIZE] = {};
};

// Curl's write callback, run on the network thread. The limit itself still fits: with maxBytes 100
// and 90 bytes held, a chunk of 10 is kept and one of 11 refused. tooLarge lets end() tell this
// refusal from other write errors.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (t.body.size() + bytes > t.maxBytes) {
        t.tooLarge = true;
        return 0;   // ends the transfer with a write error
    }
    t.body.append(data, bytes);
    return bytes;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    // The total is 0 while the size is unknown, and progress then keeps its last value. 500 of
    // 1000 bytes stores 0.5, but 1000 of 1000 stores 0.99, because the result still has to pass
    // through end() and finish().
    if (total > 0) t.request.progress->store(std::min(0.99f, static_cast<float>(now) / static_cast<float>(total)));
    return 0;
}

class CurlTransport : public WebTransport {
public:
    explicit CurlTransport(const WebLimits& limits) : limits_(limits) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, in the constructor's body, because run() uses multi_ and the members
        // declared after thread_.
        thread_ = std::thread([this] { run(); });
    }
    ~CurlTransport() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        // Without this the thread could sleep out its poll, up to a second, before it sees
        // stopping_.
        curl_multi_wakeup(multi_);
        // run() uses multi_ until it returns, so the join has to come before the cleanup.
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    void start(TransportRequest request) override {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(request));
            // Counted from here until finish() stores the result, so finishAll() also waits for
            // requests that have not begun.
            ++inFlight_;
        }
        curl_multi_wakeup(multi_);
    }

    // Hands over the results in the order the downloads ended, which need not be the order they
    // were started in.
    std::vector<TransportResult> collect() override {
        std::lock_guard lock(mutex_);
        std::vector<TransportResult> out(std::make_move_iterator(finished_.begin()), std::make_move_iterator(finished_.end()));
        finished_.clear();
        return out;
    }

    // Blocks the caller until each started download has a result; the results stay in finished_
    // for the next collect().
    void finishAll() override {
        std::unique_lock lock(mutex_);
        allEnded_.wait(lock, [this] { return inFlight_ == 0; });
    }

private:
    void run() {
        while (true) {
            std::deque<TransportRequest> taken;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) break;
                // Swapping the queue out keeps the lock short, so start() is not held up while
                // curl works.
                taken.swap(incoming_);
            }
            for (TransportRequest& r : taken) waiting_.push_back(std::move(r));
            // With a limit of 4 and 6 requests, 4 begin and 2 stay in waiting_. A request that
            // begin() refuses never enters transfers_, so it takes no place.
            while (!waiting_.empty() && transfers_.size() < limits_.maxInFlight) {
                begin(std::move(waiting_.front()));
                waiting_.pop_front();
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            int queued = 0;
            bool ended = false;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                // The message does not outlive the removal of its handle from multi_, so end()
                // gets the handle and the code by value.
                end(msg->easy_handle, msg->data.result);
                ended = true;
            }
            if (ended && !waiting_.empty()) continue;   // a place came free: the next one starts now
            // Sleeps until there is network activity, a wakeup from start() or the destructor, or
            // a second has passed.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        // Downloads still running at the stop are cut off and produce no result.
        for (auto& [easy, transfer] : transfers_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        transfers_.clear();
    }

    void begin(TransportRequest request) {
        auto t = std::make_unique<Transfer>();
        t->request = std::move(request);
        t->maxBytes = limits_.maxBytes;
        if (!isHttpOrHttps(t->request.url))
            return finish(*t, "only http and https addresses are downloaded");
        CURL* e = curl_easy_init();
        if (!e) return finish(*t, "the network library could not start a download");
        t->easy = e;
        curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, limits_.maxRedirects);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, limits_.lowSpeedBytesPerSecond);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, limits_.lowSpeedSeconds);
        // Refuses a body whose announced size is too large before it is received; end() reports
        // that with the same message as onBody's refusal.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        // Curl leaves the progress callback off by default; onProgress runs only with this set to
        // 0.
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->curlError);
        curl_multi_add_handle(multi_, e);
        transfers_.emplace(e, std::move(t));
    }

    void end(CURL* easy, CURLcode code) {
        auto it = transfers_.find(easy);
        if (it == transfers_.end()) return;
        // Taken out of the map before the erase, so that the body and curlError last until the
        // result is built.
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers_.erase(it);
        curl_multi_remove_handle(multi_, easy);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        // Checked first, because a refusal by onBody reaches here as a plain write error. The HTTP
        // status counts only when the transfer itself succeeded; 404 then becomes an error and its
        // body is dropped.
        if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            error = "the download is larger than " + std::to_string(limits_.maxBytes) + " bytes";
        else if (code != CURLE_OK)
            error = std::string(curl_easy_strerror(code)) + (t->curlError[0] ? std::string(": ") + t->curlError : "");
        else if (status >= 400 || status < 200)
            error = "HTTP/1.1 " + std::to_string(status);
        curl_easy_cleanup(easy);
        t->easy = nullptr;
        finish(*t, error);
    }

    // Both refused and ended downloads come through here, so each gets one result and lowers
    // inFlight_ once. Pictures are decoded before the lock is taken, which keeps collect() from
    // waiting on a decode; a failed decode becomes the result's error.
    void finish(Transfer& t, std::string error) {
        TransportResult r;
        r.id = t.request.id;
        if (error.empty() && t.request.kind == Download::Picture) {
            PictureDecode decoded = decodePicture(t.body);
            error = std::move(decoded.error);
            r.picture = std::move(decoded.picture);
        } else if (error.empty()) {
            r.body = std::move(t.body);
        }
        r.error = std::move(error);
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(r));
        // Lowered under the same lock that stores the result, so a caller woken in finishAll()
        // finds that result with collect().
        --inFlight_;
        if (inFlight_ == 0) allEnded_.notify_all();
    }

    WebLimits limits_;
    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;   // the network thread's own
    std::deque<TransportRequest> waiting_;                    // the network thread's own
    // Guards incoming_, finished_, inFlight_ and stopping_, which the network thread shares with
    // the callers.
    std::mutex mutex_;
    std::condition_variable allEnded_;
    std::deque<TransportRequest> incoming_;
    std::vector<TransportResult> finished_;
    std::size_t inFlight_ = 0;
    bool stopping_ = false;
};

} // namespace

// The network thread runs from this call on, and destroying the transport blocks until it has
// ended.
std::unique_ptr<WebTransport> makeCurlTransport(const WebLimits& limits) {
    return std::make_unique<CurlTransport>(limits);
}

std::unique_ptr<WebTransport> makeNetworkTransport(const WebLimits& limits) {
    return makeCurlTransport(limits);
}

} // namespace sw
