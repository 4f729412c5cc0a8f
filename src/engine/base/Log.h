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

// Once the end of the process is bounded (a device that it needs has gone, or a deadline runs on its way out), nothing
// that it says may hold it: a terminal stopped with Ctrl-S or a pipe that nobody reads would keep it in a write for
// ever, even while it holds the profile. From this call on, for good and from any thread, a line that the stream
// cannot take within a short patience is dropped, and once one was, a later line is written only where the stream
// takes it at once. A stream that takes what it is given loses nothing, and one that holds costs one patience in all.
// A regular file is written as ever: it holds nobody for long. Until then a held stream holds the game as it holds any
// program.
void BoundTheOutput();
// Writes the bytes to the descriptor as WriteLine writes a line, always bounded as from BoundTheOutput on. Only system
// calls: safe in a signal handler.
void WriteBounded(int descriptor, std::string_view bytes);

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
