#pragma once

#include <exception>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// While one exists it receives the log in place of the standard error stream. The newest one wins.
class LogSink {
public:
    LogSink();
    virtual ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    virtual void Write(LogLevel level, std::string_view message) = 0;

private:
    LogSink* previous;
};

// Runs a hook or callback. What it throws is logged as an error, and the frame goes on.
template <class Function>
void RunGuarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

} // namespace engine
