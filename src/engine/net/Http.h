#pragma once

#include "engine/base/Action.h"

#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    float timeout = 60; // seconds

    void SetBasicAuthentication(std::string_view user, std::string_view password);
    // By a name in any case; empty when there is none.
    std::string_view Header(std::string_view name) const;
};

struct HttpResponse {
    enum class State { Finished, Error, TimedOut };

    State state = State::Error;
    int status = 0;
    std::string body;
    std::string error;

    // Finished, with a status from 200 to 299.
    bool IsSuccess() const;
};

// Never blocks. The answer comes on a later frame, and is dropped if the callback's owner is gone by then.
void SendHttpRequest(HttpRequest request, Action<const HttpResponse&> onAnswer);

// For a path segment or a query value.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);
// An http or https address.
bool IsWebUrl(std::string_view url);

} // namespace engine
