#pragma once

namespace desktop {

// How the game learns that its connection to the display server broke, on X11, and what happens when it does. Xlib and
// the graphics driver would otherwise end the process there and then, deep inside a tick, or wait for ever for replies
// that will never come.
class DisplayLoss {
public:
    // Before the first display is opened, once for the process.
    static void Watch();
    // From then on; Xlib makes every call on a lost display return at once with nothing.
    static bool IsLost();
    // While progress is at stake, a lost display is only noted, so that the game can save. Otherwise there is nothing
    // to lose, and it ends the process at once, with the line that says why and status 1, wherever it is noticed.
    static void SetProgressAtStake(bool isAtStake);
};

} // namespace desktop
