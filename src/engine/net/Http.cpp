#include "engine/net/Http.h"

#include "engine/base/Log.h"
#include "engine/base/WorldLocal.h"
#include "engine/net/HttpTransport.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>

namespace engine {

namespace {

using AnswerAction = Action<const HttpResponse&>;

struct Route {
    std::string urlPrefix;
    HttpHandler handler;
};

WorldLocal<HttpSettings> currentSettings;
WorldLocal<std::vector<Route>> routes;
WorldLocal<std::map<HttpTicket, AnswerAction>> inFlight;
HttpTicket lastTicket = 0;

char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsInAnyCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, ToLower, ToLower);
}

bool IsControl(unsigned char c) {
    return c < ' ' || c == 0x7F;
}

// A line break in any of these would let its text pass for further headers.
bool HasControlCharacters(const HttpRequest& request) {
    const auto has = [](std::string_view text) { return std::ranges::any_of(text, IsControl); };
    return has(request.method) || std::ranges::any_of(request.headers, [&](const auto& header) {
               return has(header.first) || has(header.second);
           });
}

std::string EncodeBase64(std::string_view bytes) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0U);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? DIGITS[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

void AnswerLater(AnswerAction onAnswer, HttpResponse response) {
    World::Current().Post([onAnswer = std::move(onAnswer), response = std::move(response)] { onAnswer(response); });
}

HttpResponse AskInProcess(const Route& route, const HttpRequest& request) {
    HttpResponse response = HttpResponse::Finished(500);
    RunGuarded([&] { response = route.handler(request); });
    return response;
}

} // namespace

HttpSettings& HttpSettings::Current() {
    return *currentSettings;
}

void HttpRequest::SetBasicAuthentication(std::string_view user, std::string_view password) {
    std::erase_if(headers, [](const auto& header) { return EqualsInAnyCase(header.first, "Authorization"); });
    headers.emplace_back("Authorization", "Basic " + EncodeBase64(fmt::format("{}:{}", user, password)));
}

std::string_view HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsInAnyCase(key, name))
            return value;
    return {};
}

HttpResponse HttpResponse::Finished(int status, std::string body) {
    return {.state = State::Finished, .status = status, .body = std::move(body)};
}

HttpResponse HttpResponse::Failed(std::string error, State state) {
    return {.state = state, .error = std::move(error)};
}

bool HttpResponse::IsSuccess() const {
    return state == State::Finished && status >= 200 && status <= 299;
}

void SendHttpRequest(const HttpRequest& request, AnswerAction onAnswer) {
    for (const Route& route : *routes)
        if (request.url.starts_with(route.urlPrefix))
            return AnswerLater(std::move(onAnswer), AskInProcess(route, request));
    if (!IsWebUrl(request.url))
        return AnswerLater(std::move(onAnswer), HttpResponse::Failed("Not an http or https address"));
    if (HasControlCharacters(request))
        return AnswerLater(std::move(onAnswer), HttpResponse::Failed("A header holds a control character"));

    inFlight->emplace(++lastTicket, std::move(onAnswer));
    World::Current().GetDevices().http->Start(lastTicket, request, *currentSettings);
}

void DeliverHttpAnswers() {
    for (HttpAnswer& answer : World::Current().GetDevices().http->TakeAnswers())
        if (auto waiting = inFlight->extract(answer.ticket))
            AnswerLater(std::move(waiting.mapped()), std::move(answer.response));
}

void ServeInProcess(std::string urlPrefix, HttpHandler handler) {
    routes->push_back({std::move(urlPrefix), std::move(handler)});
}

std::string PercentEncode(std::string_view text) {
    const auto isUnreserved = [](char c) {
        return (ToLower(c) >= 'a' && ToLower(c) <= 'z') || (c >= '0' && c <= '9') ||
               std::string_view("-._~").find(c) != std::string_view::npos;
    };
    std::string encoded;
    for (const char c : text)
        encoded += isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool isEscape = text.size() >= 3 && text.front() == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

bool IsWebUrl(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && EqualsInAnyCase(url.substr(0, scheme.size()), scheme);
    };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, IsControl);
}

} // namespace engine
