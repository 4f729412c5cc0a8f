/*
 * Stores the saved game in a world that has already begun, lets the caller prepare it, and only
 * then launches, so that the launch finds both in place.
 */
#include "support/game/TestGame.h"

#include "app/Game.h"
#include "level/LevelManager.h"

using namespace engine;

TestGame::TestGame(const autoplay::SavedGame& saved, WorldSettings settings,
                   const std::function<void(TestWorld&)>& prepare)
    : TestWorld(std::move(settings)) {
    saved.Store();
    if (prepare)
        prepare(*this);
    Launch();
}

void TestGame::Launch() {
    app::Game::Launch();
    player.WaitUntil("the first level", [] {
        return LevelManager::InstanceIfExist() && LevelManager::Instance()->CurrentFlyingCharacter();
    });
}
