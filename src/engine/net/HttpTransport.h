#pragma once

#include "engine/net/Http.h"

#include <cstdint>

namespace engine {

// Never used twice in a process, so an answer that outlives its world finds nobody waiting.
using HttpTicket = std::uint64_t;

struct HttpAnswer {
    HttpTicket ticket = 0;
    HttpResponse response;
};

// Carries requests to http and https addresses. Neither operation blocks.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual void Start(HttpTicket ticket, const HttpRequest& request, const HttpSettings& settings) = 0;
    // What has finished or failed since the last call. Every request is answered once.
    virtual std::vector<HttpAnswer> TakeAnswers() = 0;
};

// A network that a test controls. Until it is given a handler, every request fails.
class ScriptedHttp final : public HttpTransport {
public:
    void Start(HttpTicket ticket, const HttpRequest& request, const HttpSettings& settings) override;
    std::vector<HttpAnswer> TakeAnswers() override;

    HttpHandler handler;
    bool isHoldingAnswers = false; // keeps requests in flight
    std::vector<HttpRequest> requests;

private:
    std::vector<HttpAnswer> answers;
};

} // namespace engine
