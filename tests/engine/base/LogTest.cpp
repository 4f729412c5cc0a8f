#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

constexpr char LINE[] = "flightless: the connection to the display broke, so the game has ended\n";
constexpr int CANNOT_BE_OPENED_ANEW = 3;

// Fills the pipe to the last byte, leaving its description as it was: one that blocks.
void Fill(int pipe) {
    const int flags = fcntl(pipe, F_GETFL);
    fcntl(pipe, F_SETFL, flags | O_NONBLOCK);
    const std::string filler(4096, 'x');
    while (write(pipe, filler.data(), filler.size()) > 0 || errno != EAGAIN) {
    }
    while (write(pipe, "x", 1) == 1) {
    }
    fcntl(pipe, F_SETFL, flags);
}

// In a child that may not open the pipes anew, as the game started under su may not open its launcher's: a bounded
// line goes to the write end of each pipe it was given, in turn. Only system calls, the child being a copy of the test.
[[noreturn]] void WriteBoundedAsAnotherUser(std::initializer_list<int> pipes) {
    for (const int pipe : pipes)
        fchmod(pipe, 0);
    if (geteuid() == 0 && setuid(65534) != 0) // nobody: root would open it whatever its mode
        _exit(CANNOT_BE_OPENED_ANEW);
    const std::string path = "/proc/self/fd/" + std::to_string(*pipes.begin());
    if (const int reopened = open(path.c_str(), O_WRONLY | O_NONBLOCK); reopened >= 0 || errno == ENXIO)
        _exit(CANNOT_BE_OPENED_ANEW);
    BoundTheOutput();
    for (const int pipe : pipes)
        WriteBounded(pipe, LINE);
    _exit(0);
}

// The child's exit status once it has ended, within a bound; -1 if it did not end by then.
int StatusOnceEnded(pid_t child, int boundMs) {
    const int process = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    pollfd ended{.fd = process, .events = POLLIN, .revents = 0};
    const bool hasEnded = process >= 0 && poll(&ended, 1, boundMs) == 1;
    if (process >= 0)
        close(process);
    if (!hasEnded) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadToTheEnd(int pipe) {
    std::string text;
    std::array<char, 4096> part;
    for (ssize_t size; (size = read(pipe, part.data(), part.size())) > 0;)
        text.append(part.data(), static_cast<size_t>(size));
    return text;
}

} // namespace

// A pipe with room takes the line whole; a full one, whose reader is slow, is not waited for past the patience, and the
// line is dropped. A pipe with room still takes the next line then, at once.
TEST(Log, WritesABoundedLineToAStreamThatItCannotOpenAnewOnlyWhereTheStreamTakesIt) {
    for (const bool isFull : {false, true}) {
        std::array<int, 2> ends{};
        std::array<int, 2> next{};
        ASSERT_EQ(pipe(ends.data()), 0);
        ASSERT_EQ(pipe(next.data()), 0);
        if (isFull)
            Fill(ends[1]);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            close(next[0]);
            if (isFull)
                WriteBoundedAsAnotherUser({ends[1], next[1]});
            WriteBoundedAsAnotherUser({ends[1]});
        }
        close(ends[1]);
        close(next[1]);
        // Far past the patience of a second: only a write that waits for the reader takes that long.
        const int status = StatusOnceEnded(child, 60000);
        if (status == CANNOT_BE_OPENED_ANEW)
            GTEST_SKIP() << "the test cannot keep itself from opening the pipe anew here";
        ASSERT_EQ(status, 0) << (status == -1 ? "the write waited for the pipe's reader" : "the child failed");
        const std::string written = ReadToTheEnd(ends[0]);
        const std::string writtenNext = ReadToTheEnd(next[0]);
        close(ends[0]);
        close(next[0]);
        if (isFull) {
            EXPECT_EQ(written.find("flightless"), std::string::npos) << "a line was written past a full pipe";
            EXPECT_EQ(writtenNext, LINE) << "a pipe with room took no line once one had been dropped";
        } else {
            EXPECT_EQ(written, LINE);
        }
    }
}
