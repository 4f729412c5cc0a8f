#pragma once

// A display number of a test's own, taken as display servers take theirs, the lock file first and then the socket, so
// that nothing else takes it meanwhile; and the end by SIGTERM or SIGINT, which gives it back.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Set by SIGTERM and SIGINT, which interrupt a wait of the main loop.
inline volatile std::sig_atomic_t isEnded = 0;

inline void EndOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { isEnded = 1; };
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// The first free number from a given one, listened to on /tmp/.X11-unix/XN; none when a thousand are taken.
class DisplayNumber {
public:
    explicit DisplayNumber(int first) {
        mkdir("/tmp/.X11-unix", 01777);
        for (int each = first; each < first + 1000 && listener < 0; ++each)
            Take(each);
    }
    DisplayNumber(const DisplayNumber&) = delete;
    DisplayNumber& operator=(const DisplayNumber&) = delete;
    ~DisplayNumber() {
        if (listener < 0)
            return;
        close(listener);
        unlink(SocketPath().c_str());
        unlink(LockPath().c_str());
    }

    int Number() const { return listener >= 0 ? number : -1; }
    int Listener() const { return listener; }

private:
    std::string LockPath() const { return "/tmp/.X" + std::to_string(number) + "-lock"; }
    std::string SocketPath() const { return "/tmp/.X11-unix/X" + std::to_string(number); }

    void Take(int each) {
        number = each;
        const int lock = open(LockPath().c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
        if (lock < 0)
            return;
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
    }

    int number = -1;
    int listener = -1;
};
