#pragma once

#include "desktop/window/Window.h"

#include <variant>

namespace app {

// The command line of the game.
struct Options {
    // Or else the exit code, once the help, the version or the mistake has been printed.
    static std::variant<Options, int> Parse(int count, const char* const* arguments);

    std::string profileFolder; // empty for the usual one
    desktop::WindowSettings window{.title = "Flightless"};
};

} // namespace app
