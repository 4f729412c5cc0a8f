#include "desktop/window/DisplayAddress.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstddef>
#include <limits>
#include <netinet/in.h>
#include <sys/un.h>

namespace desktop {
namespace {

constexpr unsigned X_TCP_PORT = 6000;

bool IsBlank(char letter) {
    return letter == ' ' || (letter >= '\t' && letter <= '\r');
}

// A decimal number read as the C library's strtoul reads it: blanks, then a sign, then at least one digit. What is past
// an unsigned long holds at its largest; a minus negates it in the unsigned; the int is what is left of it. Nothing
// when no digit comes.
std::optional<int> ReadNumber(std::string_view& text) {
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    const bool isNegative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    const size_t digits = at;
    unsigned long value = 0;
    bool isPastTheEnd = false;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        const auto digit = static_cast<unsigned long>(text[at] - '0');
        isPastTheEnd = isPastTheEnd || value > (std::numeric_limits<unsigned long>::max() - digit) / 10;
        value = value * 10 + digit;
    }
    if (at == digits)
        return std::nullopt;
    text.remove_prefix(at);
    if (isPastTheEnd)
        value = std::numeric_limits<unsigned long>::max();
    else if (isNegative)
        value = 0 - value;
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

} // namespace

std::optional<DisplayAddress> DisplayAddress::Read(std::string_view name) {
    DisplayAddress address;
    if (const size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        address.protocol = name.substr(0, slash);
        name.remove_prefix(slash + 1);
    }
    const size_t colon = name.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    address.host = name.substr(0, colon);
    std::string_view numbers = name.substr(colon + 1);
    const std::optional<int> number = ReadNumber(numbers);
    if (!number)
        return std::nullopt;
    address.number = *number;
    if (numbers.empty())
        return address;
    if (numbers.front() != '.')
        return std::nullopt;
    numbers.remove_prefix(1);
    const std::optional<int> screen = ReadNumber(numbers);
    if (!screen || !numbers.empty())
        return std::nullopt;
    address.screen = *screen;
    return address;
}

// A protocol other than "unix" reaches no local socket, and a named host other than "unix" is reached by TCP alone.
bool DisplayAddress::TriesTheLocalSocket() const {
    const bool isLocal = protocol == "unix" || host.empty() || host == "unix";
    return isLocal && (protocol.empty() || protocol == "unix");
}

bool DisplayAddress::TriesTcp() const {
    if (protocol == "unix" || host == "unix")
        return false;
    if (host.empty())
        return protocol.empty(); // after the local socket
    return protocol.empty() || protocol == "tcp" || protocol == "inet" || protocol == "inet6";
}

std::uint16_t DisplayAddress::TcpPort() const {
    return static_cast<std::uint16_t>(X_TCP_PORT + static_cast<unsigned>(number));
}

bool DisplayAddress::IsIpv6Literal() const {
    return host.size() >= 2 && host.front() == '[' && host.back() == ']';
}

std::string DisplayAddress::TcpHost() const {
    if (host.empty())
        return "localhost";
    return IsIpv6Literal() ? host.substr(1, host.size() - 2) : host;
}

bool IsADisplayServer(const sockaddr_storage& peer, socklen_t size, int tcpPort) {
    if (peer.ss_family == AF_UNIX) {
        const auto& local = reinterpret_cast<const sockaddr_un&>(peer);
        std::string_view path(local.sun_path, size - std::min<socklen_t>(size, offsetof(sockaddr_un, sun_path)));
        if (path.starts_with('\0'))
            path.remove_prefix(1);
        return path.starts_with("/tmp/.X11-unix/X");
    }
    if (peer.ss_family == AF_INET)
        return tcpPort >= 0 && ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port) == tcpPort;
    if (peer.ss_family == AF_INET6)
        return tcpPort >= 0 && ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port) == tcpPort;
    return false;
}

} // namespace desktop
