// A display that passes every connection on to a real display server's socket, slowly or not all the way, as a slow
// or stalling link to a remote display does. It takes the first free display number from the one given, on its local
// socket and on its TCP port on the loopback, prints the number, then a line "taken" for each connection it takes, and
// runs until it is ended (by SIGTERM or SIGINT). SIGUSR1 freezes it: from then on nothing that a client sends reaches
// the server, as on a link whose way there has died, while what the server sends still passes; it prints "frozen" then.
// usage: display_relay FIRST_NUMBER SERVER_SOCKET [--hold MS] [--whole K] [--answer N] [--take K]
//   SERVER_SOCKET  the server's unix socket, such as /tmp/.X11-unix/X5
//   --hold MS      holds each message MS milliseconds, in each direction, before it passes it on (0 unless given)
//   --whole K      passes the first K connections whole, and cuts the later ones (0 when only --answer is given;
//                  with neither option, every connection passes whole)
//   --answer N     on each connection that it cuts, passes the first N bytes of the server's answer (0 unless given)
//                  and then nothing more, either way, holding the connection open; it prints "stalled" as it stops
//   --take K       takes K connections, and then no more: its queue of them fills, and a later client waits to connect
// A message is whatever one read brings; its bytes keep their order, and a message passes MS after it came.
#include "DisplayNumber.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Set by SIGUSR1, which interrupts a wait of the main loop.
volatile std::sig_atomic_t isFrozen = 0;

struct Settings {
    int firstNumber = 0;
    std::string server;
    std::chrono::milliseconds hold{0};
    long whole = -1; // all
    size_t answer = 0;
    long take = -1; // all
};

sockaddr_un UnixAddress(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    return address;
}

// One direction of a connection: what came from one end, held until it is due at the other.
struct Way {
    int from = -1;
    int to = -1;
    std::deque<std::pair<Clock::time_point, std::string>> held;
    bool isClosed = false;
};

struct Link {
    Way up;   // the client's requests
    Way down; // the server's answers
    bool isCut = false;
    size_t answerLeft = 0; // while cut: the bytes of the answer still to pass
    bool isStalled = false;

    ~Link() {
        close(up.from);
        close(up.to);
    }
};

// Reads what has come, keeping it for later. A cut link passes no more than what is left of the answer.
void Take(Way& way, Link& link, const Settings& settings) {
    char bytes[65536];
    const ssize_t read = recv(way.from, bytes, sizeof bytes, MSG_DONTWAIT);
    if (read == 0 || (read < 0 && errno != EAGAIN && errno != EINTR)) {
        way.isClosed = true;
        return;
    }
    if (read < 0)
        return;
    std::string message(bytes, static_cast<size_t>(read));
    if (link.isCut && &way == &link.down) {
        message.resize(std::min(message.size(), link.answerLeft));
        link.answerLeft -= message.size();
        if (link.answerLeft == 0 && !link.isStalled) {
            link.isStalled = true;
            std::puts("stalled");
            std::fflush(stdout);
        }
    }
    if (!message.empty())
        way.held.emplace_back(Clock::now() + settings.hold, std::move(message));
}

// Passes on what is due. Blocks on a full socket: a test's client reads what it is sent.
void Pass(Way& way) {
    while (!way.held.empty() && way.held.front().first <= Clock::now()) {
        const std::string& message = way.held.front().second;
        for (size_t sent = 0; sent < message.size();) {
            const ssize_t written = send(way.to, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
            if (written < 0 && errno != EINTR) {
                way.isClosed = true;
                way.held.clear();
                return;
            }
            sent += static_cast<size_t>(std::max<ssize_t>(written, 0));
        }
        way.held.pop_front();
    }
    if (way.isClosed && way.held.empty())
        shutdown(way.to, SHUT_WR);
}

bool IsOver(const Link& link) {
    return link.up.isClosed && link.up.held.empty() && link.down.isClosed && link.down.held.empty();
}

bool Connect(const Settings& settings, int client, std::vector<std::unique_ptr<Link>>& links, long& taken) {
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = UnixAddress(settings.server);
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        std::perror("display_relay: cannot reach the server");
        close(server);
        close(client);
        return false;
    }
    auto link = std::make_unique<Link>();
    link->up = {.from = client, .to = server};
    link->down = {.from = server, .to = client};
    link->isCut = settings.whole >= 0 && taken >= settings.whole;
    link->answerLeft = settings.answer;
    ++taken;
    std::puts("taken");
    std::fflush(stdout);
    if (link->isCut && settings.answer == 0) {
        link->isStalled = true;
        std::puts("stalled");
        std::fflush(stdout);
    }
    links.push_back(std::move(link));
    return true;
}

