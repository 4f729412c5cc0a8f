#include "desktop/window/DisplayProbe.h"

#include "desktop/window/DisplayAddress.h"
#include "desktop/window/DisplayAuthority.h"
#include "desktop/window/DisplayWait.h"
#include "engine/base/Log.h"

#include <X11/X.h>
#include <X11/Xauth.h>
#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view COOKIE = "MIT-MAGIC-COOKIE-1";
constexpr auto QUESTION_INTERVAL = std::chrono::seconds(1);
constexpr auto CONNECTION_RETRY = std::chrono::milliseconds(100);

std::atomic<bool> hasFoundASilentDisplay = false;

enum class Wait { Done, TimedOut, Closed, Stopped };

// Waits for the socket to be ready for it, or for a byte on the stop pipe, until the deadline. What has come is taken
// even past the deadline: a game that was stopped (or starved of the processor) for longer is not a silent display.
Wait WaitFor(int socket, short events, Clock::time_point deadline, int stop = -1) {
    for (;;) {
        const auto left =
            std::max<long long>(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count(), 0);
        pollfd ends[2] = {{.fd = socket, .events = events, .revents = 0}, {.fd = stop, .events = POLLIN, .revents = 0}};
        const int ready = poll(ends, stop >= 0 ? 2 : 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (ready == 0 && left == 0)
            return Wait::TimedOut;
        if (ready < 0 && errno != EINTR)
            return Wait::Closed;
        if (ready > 0 && ends[1].revents)
            return Wait::Stopped;
        if (ready > 0 && ends[0].revents)
            return ends[0].revents & (events | POLLHUP) ? Wait::Done : Wait::Closed;
    }
}

// What came before a wait that did not end as Done is counted in received, when it is given.
Wait ReadWithin(int socket, void* into, size_t size, Clock::time_point deadline, int stop = -1,
                size_t* received = nullptr) {
    auto* bytes = static_cast<std::byte*>(into);
    while (size > 0) {
        if (const Wait wait = WaitFor(socket, POLLIN, deadline, stop); wait != Wait::Done)
            return wait;
        const ssize_t read = recv(socket, bytes, size, 0);
        if (read == 0 || (read < 0 && errno != EINTR && errno != EAGAIN))
            return Wait::Closed;
        if (read > 0) {
            bytes += read;
            size -= static_cast<size_t>(read);
            if (received)
                *received += static_cast<size_t>(read);
        }
    }
    return Wait::Done;
}

bool WriteWithin(int socket, const std::vector<std::byte>& message, Clock::time_point deadline) {
    for (size_t sent = 0; sent < message.size();) {
        if (WaitFor(socket, POLLOUT, deadline) != Wait::Done)
            return false;
        const ssize_t written = send(socket, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        sent += static_cast<size_t>(std::max<ssize_t>(written, 0));
    }
    return true;
}

// A socket that connects without blocking, so that a host that never answers is given up at the deadline, and then
// noted as unanswered. A local server that takes no more connections for now is asked again until then: SDL's own
// connection would wait for it.
int ConnectWithin(int family, const sockaddr* address, socklen_t size, Clock::time_point deadline, bool& isUnanswered) {
    for (;;) {
        const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (socket < 0)
            return -1;
        if (connect(socket, address, size) == 0)
            return socket;
        const int why = errno;
        int error = 0;
        socklen_t errorSize = sizeof error;
        const Wait wait = why == EINPROGRESS ? WaitFor(socket, POLLOUT, deadline) : Wait::Closed;
        if (wait == Wait::Done && getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &errorSize) == 0 && error == 0)
            return socket;
        close(socket);
        if (wait == Wait::TimedOut || (why == EAGAIN && Clock::now() >= deadline)) {
            isUnanswered = true;
            return -1;
        }
        if (why != EAGAIN)
            return -1;
        std::this_thread::sleep_for(CONNECTION_RETRY);
    }
}

// The abstract name first, then the file, as Xlib tries them.
int ConnectLocally(int number, Clock::time_point deadline, bool& isUnanswered) {
    const std::string path = fmt::format("/tmp/.X11-unix/X{}", number);
    for (const bool isAbstract : {true, false}) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + isAbstract, path.data(), path.size());
        const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + isAbstract + path.size());
        if (const int socket =
                ConnectWithin(AF_UNIX, reinterpret_cast<sockaddr*>(&address), size, deadline, isUnanswered);
            socket >= 0)
            return socket;
    }
    return -1;
}

