#pragma once

#include "playtest/Stage.h"
#include "playtest/monkey/FaultyNetwork.h"

namespace playtest {

// Does to a game whatever a careless hand and an unlucky machine might, in an order that its seed decides.
// Each move is logged, for --verbose.
class Monkey {
public:
    // Before the game is launched.
    Monkey(Stage& stage, int seed);

    // Stores a saved game from somewhere in the campaign.
    void InventProgress();
    // In game time. A game that it happens to quit is started again.
    void PlayFor(float seconds);
    // Takes its fingers off the screen and mends the network.
    void Leave();

    int Ticks() const { return ticks; }

private:
    void MakeMove();

    void TapButton();
    void TapTwoButtons();
    void TapAnywhere();
    void Hammer();
    void Swipe();
    void Kick();
    void PressBack();
    void Wait();
    void LoseFocus();
    void Suspend();
    void MoveClock();
    void ChangeNetwork();
    void Restart();

    void Tick(int count = 1);
    void Tap(engine::Vector2 position);
    void Drag(engine::Vector2 from, engine::Vector2 to);
    engine::Vector2 AnyPoint();
    // Any point while there is none on the screen.
    engine::Vector2 AnyButton();
    bool Chance(float probability) { return random.Value() < probability; }

    Stage& stage;
    engine::RandomSource random;
    FaultyNetwork network;
    int ticks = 0;
};

} // namespace playtest
