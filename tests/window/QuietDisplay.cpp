// A display that takes every connection and never says a word, as a stalled forwarding or a stale DISPLAY does. It
// takes the first free display number from the one given, prints it, then a line for each connection it takes, and
// holds them until it is ended (by SIGTERM or SIGINT).
// usage: quiet_display FIRST_NUMBER
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

volatile std::sig_atomic_t isEnded = 0;

// The lock file that display servers take before their socket, so that none takes this number while it is held.
bool Lock(const std::string& path) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
    if (file < 0)
        return false;
    const std::string pid = std::to_string(getpid());
    const std::string line = std::string(10 - std::min<size_t>(pid.size(), 10), ' ') + pid + "\n";
    const bool isWritten = write(file, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    close(file);
    return isWritten;
}

} // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        std::fputs("usage: quiet_display FIRST_NUMBER\n", stderr);
        return 2;
    }
    struct sigaction action {};
    action.sa_handler = [](int) { isEnded = 1; };
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    mkdir("/tmp/.X11-unix", 01777);
    for (int number = std::atoi(arguments[1]); number < std::atoi(arguments[1]) + 1000; ++number) {
        const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        if (!Lock(lock))
            continue;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%d", number);
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 16) != 0) {
            close(listener);
            unlink(lock.c_str());
            continue;
        }
        std::printf("%d\n", number);
        std::fflush(stdout);
        std::vector<int> held;
        while (!isEnded) {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection < 0)
                continue; // a signal, which ends the loop
            held.push_back(connection);
            std::puts("taken");
            std::fflush(stdout);
        }
        unlink(address.sun_path);
        unlink(lock.c_str());
        return 0;
    }
    std::fputs("quiet_display: no free display number\n", stderr);
    return 1;
}
