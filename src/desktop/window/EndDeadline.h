#pragma once

namespace desktop {

// The last seconds of the process, once the progress is saved and the profile closed. Taking the window down waits on
// the display, and one that has stopped answering would hold a game that nobody can see for ever, keeping the player's
// stop from ending it. Nothing is at stake by then: the process ends with the status it was to end with.
class EndDeadline {
public:
    // From now on, the process has that many seconds to end by itself, and what it says can no longer hold it.
    static void Start(int status, int seconds);
    // The end has gone through: what follows (a box that tells of an error) is the player's to close.
    static void Cancel();
};

} // namespace desktop
