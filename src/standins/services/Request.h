#pragma once

#include "core/json/JsonConvert.h"
#include "engine/net/Http.h"

namespace standins {

// A request, as a service reads it.
class Request {
public:
    explicit Request(const engine::HttpRequest& http);

    bool Is(std::string_view method, std::string_view wantedPath) const;
    // What the path of a GET has after this beginning, decoded; none for any other request.
    std::optional<std::string> GetBelow(std::string_view prefix) const;
    // Decoded; empty when there is none.
    std::string Query(std::string_view key) const;
    std::string_view Authorization() const { return http.Header("Authorization"); }

    // None unless it is marked as JSON, and is a T.
    template <class T>
    std::optional<T> Body() const {
        if (http.Header("Content-Type") != "application/json")
            return std::nullopt;
        return JsonConvert::TryDeserializeObject<T>(http.body);
    }

private:
    const engine::HttpRequest& http;
    std::string_view path;
    std::string_view query;
};

template <class T>
engine::HttpResponse Json(const T& value) {
    return engine::HttpResponse::Finished(200, JsonConvert::SerializeObject(value));
}

inline const engine::HttpResponse EMPTY = engine::HttpResponse::Finished(200);
inline const engine::HttpResponse BAD_REQUEST = engine::HttpResponse::Finished(400);
inline const engine::HttpResponse UNAUTHORIZED = engine::HttpResponse::Finished(401);
inline const engine::HttpResponse NOT_FOUND = engine::HttpResponse::Finished(404);

} // namespace standins
