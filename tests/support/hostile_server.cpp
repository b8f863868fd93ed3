/*
 * Runs a small HTTP server on one background thread, with a single poll loop over non-blocking
 * sockets. The constructor binds and listens before it starts the thread, so the URL is usable as
 * soon as the object exists. Each connection is read until its header block ends, held for the
 * configured time, then written out and closed. The loop ends once the connection limit is reached
 * and the last client is gone, or when the destructor writes to the wake pipe. The two counters
 * are atomic because tests read them from another thread.
 */
#include "support/hostile_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

#include "support/loopback_server.h"

namespace sw::test {

namespace {
using Clock = std::chrono::steady_clock;

struct Client {
    int fd = -1;
    std::string request;
    std::string answer;
    std::size_t sent = 0;
    // Doubles as the connection's state: empty while reading, in the future while holding, past
    // while sending.
    std::optional<Clock::time_point> answerAt;   // set once the request has arrived
};
} // namespace

HostileServer::HostileServer(std::map<std::string, std::string> answers, Options options)
    : answers_(std::move(answers)), options_(options) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener_ < 0 || ::pipe2(wake_, O_CLOEXEC) != 0) throw std::runtime_error("no socket for the hostile server");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at 0, so the system picks a free one and getsockname is needed to learn
    // which.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the hostile server could not listen");
    port_ = ntohs(address.sin_port);
    // Started last, because serve() uses the listener, the pipe and the answers at once.
    thread_ = std::thread([this] { serve(); });
}

HostileServer::~HostileServer() {
    const char stop = 's';
    // The poll may be waiting without a timeout; this byte wakes it. The descriptors are closed
    // only after the join, as the thread still uses them.
    [[maybe_unused]] const ssize_t written = ::write(wake_[1], &stop, 1);
    thread_.join();
    for (int fd : {listener_, wake_[0], wake_[1]}) ::close(fd);
}

std::string HostileServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HostileServer::serve() {
    std::vector<Client> clients;
    bool accepting = true;
    while (accepting || !clients.empty()) {
        // poll skips negative descriptors, so -1 retires the listener while clients keep their
        // place from index 2 on.
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {accepting ? listener_ : -1, POLLIN, 0}};
        int timeoutMs = -1;
        const Clock::time_point now = Clock::now();
        for (Client& c : clients) {
            const bool answering = c.answerAt && *c.answerAt <= now;
            fds.push_back({c.fd, static_cast<short>(answering ? POLLOUT : POLLIN), 0});
            if (c.answerAt && !answering) {
                // Rounded up: with 0.4 ms left, rounding down would give a timeout of 0 and spin
                // until the answer is due.
                const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*c.answerAt - now).count();
                timeoutMs = timeoutMs < 0 ? static_cast<int>(wait) : std::min(timeoutMs, static_cast<int>(wait));
            }
        }
        if (::poll(fds.data(), fds.size(), timeoutMs) < 0) return;
        if (fds[0].revents) break;   // destroyed
        const std::size_t polled = clients.size();
        if (fds[1].revents & POLLIN) {
            for (int fd; accepting && (fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
                clients.push_back({fd, {}, {}, 0, std::nullopt});
                // With a limit of 2, the first connection gives 1 < 2 and goes on, the second 2 <
                // 2 and stops.
                accepting = ++connections_ < options_.maxConnections;
                if (!accepting) ::shutdown(listener_, SHUT_RDWR);   // later connections are refused
                if (static_cast<int>(clients.size()) > mostOpen_) mostOpen_ = static_cast<int>(clients.size());
            }
        }
        std::vector<Client> open;
        for (std::size_t i = 0; i < clients.size(); ++i) {
            Client& c = clients[i];
            const short events = i < polled ? fds[i + 2].revents : 0;   // taken just now: not polled yet
            bool closed = false;
            if (!c.answerAt && (events & (POLLIN | POLLHUP | POLLERR))) {
                char buffer[4096];
                const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) closed = true;
                else c.request.append(buffer, static_cast<std::size_t>(n));
                // Without a hold time answerAt stays empty, so the connection remains open until
                // the client closes it or the server is destroyed.
                if (!closed && c.request.find("\r\n\r\n") != std::string::npos && options_.hold) {
                    // For "GET /a HTTP/1.1", start is 4 and end is 6, which gives "/a".
                    const std::size_t start = c.request.find(' ') + 1, end = c.request.find(' ', start);
                    const auto answer = answers_.find(c.request.substr(start, end - start));
                    c.answer = answer != answers_.end() ? answer->second : LoopbackServer::response(404, "not here");
                    c.answerAt = Clock::now() + *options_.hold;
                }
            } else if (c.answerAt && (events & POLLOUT)) {
                // A send may take only part: after 4096 of 10000 bytes, the next round starts at
                // 4096. MSG_NOSIGNAL keeps a client that hung up from killing the test process
                // with SIGPIPE.
                const ssize_t n = ::send(c.fd, c.answer.data() + c.sent, c.answer.size() - c.sent, MSG_NOSIGNAL);
                if (n < 0 && errno != EAGAIN && errno != EINTR) closed = true;
                else if (n > 0) c.sent += static_cast<std::size_t>(n);
                closed = closed || c.sent == c.answer.size();
            } else if (events & (POLLHUP | POLLERR)) {
                closed = true;
            }
            if (closed) ::close(c.fd);
            else open.push_back(std::move(c));
        }
        clients = std::move(open);
    }
    // Clients remain here only when the wake pipe broke the loop.
    for (Client& c : clients) ::close(c.fd);
}

} // namespace sw::test
