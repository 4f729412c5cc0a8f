#pragma once

namespace desktop {

// SIGINT, SIGTERM and SIGHUP (which a terminal sends when it is closed with the game running in it) stop the game, so
// that it saves before it ends. The handlers are ours, not SDL's: SDL's would leave SIGHUP to end the game at once,
// with nothing saved since the last match, and nobody reads what they note during the start, which a display that does
// not answer can hold inside Xlib for ever. In play a stop is only noted, for the game to take up. Before the first
// frame is shown, or once the profile is closed, nothing is at stake: a stop that the game has not taken up within the
// grace then ends the process as the signal would have without us. One that it has taken up is left to its end.
class StopSignals {
public:
    // How long a stop may wait for the game to take it up where the game may be unable to, before something else does.
    static constexpr int GRACE_SECONDS = 3;

    // Before SDL_Init, so that SDL keeps its own away, and before the window starts any thread.
    static void Take();
    // In play: the progress at stake, and the first frame shown.
    static void SetInPlay(bool isInPlay);
    // Whether a stop came that the game has not taken up yet. Safe from any thread.
    static bool IsPending();
    // Takes up the stop that came, if one did; whether one did.
    static bool TakeUp();
};

} // namespace desktop
