#pragma once

#include <memory>
#include <string>

namespace desktop {

// The X display that DISPLAY names, asked on a connection of the game's own before SDL makes its: whether anything is
// there, whether it lets the game in, whether it has the screen asked for, and whether it answers at all. Xlib would
// wait for ever on a display that takes the connection and says nothing, and tells the player none of the rest.
class DisplayProbe {
public:
    enum class Verdict { Accepted, NotThere, Refused, NoSuchScreen, Silent };

    // How long the display may take to answer one question; a slow display is answering, however slow.
    static constexpr int BOUND_SECONDS = 30;

    // Connects, and waits for the display's answer, within the bound.
    DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;
    ~DisplayProbe();

    Verdict Answer() const { return verdict; }
    // One line for the player, naming the display and saying what it answered.
    const std::string& Explanation() const { return explanation; }
    // Once a display has been found silent, by the probe or by its watch; nothing may be shown on it then.
    static bool HasFoundASilentDisplay();

    // On an accepted display, until StopWatching: keeps asking it something cheap, and ends the process with the line
    // that says so, status 1, once a question stays unanswered for the bound. SDL's own connection would wait for
    // ever on a display that froze after it was asked. Only for the start: nothing is at stake then.
    void Watch();
    void StopWatching();

private:
    struct Watcher;

    std::string name; // as DISPLAY gives it
    Verdict verdict = Verdict::NotThere;
    std::string explanation;
    int connection = -1;
    std::unique_ptr<Watcher> watcher;
};

} // namespace desktop
