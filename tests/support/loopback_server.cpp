/*
 * Serves canned answers to a client in the same process. The constructor binds and listens before
 * it starts the thread, so a client may connect as soon as it returns. The thread takes one
 * connection at a time, reads the request head, and lets the handler for its path write the bytes;
 * the destructor wakes and joins it.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace sw::test {

LoopbackServer::LoopbackServer(std::map<std::string, Handler> routes, int maxRequests) : routes_(std::move(routes)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) throw std::runtime_error("no socket for the loopback server");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname below reads back which.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the loopback server could not listen");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, maxRequests] { serve(maxRequests); });
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(listener_, SHUT_RDWR);   // wakes the accept
    // Joining before the close keeps the descriptor valid while the thread may still use it. It
    // also waits for a running handler, so a stalled client must have closed by then.
    thread_.join();
    ::close(listener_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackServer::response(int status, const std::string& body, const std::string& extraHeaders) {
    // Extra headers must each end in \r\n, since the blank line follows them directly.
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

void LoopbackServer::serve(int maxRequests) {
    for (int served = 0; served < maxRequests; ++served) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;   // shut down
        std::string request;
        char buffer[4096];
        // Reading stops at the blank line after the headers, or once 64 KiB have come in.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // "GET /a HTTP/1.1" gives start 4 and end 6, so "/a". Without a space, npos + 1 wraps to 0
        // and the path stays empty.
        const std::size_t start = request.find(' ') + 1, end = request.find(' ', start);
        const std::string path = start > 0 && end != std::string::npos ? request.substr(start, end - start) : "";
        Connection connection{
            [client](const std::string& bytes) {
                std::size_t sent = 0;
                while (sent < bytes.size()) {
                    // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
                    // vanished client into a false result instead of a signal that would end the
                    // process.
                    const ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) return false;
                    sent += static_cast<std::size_t>(n);
                }
                return true;
            },
            [client] {
                char sink[256];
                while (::recv(client, sink, sizeof sink, 0) > 0) {
                }
            }};
        auto route = routes_.find(path);
        if (route != routes_.end()) route->second(connection);
        else connection.send(response(404, "not here"));
        ::close(client);
    }
}

} // namespace sw::test
