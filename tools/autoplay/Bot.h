#pragma once

#include "autoplay/Player.h"
#include "engine/math/Random.h"

#include <string>

class GUIMenuScreen;
class GUIMovingMenuControl;
class GUIPopup;

namespace autoplay {

// What sets one kind of player apart from another.
struct Habits {
    float missChance = 0;     // of each kick after the lessons
    bool buysUpgrades = true; // otherwise only those that the game insists on
};

// Takes the game from wherever it stands through its dialogs, popups, screens and matches, as a sensible player would.
// It reads the game's state, but acts only by touches. It throws std::runtime_error when the game stalls.
class Bot {
public:
    Bot(std::function<void()> tick, Habits habits, int seed);

    // Until the condition holds, which is asked before every move.
    void PlayUntil(const std::function<bool()>& isDone);
    // Stays at home until every egg that has been won has hatched, once any lesson that holds the menu is done.
    void HatchEggs();

    // The menu is up with nothing over it, and a touch would start a match.
    static bool IsInMenu();
    // The bear waits for a pull, with nothing in the way.
    static bool IsAboutToKick();
    // What the player faces, in words.
    static std::string Situation();

private:
    // What the player has to spend; purchases change nothing else that the watchdog sees.
    static float Coins();
    // False when there is nothing to do but wait.
    bool TryMove();
    bool TryAnswerDialog();
    bool TryAnswerPopup(const GUIPopup& popup);
    bool TryUseScreen();
    bool TryUseMenu(const GUIMenuScreen& menu);
    bool TryUseCard(const GUIMovingMenuControl& card, std::string_view buttonField);
    bool TryPlayMatch(const engine::Component& gameScreen);
    Aim ChooseAim();

    Player player;
    Habits habits;
    engine::RandomSource random; // its own, so that its whims leave the game's dice alone
};

} // namespace autoplay
