// Holds one thread of another process where it stands, as a busy machine may keep a thread from the processor, while
// the rest of the process goes on; lets it go when its own input ends. Says "held" once the thread is stopped, and ends
// by itself should the process end meanwhile.
// usage: hold_thread THREAD_ID      (needs the right to trace the process)
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/ptrace.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Whether the thread is gone, its last state reaped.
bool IsGone(pid_t thread) {
    int status = 0;
    const pid_t changed = waitpid(thread, &status, WNOHANG | __WALL);
    return changed < 0 ? errno == ECHILD : changed == thread && (WIFEXITED(status) || WIFSIGNALED(status));
}

} // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        std::fputs("usage: hold_thread THREAD_ID\n", stderr);
        return 2;
    }
    const auto thread = static_cast<pid_t>(std::strtol(arguments[1], nullptr, 10));
    // A stopped or ended thread says so by SIGCHLD, read here rather than handled.
    sigset_t changes;
    sigemptyset(&changes);
    sigaddset(&changes, SIGCHLD);
    sigprocmask(SIG_BLOCK, &changes, nullptr);
    const int changed = signalfd(-1, &changes, SFD_CLOEXEC);
    if (changed < 0 || ptrace(PTRACE_SEIZE, thread, nullptr, nullptr) != 0 ||
        ptrace(PTRACE_INTERRUPT, thread, nullptr, nullptr) != 0) {
        std::perror("hold_thread");
        return 1;
    }
    int status = 0;
    if (waitpid(thread, &status, __WALL) != thread || !WIFSTOPPED(status)) {
        std::fputs("hold_thread: the thread ended before it could be held\n", stderr);
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    pollfd ends[] = {{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0},
                     {.fd = changed, .events = POLLIN, .revents = 0}};
    for (;;) {
        if (poll(ends, 2, -1) < 0 && errno != EINTR)
            return 1;
        if (ends[1].revents) {
            signalfd_siginfo change;
            static_cast<void>(read(changed, &change, sizeof change));
            if (IsGone(thread))
                return 0;
        }
        if (ends[0].revents) {
            char line[64];
            if (read(STDIN_FILENO, line, sizeof line) <= 0)
                break;
        }
    }
    ptrace(PTRACE_DETACH, thread, nullptr, nullptr);
    return 0;
}
