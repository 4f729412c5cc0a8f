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

// Read as another process would, so that memory that has gone by now is an error, not a crash: the address is never
// followed here.
bool ReadOurOwn(unsigned long address, void* into, size_t size) {
    const iovec to{.iov_base = into, .iov_len = size};
    const iovec from{.iov_base = std::bit_cast<void*>(address), .iov_len = size};
    return process_vm_readv(getpid(), &to, 1, &from, 1, 0) == static_cast<ssize_t>(size);
}

} // namespace

// A system call that the thread is blocked in, with its first three arguments.
struct DisplayWait::Call {
    long number = -1;
    unsigned long arguments[3] = {};
};

// "NUMBER ARG0 ARG1 ...", as the kernel writes it; "running" or "-1 ..." otherwise.
std::optional<DisplayWait::Call> DisplayWait::CallIn(const std::string& text) {
    char* end = nullptr;
    Call call;
    call.number = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || call.number < 0)
        return std::nullopt;
    for (unsigned long& argument : call.arguments)
        argument = std::strtoul(end, &end, 16);
    return call;
}

DisplayWait::DisplayWait(pid_t thread) : thread(thread) {
    const char* name = std::getenv("DISPLAY");
    const std::optional<DisplayAddress> address = DisplayAddress::Read(name ? name : "");
    if (address && address->TriesTcp())
        tcpPort = address->TcpPort();
}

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

// The thread is seen waiting when it sleeps in poll on a display's connection, or in connecting to a display (a host
// that drops what is sent to it, a server that takes no more connections). Its switches are read before and after the
// rest: the same count both times means that what was read in between is one and the same wait.
std::optional<DisplayWait::Seen> DisplayWait::SeeTheThread() const {
    const std::string task = "/proc/self/task/" + std::to_string(thread);
    const std::optional<long> switches = SwitchesIn(ReadAll(task + "/status"));
    const std::optional<Call> call = CallIn(ReadAll(task + "/syscall"));
    if (!switches || !call || !(IsPoll(call->number) ? IsPollingADisplay(*call) : IsConnectingToADisplay(*call)))
        return std::nullopt;
    if (SwitchesIn(ReadAll(task + "/status")) != switches)
        return std::nullopt;
    return Seen{.switches = *switches, .call = call->number, .address = call->arguments[IsPoll(call->number) ? 0 : 1]};
}

// poll(fds, count, ...)
bool DisplayWait::IsPollingADisplay(const Call& call) const {
    std::array<pollfd, MOST_POLLFDS> ends{};
    const size_t count = std::min<size_t>(call.arguments[1], ends.size());
    return ReadOurOwn(call.arguments[0], ends.data(), count * sizeof(pollfd)) &&
           std::any_of(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(count),
                       [this](const pollfd& end) { return end.fd >= 0 && IsConnectionToADisplay(end.fd); });
}

// connect(socket, address, size)
bool DisplayWait::IsConnectingToADisplay(const Call& call) const {
    sockaddr_storage peer{};
    const auto size = static_cast<socklen_t>(std::min<unsigned long>(call.arguments[2], sizeof peer));
    return call.number == SYS_connect && ReadOurOwn(call.arguments[1], &peer, size) &&
           IsADisplayServer(peer, size, tcpPort.value_or(-1));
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
