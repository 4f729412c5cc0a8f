#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/socket.h>

namespace desktop {

// Where a display's name leads, read as the display's client library reads DISPLAY, so that the game asks the very
// display that SDL will open: [protocol/][host]:number[.screen]. The last slash ends the protocol, the last colon the
// host. The number and the screen may have blanks and a sign before them, and wrap into an int, as the library's do.
struct DisplayAddress {
    std::string protocol; // empty when none is named
    std::string host;     // empty for this machine
    int number = 0;
    int screen = 0;

    // Nothing when the name is not one that the library can read.
    static std::optional<DisplayAddress> Read(std::string_view name);

    // The local socket of the number, tried first when the host is this machine's or "unix".
    bool TriesTheLocalSocket() const;
    // TCP, tried for a named host, and for this machine when its local socket cannot be reached.
    bool TriesTcp() const;
    // The TCP port, which wraps as the number does.
    std::uint16_t TcpPort() const;
    // The host that TCP connects to; a host in brackets is an IPv6 address, without them.
    std::string TcpHost() const;
    bool IsIpv6Literal() const;
};

// Whether a socket's peer is a display server: the local socket of a display, on a path or in the abstract namespace,
// or the TCP port given (none when negative). Only looks at the address, so that a signal handler may ask.
bool IsADisplayServer(const sockaddr_storage& peer, socklen_t size, int tcpPort);

} // namespace desktop
