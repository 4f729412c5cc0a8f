#pragma once

#include <string>

namespace autoplay {

// A player who is past the consent and the story, and has no popup waiting.
struct SavedGame {
    int level = 0;         // counted from 0
    int upgradeLevel = 0;  // of both velocity upgrades
    int tutorialsDone = 3; // the two hit tutorials, then the upgrade tutorial
    int matches = 3;       // decides whether a chest is due
    int freeRevives = 0;
    float coins = 0;
    bool isLevelNew = false; // the bear then arrives by golf cart, and the board drops
    std::string nickname;    // the name that the boards know the player by; none shows as "You"

    // Into the preferences of the current world, before the game is launched.
    void Store() const;
};

} // namespace autoplay