// A host in brackets is an IPv6 address, and nothing else.
int ConnectByTcp(const DisplayAddress& address, Clock::time_point deadline, bool& isUnanswered) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV | (address.IsIpv6Literal() ? AI_NUMERICHOST : 0);
    hints.ai_family = address.IsIpv6Literal() ? AF_INET6 : AF_UNSPEC;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.TcpHost().c_str(), std::to_string(address.TcpPort()).c_str(), &hints, &found) != 0)
        return -1;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, &freeaddrinfo);
    for (const addrinfo* each = found; each; each = each->ai_next)
        if (const int socket = ConnectWithin(each->ai_family, each->ai_addr, each->ai_addrlen, deadline, isUnanswered);
            socket >= 0)
            return socket;
    return -1;
}

// isUnanswered is set when a way to the display was neither taken nor refused within the bound.
int Connect(const DisplayAddress& address, Clock::time_point deadline, bool& isUnanswered) {
    if (address.TriesTheLocalSocket())
        if (const int socket = ConnectLocally(address.number, deadline, isUnanswered); socket >= 0)
            return socket;
    return address.TriesTcp() ? ConnectByTcp(address, deadline, isUnanswered) : -1;
}

// The cookie that the Xauthority file holds for this display, found as the client library finds it: by the server's
// address, where the local socket and the exact loopback address (in IPv4, in IPv6, or IPv4 in IPv6) are known by this
// machine's name. Any other address of this machine, such as the 127.0.1.1 that its name may lead to, is known by
// that address alone.
std::optional<std::pair<std::string, std::string>> CookieFor(int socket, int number) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    std::string_view address; // of the server, as it goes over the network
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && peer.ss_family == AF_INET)
        address = {reinterpret_cast<const char*>(&reinterpret_cast<const sockaddr_in&>(peer).sin_addr),
                   sizeof(in_addr)};
    else if (peer.ss_family == AF_INET6)
        address = {reinterpret_cast<const char*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr),
                   sizeof(in6_addr)};
    if (address.size() == sizeof(in6_addr) && IN6_IS_ADDR_V4MAPPED(reinterpret_cast<const in6_addr*>(address.data())))
        address.remove_prefix(sizeof(in6_addr) - sizeof(in_addr));
    const in_addr_t loopback = htonl(INADDR_LOOPBACK);
    const bool isLoopback = address.size() == sizeof(in_addr)
                                ? std::memcmp(address.data(), &loopback, sizeof loopback) == 0
                                : address.size() == sizeof(in6_addr) &&
                                      IN6_IS_ADDR_LOOPBACK(reinterpret_cast<const in6_addr*>(address.data()));
    unsigned short family = FamilyLocal;
    std::string name;
    if (!address.empty() && !isLoopback) {
        family = address.size() == sizeof(in_addr) ? FamilyInternet : FamilyInternet6;
        name = address;
    } else {
        char host[256] = {};
        gethostname(host, sizeof host - 1);
        name = host;
    }
    const std::string display = std::to_string(number);
    char* types[] = {const_cast<char*>(COOKIE.data())};
    int typeSizes[] = {static_cast<int>(COOKIE.size())};
    const std::unique_ptr<Xauth, void (*)(Xauth*)> found(
        XauGetBestAuthByAddr(family, static_cast<unsigned short>(name.size()), name.data(),
                             static_cast<unsigned short>(display.size()), display.data(), 1, types, typeSizes),
        &XauDisposeAuth);
    if (!found)
        return std::nullopt;
    return std::pair(std::string(found->name, found->name_length), std::string(found->data, found->data_length));
}

