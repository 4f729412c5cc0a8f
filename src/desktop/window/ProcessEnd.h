#pragma once

namespace desktop {

// How the process ends once the game is done. exit runs the handlers of every library, and the display's libraries
// take the display's lock in theirs: once its connection has broken, they may wait for ever, and a game that has saved
// and said why it ended would stay where nobody can see it.
class ProcessEnd {
public:
    // Ends the process on the spot with that status, once what the game printed is written out: no exit handlers and
    // no library's teardown run. A stream that another thread is writing to, as into a pipe that nobody reads, is left
    // as it is rather than waited for.
    [[noreturn]] static void Now(int status);
    // As main returns: once the display is lost, the process ends here, as Now ends it. With the display alive it
    // returns the status, and exit runs the handlers as usual, the leak checker's among them.
    static int AsMainReturns(int status);
};

} // namespace desktop
