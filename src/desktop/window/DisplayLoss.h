#pragma once

#include "engine/base/Action.h"

struct _XDisplay; // NOLINT(bugprone-reserved-identifier): Xlib's own name for a display

namespace desktop {

// How the game learns that its connection to the display server broke, on X11, and what happens when it does. Xlib and
// the graphics driver would otherwise end the process there and then, deep inside a tick, or wait for ever for replies
// that will never come. From the loss on, the end is bounded, and what the game says on its way out can no longer hold
// it (engine::BoundTheOutput).
class DisplayLoss {
public:
    // Before the first display is opened, once for the process.
    static void Watch();
    // From then on; Xlib makes every call on a lost display return at once with nothing.
    static bool IsLost();
    // While progress is at stake, a lost display is only noted, so that the game can save. Otherwise there is nothing
    // to lose, and it ends the process at once, with the line that says why and status 1, wherever it is noticed.
    // A display that SDL opened past the game's reach cannot give the game back its loss: when one of those breaks in
    // play, the loss is noticed deep inside Xlib, with no way back, and endInPlace is called there to save and say
    // what it can before the process ends with status 1. That is on the game's own thread, the one that calls this;
    // met on another, the loss is only noted, as on a display that gives it back.
    static void SetProgressAtStake(bool isAtStake, engine::Action<> endInPlace = nullptr);
    // A display that SDL opened, which from now on gives its loss back to the game, however SDL reached Xlib. Until
    // it is forgotten, before it is closed.
    static void HandOver(_XDisplay* display);
    static void Forget(_XDisplay* display);
};

} // namespace desktop
