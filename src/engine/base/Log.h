#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// Writes the text and a line break to a stream such as stderr, and never throws. The programs ignore SIGPIPE, so that
// output which nobody reads any more (a closed pipe, a launcher's log) never ends them: such a write just goes unheard.
void WriteLine(std::FILE* stream, std::string_view text);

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

// A file of the installed game that is missing or damaged. Nothing makes up for it: the message names the file and the
// fault, and whoever runs the world ends the run and says what to do about it.
class DamagedInstall : public std::runtime_error {
public:
    // The problem is "is missing", "is damaged" or "cannot be read".
    DamagedInstall(const std::string& file, std::string_view problem);
    // The same damage, and a line more on what else went wrong.
    DamagedInstall(const DamagedInstall& damage, std::string_view more);
};

// Keeps the first one that a guarded hook or callback threw, until the world's tick throws it on.
void NoteDamagedInstall(const DamagedInstall& damage);
void ThrowNotedDamagedInstall();

// Runs a hook or callback. What it throws is logged as an error, and the frame goes on; but a damaged install ends the
// run at the end of the tick.
template <class Function>
void RunGuarded(Function&& function) {
    try {
        function();
    } catch (const DamagedInstall& damage) {
        LogError(damage.what());
        NoteDamagedInstall(damage);
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

} // namespace engine
