#pragma once

namespace autoplay {

// The state of the eggs, to go with a SavedGame.
struct SavedFamily {
    int hatched = 0;
    int pending = 0;
    double secondsIncubated = 0;
    bool isEggNew = false; // the father has yet to bring it
    bool isHungry = false;
    bool isFinishSeen = false;

    void Store() const;
};

} // namespace autoplay
