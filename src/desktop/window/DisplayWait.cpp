#include "desktop/window/DisplayWait.h"

#include "desktop/window/DisplayAddress.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <bit>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

namespace desktop {
namespace {

// More than a thread that waits on a display polls at once; the first of them are enough to find it.
constexpr size_t MOST_POLLFDS = 64;

// A /proc file whole, or nothing; these are short.
std::string ReadAll(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    std::string text;
    std::array<char, 4096> part;
    for (ssize_t size; (size = read(file, part.data(), part.size())) > 0;)
        text.append(part.data(), static_cast<size_t>(size));
    close(file);
    return text;
}

std::optional<long> SwitchesIn(const std::string& status) {
    constexpr std::string_view KEY = "\nvoluntary_ctxt_switches:";
    const size_t at = status.find(KEY);
    if (at == std::string::npos)
        return std::nullopt;
    return std::strtol(status.c_str() + at + KEY.size(), nullptr, 10);
}

bool IsPoll(long call) {
#ifdef SYS_poll
    if (call == SYS_poll)
        return true;
#endif
    return call == SYS_ppoll;
}

// The pollfd array and its size, when the thread is blocked in poll or ppoll: "NUMBER ARG0 ARG1 ...", as the kernel
// writes it; "running" or "-1 ..." otherwise.
std::optional<std::pair<unsigned long, unsigned long>> PollIn(const std::string& call) {
    char* end = nullptr;
    const long number = std::strtol(call.c_str(), &end, 10);
    if (end == call.c_str() || !IsPoll(number))
        return std::nullopt;
    const unsigned long pollfds = std::strtoul(end, &end, 16);
    const unsigned long count = std::strtoul(end, &end, 16);
    return std::pair(pollfds, count);
}

} // namespace

DisplayWait::DisplayWait(pid_t thread, std::optional<int> tcpPort) : thread(thread), tcpPort(tcpPort) {}

std::chrono::milliseconds DisplayWait::Look() {
    const auto now = std::chrono::steady_clock::now();
    const std::optional<Seen> seen = SeeTheThread();
    if (seen && last && *seen == *last)
        waited += std::chrono::duration_cast<std::chrono::milliseconds>(
            std::min<std::chrono::steady_clock::duration>(now - lastLook, 2 * LOOK_INTERVAL));
    else
        waited = std::chrono::milliseconds(0);
    last = seen;
    lastLook = now;
    return waited;
}

// The thread is seen waiting when it sleeps in poll on a display's connection. Its switches are read before and after
// the rest: the same count both times means that what was read in between is one and the same wait.
std::optional<DisplayWait::Seen> DisplayWait::SeeTheThread() const {
    const std::string task = "/proc/self/task/" + std::to_string(thread);
    const std::optional<long> switches = SwitchesIn(ReadAll(task + "/status"));
    const auto poll = PollIn(ReadAll(task + "/syscall"));
    if (!switches || !poll)
        return std::nullopt;
    // Read as another process would, so that an array that has gone by now is an error, not a crash: the address is
    // never followed here.
    std::array<pollfd, MOST_POLLFDS> ends{};
    const size_t count = std::min<size_t>(poll->second, ends.size());
    const iovec into{.iov_base = ends.data(), .iov_len = count * sizeof(pollfd)};
    const iovec from{.iov_base = std::bit_cast<void*>(poll->first), .iov_len = into.iov_len};
    const ssize_t read = process_vm_readv(getpid(), &into, 1, &from, 1, 0);
    if (read < 0 || static_cast<size_t>(read) != into.iov_len)
        return std::nullopt;
    if (std::none_of(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(count),
                     [this](const pollfd& end) { return end.fd >= 0 && IsConnectionToADisplay(end.fd); }))
        return std::nullopt;
    if (SwitchesIn(ReadAll(task + "/status")) != switches)
        return std::nullopt;
    return Seen{.switches = *switches, .pollfds = poll->first};
}

// "/tmp/.X11-unix/X0", on a path or in the abstract namespace, or the display's TCP port.
bool DisplayWait::IsConnectionToADisplay(int descriptor) const {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return false;
    return IsADisplayServer(peer, size, tcpPort.value_or(-1));
}

} // namespace desktop
