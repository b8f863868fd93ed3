/*
 * Holds one process-wide host string and builds addresses from it by plain concatenation.
 */
#include "platform/services/promo_server.h"

#include "platform/core/type_info.h"

namespace sw {

namespace {
[[maybe_unused]] const bool registeredForTests =
    (ClassState::add("PromoServer", [] { PromoServer::get().reset(); }), true);
}

PromoServer& PromoServer::get() {
    static PromoServer server;
    return server;
}

void PromoServer::setHost(std::string host) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    host_ = std::move(host);
}

// Adds no separator: setHost strips trailing slashes, so path must start with its own.
std::string PromoServer::address(std::string_view path) const { return host_ + std::string(path); }

} // namespace sw
