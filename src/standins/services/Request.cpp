/*
 * Splits a request's address into path and query, which the other methods then search. Both are
 * views into the HttpRequest, so that must outlive this object.
 */
#include "standins/services/Request.h"

#include "engine/base/Text.h"

#include <algorithm>

using namespace engine;

namespace standins {

Request::Request(const HttpRequest& http) : http(http) {
    std::string_view target = http.url;
    const std::size_t host = target.find("//") + 2;
    // What follows the host, say /v2/list?x=1, becomes path /v2/list and query x=1. The min calls
    // turn a missing slash or question mark into an empty rest.
    target.remove_prefix(std::min(target.find('/', host), target.size()));
    path = target.substr(0, target.find('?'));
    query = target.substr(std::min(path.size() + 1, target.size()));
}

bool Request::Is(std::string_view method, std::string_view wantedPath) const {
    return http.method == method && path == wantedPath;
}

std::optional<std::string> Request::GetBelow(std::string_view prefix) const {
    if (http.method != "GET" || !path.starts_with(prefix))
        return std::nullopt;
    return PercentDecode(path.substr(prefix.size()));
}

std::string Request::Query(std::string_view key) const {
    // The equals sign belongs to the match, so user does not find userId=5. Decoding comes after
    // splitting, so an encoded & stays within its value.
    for (const std::string_view pair : Split(query, '&'))
        if (pair.starts_with(std::string(key) + '='))
            return PercentDecode(pair.substr(key.size() + 1));
    return {};
}

} // namespace standins
