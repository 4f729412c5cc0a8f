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

    // Until StopWatching, from the thread that goes on to make SDL's connections: ends the process with the line that
    // says that the display does not answer, status 1, once that thread has waited for the bound on an answer from a
    // display (SDL's own connection would wait for ever on one that stalls), and on an accepted display also once a
    // question on the probe's connection stays unanswered for the bound. Only for the start: nothing is at stake then.
    void Watch();
    void StopWatching();

private:
    struct Watcher;

    void FindSilent();

    std::string name; // as DISPLAY gives it
    Verdict verdict = Verdict::NotThere;
    std::string explanation;
    int connection = -1;
    std::unique_ptr<Watcher> watcher;
};

} // namespace desktop
