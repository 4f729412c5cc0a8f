#pragma once

#include "engine/base/Event.h"

#include <set>
#include <string>
#include <vector>

namespace autoplay {

// What a player has seen and how his matches went. It only watches.
class Diary {
public:
    struct Match {
        int level = 0; // counted from 1; 0 is a lesson
        bool isWon = false;
        int shots = 0;
        int feet = 0;
        int upgradeLevel = 0; // the mean of the three
    };

    // Something is seen for the first time, as in "popup.MapPopup" or "obstacle.ObstacleZebra".
    engine::Event<const std::string&> OnFirstSeen;

    // After every tick.
    void Observe();

    const std::set<std::string>& Seen() const { return seen; }
    // Those that have ended.
    const std::vector<Match>& Matches() const { return matches; }
    // How many matches each level has had, from the first to the furthest played.
    std::vector<int> Tries() const;

private:
    void Note(std::string_view group, const std::string& name);
    void NoteInterface();
    void NoteWorld();
    void NotePrizes();
    void NoteResult();

    std::set<std::string> seen;
    std::vector<Match> matches;
    int lastMatchNumber = -1;
    int ticks = 0;
};

} // namespace autoplay
