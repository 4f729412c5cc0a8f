#pragma once

#include "support/TestWorld.h"
#include "ui/popups/GUIPopupType.h"

// Manager templates by name, in place of the game's own.
using Overrides = std::map<std::string, std::string>;

// The managers of progression with the game's own data and the stand-in services, but no level and only blank popups.
// The player is past the tutorials.
class ProgressionWorld : public TestWorld {
public:
    explicit ProgressionWorld(const Overrides& overrides = {}, engine::WorldSettings settings = {});

    // Saves and quits; the clock moves on; the game starts again.
    void ComeBackAfter(double hours);
    void ShowMenu();
    // Closes the popups as they come, and tells which there were.
    std::vector<GUIPopupType> ClosePopups();

    static float Coins();
    static int CountEvents(std::string_view analyticsEvent);
    // What the content check says of a template, a line for each error.
    std::string ErrorsOf(const std::string& yaml);

private:
    void Launch(engine::TimeSpan absence);

    Overrides overrides;
    int checkedCount = 0;
};
