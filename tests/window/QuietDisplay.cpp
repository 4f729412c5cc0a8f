// A display that takes every connection and never says a word, as a stalled forwarding or a stale DISPLAY does. It
// takes the first free display number from the one given, prints it, then a line for each connection it takes, and
// holds them until it is ended (by SIGTERM or SIGINT).
// usage: quiet_display FIRST_NUMBER
#include "DisplayNumber.h"

#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <vector>

int main(int count, char** arguments) {
    if (count != 2) {
        std::fputs("usage: quiet_display FIRST_NUMBER\n", stderr);
        return 2;
    }
    EndOnSignals();
    const DisplayNumber display(std::atoi(arguments[1]));
    if (display.Number() < 0) {
        std::fputs("quiet_display: no free display number\n", stderr);
        return 1;
    }
    std::printf("%d\n", display.Number());
    std::fflush(stdout);
    std::vector<int> held;
    while (!isEnded) {
        const int connection = accept(display.Listener(), nullptr, nullptr);
        if (connection < 0)
            continue; // a signal, which ends the loop
        held.push_back(connection);
        std::puts("taken");
        std::fflush(stdout);
    }
    return 0;
}
