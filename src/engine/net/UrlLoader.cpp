#include "engine/net/UrlLoader.h"

#include "engine/base/Files.h"
#include "engine/net/Http.h"

namespace engine {

namespace {

std::optional<std::string> FileNamedBy(std::string_view url) {
    for (const std::string_view scheme : {"file://", "jar:file://"})
        if (url.starts_with(scheme))
            return std::string(url.substr(scheme.size()));
    return std::nullopt;
}

} // namespace

struct UrlLoader::State {
    void Read(const std::string& path) {
        isDone = true;
        if (std::optional<std::string> contents = ReadFile(path))
            bytes = std::move(*contents);
        else
            error = "Cannot read " + path;
    }

    void Accept(const HttpResponse& response) {
        isDone = true;
        if (response.IsSuccess())
            bytes = response.body;
        else
            error = response.error.empty() ? "HTTP status " + std::to_string(response.status) : response.error;
    }

    bool isDone = false;
    std::string error;
    std::string bytes;
};

UrlLoader::UrlLoader(std::string url) : state(std::make_shared<State>()) {
    if (const std::optional<std::string> path = FileNamedBy(url))
        state->Read(*path);
    else
        SendHttpRequest({.url = std::move(url)},
                        [shared = state](const HttpResponse& response) { shared->Accept(response); });
}

bool UrlLoader::IsDone() const {
    return state->isDone;
}

const std::string& UrlLoader::Error() const {
    return state->error;
}

const std::string& UrlLoader::Bytes() const {
    return state->bytes;
}

} // namespace engine
