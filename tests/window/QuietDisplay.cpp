// A display that takes every connection and then answers too little, as a stalled forwarding or a stale DISPLAY does:
// nothing at all, the first 8 bytes of an answer that lets the client in (the rest never comes), or the same 8 bytes
// and then a hang-up, or a burst of noise; or, as full, one that takes no more connections on its local socket, as a
// server that has stopped does once its queue of them is full; or, as hang-up-first, one that hangs up on the first
// connection that it takes, before a word, and says nothing on the later ones, as a link to a display that drops and
// then stalls. It takes the first free display number from the one given, on its local socket and on its TCP port on
// the loopback, prints the number, then a line for each connection it takes, and holds them until it is ended (by
// SIGTERM or SIGINT).
// usage: quiet_display FIRST_NUMBER [nothing|a-header|a-header-then-hang-up|noise|full|hang-up-first]
#include "DisplayNumber.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <random>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// An answer that lets the client in, in the client's byte order, cut after its first 8 bytes: its length says that
// 100 words follow.
std::vector<char> Header(char order) {
    const auto word = [order](std::uint16_t value) {
        return order == 'l' ? std::array<char, 2>{char(value & 0xff), char(value >> 8)}
                            : std::array<char, 2>{char(value >> 8), char(value & 0xff)};
    };
    std::vector<char> header = {1, 0};
    for (const std::uint16_t value : {11, 0, 100}) {
        const std::array<char, 2> bytes = word(value);
        header.insert(header.end(), bytes.begin(), bytes.end());
    }
    return header;
}

// Bytes of no meaning, the same each time: here they begin with a status that lets the client in, and a length that
// is far longer than they are.
std::vector<char> Noise() {
    std::minstd_rand draw(40);
    std::vector<char> noise(64);
    for (char& byte : noise)
        byte = static_cast<char>(draw() & 0xff);
    return noise;
}

void Answer(int connection, std::string_view mode) {
    if (mode == "nothing" || mode == "hang-up-first")
        return;
    if (mode == "noise") {
        const std::vector<char> noise = Noise();
        static_cast<void>(send(connection, noise.data(), noise.size(), MSG_NOSIGNAL));
        return;
    }
    // The client speaks first, naming its byte order.
    pollfd greeting{.fd = connection, .events = POLLIN, .revents = 0};
    char order = 'l';
    if (poll(&greeting, 1, 10000) != 1 || recv(connection, &order, 1, 0) != 1)
        return;
    const std::vector<char> header = Header(order);
    static_cast<void>(send(connection, header.data(), header.size(), MSG_NOSIGNAL));
    if (mode == "a-header-then-hang-up")
        shutdown(connection, SHUT_RDWR);
}

} // namespace

int main(int count, char** arguments) {
    const std::string_view mode = count == 3 ? arguments[2] : "nothing";
    constexpr std::string_view MODES[] = {"nothing", "a-header", "a-header-then-hang-up",
                                          "noise",   "full",     "hang-up-first"};
    if ((count != 2 && count != 3) || std::find(std::begin(MODES), std::end(MODES), mode) == std::end(MODES)) {
        std::fputs(
            "usage: quiet_display FIRST_NUMBER [nothing|a-header|a-header-then-hang-up|noise|full|hang-up-first]\n",
            stderr);
        return 2;
    }
    EndOnSignals();
    DisplayNumber display(std::atoi(arguments[1]), true);
    if (display.Number() < 0) {
        std::fputs("quiet_display: no free display number\n", stderr);
        return 1;
    }
    std::printf("%d\n", display.Number());
    std::fflush(stdout);
    std::vector<int> held;
    bool hasHungUp = false;
    if (mode == "full")
        display.TakeNoMore();
    while (!isEnded) {
        pollfd ends[2] = {{.fd = mode == "full" ? -1 : display.Listener(), .events = POLLIN, .revents = 0},
                          {.fd = display.TcpListener(), .events = POLLIN, .revents = 0}};
        if (poll(ends, 2, -1) <= 0)
            continue; // a signal, which ends the loop
        for (const pollfd& end : ends) {
            if (!(end.revents & POLLIN))
                continue;
            const int connection = accept(end.fd, nullptr, nullptr);
            if (connection < 0)
                continue;
            std::puts("taken");
            std::fflush(stdout);
            if (mode == "hang-up-first" && !hasHungUp) {
                hasHungUp = true;
                close(connection);
                continue;
            }
            held.push_back(connection);
            Answer(connection, mode);
        }
    }
    return 0;
}
