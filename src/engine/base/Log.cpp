#include "engine/base/Log.h"

#include "engine/base/WorldLocal.h"

#include <fmt/core.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <new>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {
LogSink* currentSink = nullptr;
WorldLocal<std::optional<DamagedInstall>> notedDamage;

std::atomic<bool> isOutputBounded = false;
std::atomic<bool> wasALineDropped = false;
// How long a bounded end waits for a stream to take a line: long enough for a reader that is only slow.
constexpr long PATIENCE_MS = 1000;

long MillisecondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

// Writes what the descriptor, which never blocks, takes within the patience; false if the stream held the rest past it.
// A stream that fails otherwise has nobody to wait for.
bool WriteWithin(int descriptor, bool isASocket, std::string_view bytes, long patience) {
    const long deadline = MillisecondsNow() + patience;
    while (!bytes.empty()) {
        const ssize_t written = isASocket ? send(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL)
                                          : write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0 || errno != EAGAIN)
            return true;
        const long left = deadline - MillisecondsNow();
        if (left <= 0)
            return false;
        pollfd stream{.fd = descriptor, .events = POLLOUT, .revents = 0};
        static_cast<void>(poll(&stream, 1, static_cast<int>(left)));
    }
    return true;
}

void WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// "/proc/self/fd/" and the descriptor's number, in place: no allocation in a signal handler.
void PathOf(int descriptor, char (&path)[32]) {
    constexpr std::string_view FOLDER = "/proc/self/fd/";
    size_t at = FOLDER.copy(path, FOLDER.size());
    char digits[12];
    size_t count = 0;
    for (unsigned number = static_cast<unsigned>(descriptor); count == 0 || number > 0; number /= 10)
        digits[count++] = static_cast<char>('0' + number % 10);
    while (count > 0)
        path[at++] = digits[--count];
    path[at] = '\0';
}

} // namespace

void Log(LogLevel level, std::string_view message) {
    if (currentSink)
        return currentSink->Write(level, message);
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    WriteLine(stderr, prefix + std::string(message));
}

void WriteLine(std::FILE* stream, std::string_view text) {
    if (!isOutputBounded) {
        std::fprintf(stream, "%.*s\n", static_cast<int>(text.size()), text.data());
        return;
    }
    // Past the stream's lock too: a thread that met the held stream in play keeps it. A line that cannot even be built
    // is dropped.
    try {
        WriteBounded(fileno(stream), std::string(text) + '\n');
    } catch (const std::bad_alloc&) {
    }
}

void BoundTheOutput() {
    isOutputBounded = true;
}

// A terminal or a pipe is written through a description of its own that never blocks, opened anew: a poll before a
// plain write would still wait where the stream filled up (or was stopped) in between, or where the line is longer
// than the room left, and the description that the game was given is its launcher's too. A socket takes a send that
// never blocks. A regular file keeps its one description, whose offset is shared.
void WriteBounded(int descriptor, std::string_view bytes) {
    struct stat kind {};
    if (fstat(descriptor, &kind) != 0)
        return;
    if (S_ISREG(kind.st_mode) || S_ISBLK(kind.st_mode))
        return WriteAll(descriptor, bytes);
    const long patience = wasALineDropped ? 0 : PATIENCE_MS;
    bool isTaken = true;
    if (S_ISSOCK(kind.st_mode)) {
        isTaken = WriteWithin(descriptor, true, bytes, patience);
    } else {
        char path[32];
        PathOf(descriptor, path);
        // A pipe whose reader has gone cannot be opened: nobody would hear the line.
        const int own = open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (own < 0)
            return;
        isTaken = WriteWithin(own, false, bytes, patience);
        close(own);
    }
    if (!isTaken)
        wasALineDropped = true;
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
