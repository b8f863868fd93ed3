#pragma once
// A server on 127.0.0.1 for tests of what a hostile promotion server can make the game do: it
// takes many connections at once, answers each request by its path after holding it for a while
// (or never), and counts the connections it was asked for and how many were open at once. It is
// bounded: after `maxConnections` it takes no more and stops by itself; it also stops when
// destroyed.
#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace sw::test {

class HostileServer {
public:
    struct Options {
        int maxConnections = 1000;
        // How long each answer is held after its request has arrived; none: never answered.
        std::optional<std::chrono::milliseconds> hold = std::chrono::milliseconds(0);
    };
    // Whole responses by path; any other path gets a 404.
    HostileServer(std::map<std::string, std::string> answers, Options options);
    ~HostileServer();
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    std::string url(const std::string& path) const;
    int connections() const { return connections_; }
    int mostOpenAtOnce() const { return mostOpen_; }

private:
    void serve();

    std::map<std::string, std::string> answers_;
    Options options_;
    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::atomic<int> connections_{0};
    std::atomic<int> mostOpen_{0};
    std::thread thread_;
};

} // namespace sw::test
