#pragma once

#include "engine/base/Action.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What holds for every request of the world. Answers are never cached, and cookies never outlast the run.
struct HttpSettings {
    static HttpSettings& Current();

    int maxConnectionsPerServer = 4;
    bool keepsConnectionsAlive = true;
    bool acceptsCookies = true;
    float maxIdleTime = 120; // seconds, like the two below
    float connectTimeout = 20;
    float requestTimeout = 60;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::optional<float> timeout; // seconds, in place of the settings' requestTimeout

    void SetBasicAuthentication(std::string_view user, std::string_view password);
    // By a name in any case; empty when there is none.
    std::string_view Header(std::string_view name) const;
};

struct HttpResponse {
    // Aborted is for an answer too large to accept.
    enum class State { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

    static HttpResponse Finished(int status, std::string body = {});
    static HttpResponse Failed(std::string error, State state = State::Error);

    State state = State::Error;
    int status = 0;
    std::string body;
    std::string error;

    // Finished, with a status from 200 to 299.
    bool IsSuccess() const;
};

// Never blocks. The answer comes on a later frame, and is dropped if the callback's owner is gone by then.
void SendHttpRequest(const HttpRequest& request, Action<const HttpResponse&> onAnswer);

// The world's step after the routines.
void DeliverHttpAnswers();

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;
// For the rest of the world, requests whose address starts so are answered by the handler and never reach the
// transport.
void ServeInProcess(std::string urlPrefix, HttpHandler handler);

// For a path segment or a query value.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);
// An http or https address.
bool IsWebUrl(std::string_view url);

} // namespace engine
