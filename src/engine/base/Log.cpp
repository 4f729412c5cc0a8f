#include "engine/base/Log.h"

#include "engine/base/WorldLocal.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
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

// How a bounded write keeps from waiting on a stream.
enum class Way {
    Send,        // a socket, with a send that never blocks
    NeverBlocks, // a description of the game's own that never blocks
    PollFirst,   // the launcher's description, a piece at a time, each only once poll says it would be taken
};

ssize_t WriteSome(int descriptor, Way way, std::string_view bytes) {
    switch (way) {
    case Way::Send: return send(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    case Way::NeverBlocks: return write(descriptor, bytes.data(), bytes.size());
    case Way::PollFirst: return write(descriptor, bytes.data(), std::min<size_t>(bytes.size(), PIPE_BUF));
    }
    return -1;
}

// Writes what the stream takes within the patience; false if it held the rest past it. A stream that fails otherwise
// has nobody to wait for.
bool WriteWithin(int descriptor, Way way, std::string_view bytes, long patience) {
    const long deadline = MillisecondsNow() + patience;
    bool mayWrite = way != Way::PollFirst;
    while (!bytes.empty()) {
        if (mayWrite) {
            const ssize_t written = WriteSome(descriptor, way, bytes);
            if (written > 0) {
                bytes.remove_prefix(static_cast<size_t>(written));
                mayWrite = way != Way::PollFirst;
                continue;
            }
            if (written < 0 && errno == EINTR)
                continue;
            if (written == 0 || errno != EAGAIN)
                return true;
        }
        // A stream that is only polled is still looked at once when there is no patience left.
        const long left = std::max(deadline - MillisecondsNow(), 0L);
        if (left == 0 && mayWrite)
            return false;
        pollfd stream{.fd = descriptor, .events = POLLOUT, .revents = 0};
        const int ready = poll(&stream, 1, static_cast<int>(left));
        if (ready > 0 && (stream.revents & POLLOUT) == 0)
            return true; // an error or a hang-up: nobody would read it
        if (ready == 0 && left == 0)
            return false;
        mayWrite = ready > 0 || way != Way::PollFirst;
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
// never blocks. A regular file keeps its one description, whose offset is shared. Where the stream cannot be opened
// anew (another user's terminal or pipe, as under su, or no /proc), the game's own description is written after a
// poll, in pieces that a pipe with room takes whole: only a stop or another writer between the two can hold it then.
void WriteBounded(int descriptor, std::string_view bytes) {
    struct stat kind {};
    if (fstat(descriptor, &kind) != 0)
        return;
    if (S_ISREG(kind.st_mode) || S_ISBLK(kind.st_mode))
        return WriteAll(descriptor, bytes);
    const long patience = wasALineDropped ? 0 : PATIENCE_MS;
    bool isTaken = true;
    if (S_ISSOCK(kind.st_mode)) {
        isTaken = WriteWithin(descriptor, Way::Send, bytes, patience);
    } else {
        char path[32];
        PathOf(descriptor, path);
        const int own = open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (own >= 0) {
            isTaken = WriteWithin(own, Way::NeverBlocks, bytes, patience);
            close(own);
        } else if (errno != ENXIO) { // a pipe whose reader has gone: nobody would hear the line
            isTaken = WriteWithin(descriptor, Way::PollFirst, bytes, patience);
        }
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
