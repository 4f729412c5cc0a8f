#include "desktop/window/DisplayProbe.h"

#include "desktop/window/DisplayWait.h"

#include <X11/X.h>
#include <X11/Xauth.h>
#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <charconv>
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

constexpr int X_TCP_PORT = 6000;
constexpr std::string_view COOKIE = "MIT-MAGIC-COOKIE-1";
constexpr auto QUESTION_INTERVAL = std::chrono::seconds(1);

std::atomic<bool> hasFoundASilentDisplay = false;

// What DISPLAY names: [protocol/][host]:number[.screen], as Xlib reads it.
struct Address {
    std::string protocol;
    std::string host;
    int number = 0;
    int screen = 0;

    bool IsLocal() const { return host.empty() || host == "unix" || protocol == "unix"; }
};

bool ReadNumber(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && number >= 0;
}

std::optional<Address> Parse(std::string_view name) {
    Address address;
    if (const size_t slash = name.find('/'); slash != std::string_view::npos) {
        address.protocol = name.substr(0, slash);
        name.remove_prefix(slash + 1);
    }
    const size_t colon = name.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    address.host = name.substr(0, colon);
    if (address.host.size() > 2 && address.host.front() == '[' && address.host.back() == ']')
        address.host = address.host.substr(1, address.host.size() - 2);
    std::string_view numbers = name.substr(colon + 1);
    const size_t dot = numbers.find('.');
    if (dot != std::string_view::npos && !ReadNumber(numbers.substr(dot + 1), address.screen))
        return std::nullopt;
    if (!ReadNumber(numbers.substr(0, dot), address.number))
        return std::nullopt;
    return address;
}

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

Wait ReadWithin(int socket, void* into, size_t size, Clock::time_point deadline, int stop = -1) {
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

// A socket that connects without blocking, so that a host that never answers is given up at the deadline.
int ConnectWithin(int family, const sockaddr* address, socklen_t size, Clock::time_point deadline) {
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return -1;
    int error = 0;
    socklen_t errorSize = sizeof error;
    if (connect(socket, address, size) == 0 ||
        (errno == EINPROGRESS && WaitFor(socket, POLLOUT, deadline) == Wait::Done &&
         getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &errorSize) == 0 && error == 0))
        return socket;
    close(socket);
    return -1;
}

// The abstract name first, then the file, as Xlib tries them.
int ConnectLocally(int number, Clock::time_point deadline) {
    const std::string path = fmt::format("/tmp/.X11-unix/X{}", number);
    for (const bool isAbstract : {true, false}) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + isAbstract, path.data(), path.size());
        const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + isAbstract + path.size());
        if (const int socket = ConnectWithin(AF_UNIX, reinterpret_cast<sockaddr*>(&address), size, deadline);
            socket >= 0)
            return socket;
    }
    return -1;
}

int ConnectByTcp(const std::string& host, int port, Clock::time_point deadline) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.empty() ? "localhost" : host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, &freeaddrinfo);
    for (const addrinfo* each = found; each; each = each->ai_next)
        if (const int socket = ConnectWithin(each->ai_family, each->ai_addr, each->ai_addrlen, deadline); socket >= 0)
            return socket;
    return -1;
}

int Connect(const Address& address, Clock::time_point deadline) {
    if (address.IsLocal()) {
        const int socket = ConnectLocally(address.number, deadline);
        if (socket >= 0 || address.protocol == "unix" || address.host == "unix")
            return socket;
    }
    return ConnectByTcp(address.host, X_TCP_PORT + address.number, deadline);
}

// The cookie that the Xauthority file holds for this display, found as Xlib finds it: a local connection, or one
// over the loopback, is known by this machine's name.
std::optional<std::pair<std::string, std::string>> CookieFor(int socket, int number) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    unsigned short family = FamilyLocal;
    std::string name;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && peer.ss_family == AF_INET) {
        const in_addr host = reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
        if ((ntohl(host.s_addr) >> 24) != 127) {
            family = FamilyInternet;
            name.assign(reinterpret_cast<const char*>(&host), sizeof host);
        }
    } else if (peer.ss_family == AF_INET6) {
        const in6_addr host = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
        if (!IN6_IS_ADDR_LOOPBACK(&host)) {
            family = FamilyInternet6;
            name.assign(reinterpret_cast<const char*>(&host), sizeof host);
        }
    }
    if (family == FamilyLocal) {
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
    static_cast<void>(write(STDERR_FILENO, line.data(), line.size()));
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
    const std::optional<Address> address = Parse(name);
    if (!address)
        return;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(BOUND_SECONDS);
    connection = Connect(*address, deadline);
    if (connection < 0)
        return;
    std::vector<std::byte> answer(8);
    const Wait heard = WriteWithin(connection, Greeting(CookieFor(connection, address->number)), deadline)
                           ? ReadWithin(connection, answer.data(), answer.size(), deadline)
                           : Wait::Closed;
    if (heard == Wait::Done) {
        answer.resize(8 + 4 * size_t{Read16(answer, 6)});
        if (answer.size() > 8 && ReadWithin(connection, answer.data() + 8, answer.size() - 8, deadline) != Wait::Done)
            return; // a server that hangs up on its own answer is gone
    } else if (heard == Wait::TimedOut) {
        verdict = Verdict::Silent;
        explanation = SilenceOf(name);
        hasFoundASilentDisplay = true;
        return;
    } else {
        return; // a server that hangs up on a greeting is as good as none
    }
    const auto status = static_cast<int>(answer[0]);
    if (status == 0 || status == 2) {
        verdict = Verdict::Refused;
        const std::string reason = status == 0
                                       ? ReasonIn(answer, 8, static_cast<size_t>(answer[1]))
                                       : "it asks for more authentication: " + ReasonIn(answer, 8, answer.size());
        explanation = fmt::format("the display {} refused the game ({})", name, reason);
    } else if (const int screens = answer.size() > 28 ? static_cast<int>(answer[28]) : 0; address->screen >= screens) {
        verdict = Verdict::NoSuchScreen;
        explanation = fmt::format("the display {} has no such screen (it has {} screen{})", name, screens,
                                  screens == 1 ? "" : "s");
    } else {
        verdict = Verdict::Accepted; // should SDL fail all the same, there is no display it could use
    }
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
    const std::optional<Address> address = Parse(name);
    const bool isPort = address && address->number <= 65535 - X_TCP_PORT;
    DisplayWait waits(gettid(), isPort ? std::optional(X_TCP_PORT + address->number) : std::nullopt);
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
