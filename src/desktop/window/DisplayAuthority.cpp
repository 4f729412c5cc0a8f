#include "desktop/window/DisplayAuthority.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

// Far more than the cookies of any number of displays.
constexpr size_t LARGEST = 1 << 20;

// As the library finds it: XAUTHORITY, even when empty, or else the home folder's.
std::string FileName() {
    if (const char* name = std::getenv("XAUTHORITY"))
        return name;
    const char* home = std::getenv("HOME");
    if (!home)
        return "";
    return std::string(home) + (std::strcmp(home, "/") == 0 ? ".Xauthority" : "/.Xauthority");
}

enum class Reading { Whole, TooLarge, Unfinished, Unreadable };

// To its end, as long as it comes within the deadline and the size.
Reading ReadWhole(int file, std::string& contents, Clock::time_point deadline, char (&chunk)[4096]) {
    for (;;) {
        const auto left =
            std::max<long long>(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count(), 0);
        pollfd ready{.fd = file, .events = POLLIN, .revents = 0};
        const int events = poll(&ready, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (events < 0 && errno != EINTR)
            return Reading::Unreadable;
        if (events <= 0) {
            if (left == 0)
                return Reading::Unfinished;
            continue;
        }
        const ssize_t read = ::read(file, chunk, sizeof chunk);
        if (read == 0)
            return Reading::Whole;
        if (read < 0 && errno != EINTR && errno != EAGAIN)
            return Reading::Unreadable;
        contents.append(chunk, static_cast<size_t>(std::max<ssize_t>(read, 0)));
        if (contents.size() > LARGEST)
            return Reading::TooLarge;
    }
}

bool WriteAll(int file, const std::string& contents) {
    for (size_t written = 0; written < contents.size();) {
        const ssize_t wrote = write(file, contents.data() + written, contents.size() - written);
        if (wrote < 0 && errno != EINTR)
            return false;
        written += static_cast<size_t>(std::max<ssize_t>(wrote, 0));
    }
    return true;
}

} // namespace

std::string DisplayAuthority::MakeSafeToRead(std::chrono::seconds bound) {
    const std::string name = FileName();
    struct stat about {};
    if (name.empty() || stat(name.c_str(), &about) != 0 || S_ISREG(about.st_mode))
        return "";
    // Without blocking: a pipe that nobody writes to yet would hold the opening itself.
    const int file = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    std::string contents;
    char chunk[4096];
    const Reading reading = file >= 0 ? ReadWhole(file, contents, Clock::now() + bound, chunk) : Reading::Unreadable;
    explicit_bzero(chunk, sizeof chunk);
    if (file >= 0)
        close(file);
    if (reading != Reading::Whole)
        contents.clear();
    // The cookies are secrets: they stay in memory. The copy is left open across an exec, so that a program that the
    // game starts finds it at the same name.
    const int copy = memfd_create("display authority", 0);
    const bool isCopied = copy >= 0 && WriteAll(copy, contents);
    explicit_bzero(contents.data(), contents.size());
    setenv("XAUTHORITY", isCopied ? fmt::format("/proc/self/fd/{}", copy).c_str() : "/dev/null", 1);
    if (!isCopied && copy >= 0)
        close(copy);
    switch (reading) {
    case Reading::Whole: return "";
    case Reading::TooLarge: return fmt::format("the authority file {} goes on past {} bytes", name, LARGEST);
    case Reading::Unfinished: return fmt::format("the authority file {} did not end within {} s", name, bound.count());
    case Reading::Unreadable: break;
    }
    return fmt::format("the authority file {} cannot be read", name);
}

} // namespace desktop
