#pragma once

// A display number of a test's own, taken as display servers take theirs, the lock file first and then the socket, so
// that nothing else takes it meanwhile; and the end by SIGTERM or SIGINT, which gives it back.
#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

// Set by SIGTERM and SIGINT, which interrupt a wait of the main loop.
inline volatile std::sig_atomic_t isEnded = 0;

inline void EndOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { isEnded = 1; };
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// The first free number from a given one, listened to on /tmp/.X11-unix/XN, and on request on its TCP port on the
// loopback too; none when a thousand are taken.
class DisplayNumber {
public:
    explicit DisplayNumber(int first, bool isOnTcpToo = false) {
        mkdir("/tmp/.X11-unix", 01777);
        for (int each = first; each < first + 1000 && listener < 0; ++each)
            if (Take(each) && isOnTcpToo && !TakeTheTcpPort())
                Give();
    }
    DisplayNumber(const DisplayNumber&) = delete;
    DisplayNumber& operator=(const DisplayNumber&) = delete;
    ~DisplayNumber() { Give(); }

    int Number() const { return listener >= 0 ? number : -1; }
    int Listener() const { return listener; }
    int TcpListener() const { return tcpListener; }

    // From now on its local socket takes no more connections, as that of a server that has stopped once its queue of
    // them is full: the queue is filled here, and nothing is ever taken from it.
    void TakeNoMore() {
        listen(listener, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", SocketPath().c_str());
        for (int tries = 0; tries < 64; ++tries) {
            const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                close(connection);
                return;
            }
            queued.push_back(connection);
        }
    }

private:
    std::string LockPath() const { return "/tmp/.X" + std::to_string(number) + "-lock"; }
    std::string SocketPath() const { return "/tmp/.X11-unix/X" + std::to_string(number); }

    bool Take(int each) {
        number = each;
        const int lock = open(LockPath().c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
        if (lock < 0)
            return false;
        const std::string pid = std::to_string(getpid());
        const std::string line = std::string(10 - std::min<size_t>(pid.size(), 10), ' ') + pid + "\n";
        const bool isWritten = write(lock, line.data(), line.size()) == static_cast<ssize_t>(line.size());
        close(lock);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", SocketPath().c_str());
        listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (!isWritten || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 16) != 0) {
            close(listener);
            listener = -1;
            unlink(LockPath().c_str());
        }
        return listener >= 0;
    }

    bool TakeTheTcpPort() {
        sockaddr_in loopback{};
        loopback.sin_family = AF_INET;
        loopback.sin_port = htons(static_cast<std::uint16_t>(6000 + number));
        loopback.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        tcpListener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int yes = 1;
        setsockopt(tcpListener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(tcpListener, reinterpret_cast<sockaddr*>(&loopback), sizeof loopback) == 0 &&
            listen(tcpListener, 16) == 0)
            return true;
        close(tcpListener);
        tcpListener = -1;
        return false;
    }

    void Give() {
        if (listener < 0)
            return;
        if (tcpListener >= 0)
            close(tcpListener);
        for (const int connection : queued)
            close(connection);
        close(listener);
        unlink(SocketPath().c_str());
        unlink(LockPath().c_str());
        listener = tcpListener = -1;
    }

    int number = -1;
    int listener = -1;
    int tcpListener = -1;
    std::vector<int> queued;
};