void FreezeOnSignal() {
    struct sigaction action {};
    action.sa_handler = [](int) { isFrozen = 1; };
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);
}

void Relay(const Settings& settings, DisplayNumber& display) {
    std::vector<std::unique_ptr<Link>> links;
    long taken = 0;
    bool isTaking = true;
    bool isFrozenSaid = false; // from the first loop after SIGUSR1 on: nothing more is read from the clients
    while (!isEnded) {
        if (isTaking && settings.take >= 0 && taken >= settings.take) {
            display.TakeNoMore();
            isTaking = false;
        }
        if (isFrozen && !isFrozenSaid) {
            isFrozenSaid = true;
            std::puts("frozen");
            std::fflush(stdout);
        }
        std::vector<pollfd> ends;
        for (const int listener : {display.Listener(), display.TcpListener()})
            ends.push_back({.fd = isTaking ? listener : -1, .events = POLLIN, .revents = 0});
        const size_t listeners = ends.size();
        auto soonest = Clock::time_point::max();
        for (const auto& link : links) {
            for (Way* way : {&link->up, &link->down}) {
                // A stalled link reads nothing more: what the client sends waits in the socket, as on a dead route.
                const bool isReading = !way->isClosed && !link->isStalled && !(isFrozenSaid && way == &link->up);
                ends.push_back({.fd = isReading ? way->from : -1, .events = POLLIN, .revents = 0});
                if (!way->held.empty())
                    soonest = std::min(soonest, way->held.front().first);
            }
        }
        int timeout = -1;
        if (soonest != Clock::time_point::max())
            timeout = static_cast<int>(
                std::max<long long>(std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now()).count(), 0));
        if (poll(ends.data(), ends.size(), timeout) < 0 && errno != EINTR)
            return;
        for (size_t at = 0; at < listeners; ++at)
            if (ends[at].revents & POLLIN)
                if (const int client = accept4(ends[at].fd, nullptr, nullptr, SOCK_CLOEXEC); client >= 0)
                    Connect(settings, client, links, taken);
        for (size_t at = 0; at < links.size(); ++at) {
            Link& link = *links[at];
            if (ends.size() > listeners + 2 * at) {
                if (ends[listeners + 2 * at].revents & (POLLIN | POLLHUP | POLLERR))
                    Take(link.up, link, settings);
                if (ends[listeners + 1 + 2 * at].revents & (POLLIN | POLLHUP | POLLERR))
                    Take(link.down, link, settings);
            }
            if (!isFrozenSaid)
                Pass(link.up);
            Pass(link.down);
        }
        // Gone links leave; a new one was added past the ends polled, and is read next time.
        std::erase_if(links, [](const std::unique_ptr<Link>& link) { return IsOver(*link); });
    }
}

bool Read(int count, char** arguments, Settings& settings) {
    if (count < 3)
        return false;
    settings.firstNumber = std::atoi(arguments[1]);
    settings.server = arguments[2];
    bool isAnswerGiven = false;
    for (int at = 3; at + 1 < count; at += 2) {
        const std::string_view option = arguments[at];
        const long value = std::strtol(arguments[at + 1], nullptr, 10);
        if (value < 0)
            return false;
        if (option == "--hold")
            settings.hold = std::chrono::milliseconds(value);
        else if (option == "--whole")
            settings.whole = value;
        else if (option == "--take")
            settings.take = value;
        else if (option == "--answer")
            settings.answer = static_cast<size_t>(value), isAnswerGiven = true;
        else
            return false;
    }
    if (isAnswerGiven && settings.whole < 0)
        settings.whole = 0;
    return count % 2 == 1;
}

} // namespace

int main(int count, char** arguments) {
    Settings settings;
    if (!Read(count, arguments, settings)) {
        std::fputs("usage: display_relay FIRST_NUMBER SERVER_SOCKET [--hold MS] [--whole K] [--answer N] [--take K]\n",
                   stderr);
        return 2;
    }
    EndOnSignals();
    FreezeOnSignal();
    DisplayNumber display(settings.firstNumber, true);
    if (display.Number() < 0) {
        std::fputs("display_relay: no free display number\n", stderr);
        return 1;
    }
    std::printf("%d\n", display.Number());
    std::fflush(stdout);
    Relay(settings, display);
    return 0;
}
