#include "desktop/window/StopSignals.h"

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <unistd.h>

namespace desktop {
namespace {

volatile std::sig_atomic_t isStopPending = 0;
std::atomic<int> stopSignal = 0; // the first stop that the grace runs for
std::atomic<bool> isInPlay = false;

// A stop that the game has not taken up by now ends the process as the signal would have without us: nothing is at
// stake before the first frame, or once the profile is closed, and the lock on the profile goes with the process. One
// that the game has taken up is the game's to end, however long its end takes.
void OnStopGraceOver(int) {
    const int signal = stopSignal.exchange(0);
    if (signal != 0 && isStopPending != 0 && !isInPlay) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
        raise(signal); // delivered as the handler returns
    }
}

// In play the game saves and ends. While it starts, it does so too when the start is over within a few seconds;
// otherwise (the display may hold the start inside Xlib, or the loading be slow) the process ends then.
void OnStopSignal(int signal) {
    isStopPending = 1;
    if (isInPlay)
        return;
    int none = 0;
    if (stopSignal.compare_exchange_strong(none, signal))
        alarm(StopSignals::GRACE_SECONDS);
}

} // namespace

// Under nohup the player wants the game to outlive the terminal, and a SIGTERM inherited ignored was meant to be: those
// stay ignored. A script's background job inherits SIGINT ignored, which is not meant for the game. A launcher or a
// service may leave them blocked, and the grace's SIGALRM with them, which is not meant for the game either: they are
// unblocked here, before the window starts any thread, so that its threads take them too (any started before keep them
// blocked, and leave them to this one).
void StopSignals::Take() {
    sigset_t taken;
    sigemptyset(&taken);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGALRM})
        sigaddset(&taken, signal);
    pthread_sigmask(SIG_UNBLOCK, &taken, nullptr);
    struct sigaction grace {};
    grace.sa_handler = &OnStopGraceOver;
    grace.sa_flags = SA_RESTART;
    sigemptyset(&grace.sa_mask);
    sigaction(SIGALRM, &grace, nullptr);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        if (signal != SIGINT && (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN))
            continue;
        action.sa_handler = &OnStopSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

void StopSignals::SetInPlay(bool isInPlayNow) {
    isInPlay = isInPlayNow;
}

bool StopSignals::IsPending() {
    return isStopPending != 0;
}

// The grace is over for the stop taken up, whose alarm may still come; a stop that comes after it has a grace of its
// own.
bool StopSignals::TakeUp() {
    if (isStopPending == 0)
        return false;
    isStopPending = 0;
    stopSignal = 0;
    return true;
}

} // namespace desktop
