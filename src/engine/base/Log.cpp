#include "engine/base/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogSink* currentSink = nullptr;
}

void Log(LogLevel level, std::string_view message) {
    if (currentSink)
        return currentSink->Write(level, message);
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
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

LogSink::LogSink() : previous(currentSink) {
    currentSink = this;
}

LogSink::~LogSink() {
    currentSink = previous;
}

} // namespace engine