void Append(std::vector<std::byte>& message, std::uint16_t value) {
    const auto bytes = std::bit_cast<std::array<std::byte, 2>>(value);
    message.insert(message.end(), bytes.begin(), bytes.end());
}

void AppendPadded(std::vector<std::byte>& message, const std::string& text) {
    for (const char letter : text)
        message.push_back(static_cast<std::byte>(letter));
    message.resize((message.size() + 3) / 4 * 4);
}

// The first thing a client says: its byte order (ours), the protocol's version, and its authorisation.
std::vector<std::byte> Greeting(const std::optional<std::pair<std::string, std::string>>& cookie) {
    std::vector<std::byte> message = {static_cast<std::byte>(std::endian::native == std::endian::little ? 'l' : 'B'),
                                      std::byte{0}};
    Append(message, 11);
    Append(message, 0);
    Append(message, static_cast<std::uint16_t>(cookie ? cookie->first.size() : 0));
    Append(message, static_cast<std::uint16_t>(cookie ? cookie->second.size() : 0));
    Append(message, 0);
    if (cookie) {
        AppendPadded(message, cookie->first);
        AppendPadded(message, cookie->second);
    }
    return message;
}

std::uint16_t Read16(const std::vector<std::byte>& bytes, size_t at) {
    std::uint16_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// The server's reason, as it wrote it, without the line's end or the padding.
std::string ReasonIn(const std::vector<std::byte>& bytes, size_t at, size_t size) {
    std::string reason(reinterpret_cast<const char*>(bytes.data()) + at, std::min(size, bytes.size() - at));
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\0' || reason.back() == ' '))
        reason.pop_back();
    return reason;
}

std::string SilenceOf(const std::string& name) {
    return fmt::format("the display {} does not answer (nothing in {} s)", name, DisplayProbe::BOUND_SECONDS);
}

void SayAndEnd(const std::string& line) {
    engine::WriteBounded(STDERR_FILENO, line);
    _exit(EXIT_FAILURE);
}

} // namespace

struct DisplayProbe::Watcher {
    int stop[2] = {-1, -1};
    std::thread asking;  // on the probe's connection
    std::thread looking; // at the waits of the thread that makes SDL's
};

DisplayProbe::DisplayProbe() {
    const char* variable = std::getenv("DISPLAY");
    name = variable ? variable : "";
    if (name.empty()) {
        explanation = "no display was found: DISPLAY is not set";
        return;
    }
    explanation = fmt::format("no display was found at {}", name);
    const std::optional<DisplayAddress> address = DisplayAddress::Read(name);
    if (!address)
        return;
    // SDL reads the same file, after the probe.
    const std::string authorityTrouble = DisplayAuthority::MakeSafeToRead(std::chrono::seconds(BOUND_SECONDS));
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(BOUND_SECONDS);
    bool isUnanswered = false;
    connection = Connect(*address, deadline, isUnanswered);
    if (connection < 0) {
        if (isUnanswered)
            FindSilent();
        return;
    }
    // The answer's first 8 bytes say how long the rest is. However much of it has come, a display that stops there
    // is as silent as one that never began: SDL would wait for the rest for ever.
    std::vector<std::byte> answer(8);
    size_t received = 0;
    Wait heard = WriteWithin(connection, Greeting(CookieFor(connection, address->number)), deadline)
                     ? ReadWithin(connection, answer.data(), answer.size(), deadline, -1, &received)
                     : Wait::Closed;
    if (heard == Wait::Done) {
        answer.resize(8 + 4 * size_t{Read16(answer, 6)});
        heard = ReadWithin(connection, answer.data() + 8, answer.size() - 8, deadline, -1, &received);
    }
    if (heard == Wait::TimedOut) {
        FindSilent();
        return;
    }
    // A server that hangs up on a greeting is as good as none; one that hangs up partway through its answer is there,
    // and broken, and SDL would be told no more.
    if (heard != Wait::Done) {
        if (received > 0)
            explanation = fmt::format("the display {} hung up partway through its answer", name);
        return;
    }
    const auto status = static_cast<int>(answer[0]);
    if (status == 0 || status == 2) {
        verdict = Verdict::Refused;
        const std::string reason = status == 0
                                       ? ReasonIn(answer, 8, static_cast<size_t>(answer[1]))
                                       : "it asks for more authentication: " + ReasonIn(answer, 8, answer.size());
        explanation = fmt::format("the display {} refused the game ({})", name, reason);
        if (!authorityTrouble.empty())
            explanation += fmt::format("; {}, so the game had no cookie to offer it", authorityTrouble);
    } else if (const int screens = answer.size() > 28 ? static_cast<int>(answer[28]) : 0; address->screen >= screens) {
        verdict = Verdict::NoSuchScreen;
        explanation = fmt::format("the display {} has no such screen (it has {} screen{})", name, screens,
                                  screens == 1 ? "" : "s");
    } else {
        verdict = Verdict::Accepted; // should SDL fail all the same, there is no display it could use
    }
}

