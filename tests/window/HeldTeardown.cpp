// Preloaded into the game by a test: taking the graphics down never comes back, as on a machine so busy that the
// driver's own threads, which the teardown waits for, do not get to run before the end's deadline.
#include <unistd.h>

extern "C" void SDL_Quit() {
    for (;;)
        pause(); // until the deadline ends the process
}
