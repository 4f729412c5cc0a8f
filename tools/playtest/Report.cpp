/*
 * Gathers a command's results as text that is already JSON, and filters the log on the way to
 * stderr. Each Add appends a finished member, and Print closes the object with the error count.
 * Write lowers expected errors to news before it counts, so they leave that count alone.
 */
#include "playtest/Report.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

namespace playtest {
namespace {

// An error that comes back with every tick would bury the first.
constexpr int MAX_PRINTED_ERRORS = 200;

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ')
            quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            quoted += c;
    }
    return quoted + '"';
}

} // namespace

void Report::Add(std::string_view key, double number) {
    members += fmt::format("{}: {:.10g}, ", Quoted(key), number);
}

void Report::Add(std::string_view key, std::string_view text) {
    members += fmt::format("{}: {}, ", Quoted(key), Quoted(text));
}

void Report::Add(std::string_view key, const std::vector<std::string>& texts) {
    std::vector<std::string> items;
    items.reserve(texts.size());
    for (const std::string& text : texts)
        items.push_back(Quoted(text));
    members += fmt::format("{}: [{}], ", Quoted(key), fmt::join(items, ", "));
}

void Report::Print() const {
    // Every member ends in a comma and a space, so "errors" must come last to keep the object
    // valid, even when nothing was added.
    WriteLine(stdout, fmt::format("{{{}\"errors\": {}}}", members, errorCount));
}

void Report::Write(LogLevel level, std::string_view message) {
    if (std::ranges::any_of(expected, [message](const std::string& start) { return message.starts_with(start); }))
        level = LogLevel::Info;
    if (level == LogLevel::Error) {
        // Counts before it compares, so errors past the limit still count.
        if (++errorCount <= MAX_PRINTED_ERRORS || isVerbose)
            WriteLine(stderr, fmt::format("error: {}", message));
    } else if (level == LogLevel::Warning || isVerbose) {
        WriteLine(stderr, fmt::format("{}{}", level == LogLevel::Warning ? "warning: " : "", message));
    }
}

} // namespace playtest
