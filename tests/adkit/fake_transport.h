#pragma once
// Downloads without a network, for behaviour tests: answers by address, each at the next collect
// unless the address is held, in which case it waits until released. Every request is recorded.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/services/web_request.h"
#include "platform/services/web_transport.h"

namespace sw::test {

struct FakeAnswer {
    std::string body;
    std::string error;
    bool picture = false;   // answers a picture download with a small picture
};

class FakeTransport : public WebTransport {
public:
    // The service owns the transport; tests keep this to steer it.
    static inline FakeTransport* current = nullptr;
    FakeTransport() { current = this; }
    ~FakeTransport() override { current = nullptr; }

    std::map<std::string, FakeAnswer> answers;
    std::set<std::string> held;
    std::vector<std::string> requested;

    void start(TransportRequest request) override;
    std::vector<TransportResult> collect() override;
    void finishAll() override {}
    void release(const std::string& url) { held.erase(url); }

private:
    std::vector<TransportRequest> pending_;
};

// Puts a fake transport in the web service and gives it back.
FakeTransport& useFakeTransport();

} // namespace sw::test
