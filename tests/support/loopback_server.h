#pragma once
// A tiny HTTP server for network tests: it listens on 127.0.0.1 on a port the system picks, answers
// at most `maxRequests` requests one after another from its own thread, and writes each answer as
// raw bytes, so that a test can serve what a real server never should (a body cut short, a stall,
// a redirect loop). It stops when destroyed.
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace sw::test {

class LoopbackServer {
public:
    // Writes the whole response on the connection; `send` may be called several times.
    using Send = std::function<bool(const std::string& bytes)>;
    struct Connection {
        Send send;
        // Waits until the client closes the connection (a server that stalls).
        std::function<void()> waitForClose;
    };
    using Handler = std::function<void(Connection&)>;

    LoopbackServer(std::map<std::string, Handler> routes, int maxRequests);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(const std::string& path) const;
    int port() const { return port_; }

    // A complete response with a status line, headers and body (Content-Length set).
    static std::string response(int status, const std::string& body, const std::string& extraHeaders = "");

private:
    void serve(int maxRequests);

    std::map<std::string, Handler> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

} // namespace sw::test