void DisplayProbe::FindSilent() {
    verdict = Verdict::Silent;
    explanation = SilenceOf(name);
    hasFoundASilentDisplay = true;
}

DisplayProbe::~DisplayProbe() {
    StopWatching();
    if (connection >= 0)
        close(connection);
}

bool DisplayProbe::HasFoundASilentDisplay() {
    return hasFoundASilentDisplay;
}

void DisplayProbe::Watch() {
    if (watcher)
        return;
    watcher = std::make_unique<Watcher>();
    if (pipe2(watcher->stop, O_CLOEXEC) != 0) {
        watcher.reset();
        return;
    }
    // This thread goes on to make SDL's connections, whatever the probe heard.
    DisplayWait waits(gettid());
    watcher->looking =
        std::thread([stop = watcher->stop[0], waits, line = "flightless: " + SilenceOf(name) + "\n"]() mutable {
            while (WaitFor(stop, POLLIN, Clock::now() + DisplayWait::LOOK_INTERVAL) == Wait::TimedOut)
                if (waits.Look() >= std::chrono::seconds(BOUND_SECONDS)) {
                    hasFoundASilentDisplay = true;
                    SayAndEnd(line);
                }
        });
    if (verdict != Verdict::Accepted)
        return;
    // GetInputFocus: the cheapest request that has a reply, 32 bytes long.
    const std::vector<std::byte> question = {std::byte{43}, std::byte{0}, std::byte{1}, std::byte{0}};
    watcher->asking = std::thread(
        [socket = connection, stop = watcher->stop[0], question, line = "flightless: " + SilenceOf(name) + "\n"] {
            for (;;) {
                const Clock::time_point deadline = Clock::now() + std::chrono::seconds(BOUND_SECONDS);
                if (!WriteWithin(socket, question, deadline))
                    return; // gone: SDL's own connection learns that by itself
                // The reply, past any event or error that comes first; this connection asks for neither.
                std::byte message[32];
                Wait heard = Wait::Done;
                do
                    heard = ReadWithin(socket, message, sizeof message, deadline, stop);
                while (heard == Wait::Done && message[0] != std::byte{1});
                if (heard == Wait::TimedOut) {
                    hasFoundASilentDisplay = true;
                    SayAndEnd(line);
                }
                if (heard != Wait::Done || WaitFor(stop, POLLIN, Clock::now() + QUESTION_INTERVAL) != Wait::TimedOut)
                    return;
            }
        });
}

void DisplayProbe::StopWatching() {
    if (!watcher)
        return;
    static_cast<void>(write(watcher->stop[1], "", 1));
    for (std::thread* thread : {&watcher->asking, &watcher->looking})
        if (thread->joinable())
            thread->join();
    close(watcher->stop[0]);
    close(watcher->stop[1]);
    watcher.reset();
}

} // namespace desktop
