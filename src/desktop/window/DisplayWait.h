#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>

namespace desktop {

// How long one thread has been waiting, in one go, for a display server to answer it: blocked in poll on a connection
// to a display server, or in connecting to one, and not woken since. Looked at from another thread through the system
// alone (the thread's state in /proc, the process's own memory, the socket's peer), so that it sees into a wait deep
// inside Xlib, libxcb or the graphics driver, without touching any of them, whichever connection they wait on.
class DisplayWait {
public:
    // How often Look is meant to be called.
    static constexpr auto LOOK_INTERVAL = std::chrono::seconds(1);

    // thread: as gettid gives it. The display is the one that DISPLAY names, as SDL reaches it: its local socket is
    // known by its path, and its TCP port is read from the name.
    explicit DisplayWait(pid_t thread);

    // How long the thread has been in its present wait on a display, as far as the looks so far have seen it; zero when
    // it is not waiting on one. Any wake-up starts the count again, and a stop (SIGSTOP) wakes the thread. The time
    // between two looks counts for twice the interval at most: a watcher that was starved of the processor has not
    // seen the wait meanwhile.
    std::chrono::milliseconds Look();

private:
    // What a thread waiting on a display was seen in: the same wait for as long as it stays the same.
    struct Seen {
        long switches = 0; // voluntary context switches: each sleep of the thread adds one
        long call = -1;
        unsigned long address = 0; // of what the call waits on, in the thread's memory

        bool operator==(const Seen&) const = default;
    };

    struct Call;

    static std::optional<Call> CallIn(const std::string& text);
    std::optional<Seen> SeeTheThread() const;
    bool IsPollingADisplay(const Call& call) const;
    bool IsConnectingToADisplay(const Call& call) const;
    bool IsConnectionToADisplay(int descriptor) const;

    pid_t thread;
    std::optional<int> tcpPort;
    std::optional<Seen> last;
    std::chrono::steady_clock::time_point lastLook;
    std::chrono::milliseconds waited{0};
};

} // namespace desktop
