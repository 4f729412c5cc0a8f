#include "engine/base/Log.h"

#include "engine/base/WorldLocal.h"

#include <fmt/core.h>

#include <cstdio>
#include <optional>
#include <utility>

namespace engine {

namespace {
LogSink* currentSink = nullptr;
WorldLocal<std::optional<DamagedInstall>> notedDamage;
} // namespace

void Log(LogLevel level, std::string_view message) {
    if (currentSink)
        return currentSink->Write(level, message);
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    WriteLine(stderr, prefix + std::string(message));
}

void WriteLine(std::FILE* stream, std::string_view text) {
    std::fprintf(stream, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void LogInfo(std::string_view message) {
    Log(LogLevel::Info, message);
}

void LogWarning(std::string_view message) {
    Log(LogLevel::Warning, message);
}

void LogError(std::string_view message) {
    Log(LogLevel::Error, message);
}

DamagedInstall::DamagedInstall(const std::string& file, std::string_view problem)
    : std::runtime_error(fmt::format("The game's file {} {}.", file, problem)) {}

DamagedInstall::DamagedInstall(const DamagedInstall& damage, std::string_view more)
    : std::runtime_error(fmt::format("{}\n{}", damage.what(), more)) {}

void NoteDamagedInstall(const DamagedInstall& damage) {
    if (!*notedDamage)
        *notedDamage = damage;
}

void ThrowNotedDamagedInstall() {
    if (std::optional<DamagedInstall> damage = std::exchange(*notedDamage, std::nullopt))
        throw *damage;
}

LogSink::LogSink() : previous(currentSink) {
    currentSink = this;
}

LogSink::~LogSink() {
    currentSink = previous;
}

} // namespace engine
