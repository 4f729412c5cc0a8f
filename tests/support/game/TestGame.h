#pragma once

#include "autoplay/Player.h"
#include "autoplay/SavedGame.h"
#include "support/TestWorld.h"

// The whole game, launched on a saved game and run until its first level is built.
//     TestGame game({.level = 12, .coins = 500});
//     game.player.StartMatch();
//     game.player.KickIdeally();
class TestGame : public TestWorld {
public:
    // `prepare` runs just before the launch: for further preferences, devices and templates.
    explicit TestGame(const autoplay::SavedGame& saved = {}, engine::WorldSettings settings = {},
                      const std::function<void(TestWorld&)>& prepare = {});

    // After a Relaunch.
    void Launch();

    using TestWorld::Tap;
    // Where the object is drawn.
    void Tap(const engine::SceneObject& object) { player.Tap(object); }

    autoplay::Player player{[this] { Tick(); }};
};
