#pragma once

#include <chrono>
#include <string>

namespace desktop {

// The file of cookies that lets the game in to a display: XAUTHORITY, or .Xauthority in the home folder, as the
// display's client library finds it. The library would read one that is not a plain file (a pipe, a process
// substitution, a device) without a bound, and perhaps for ever, both for the game's probe and for SDL.
class DisplayAuthority {
public:
    // Before any connection to the display: reads such a file once, within the bound and up to a size, and points the
    // library to a private copy of it in memory, so that nothing reads the original again; a file that does not end
    // by then gives no cookie at all. Says why it gave none, or nothing.
    static std::string MakeSafeToRead(std::chrono::seconds bound);
};

} // namespace desktop
