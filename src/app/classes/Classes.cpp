/*
 * Gathers the registrations of the game's folders into one call, which the Game constructor makes
 * before Launch loads the first scene.
 */
#include "app/classes/Classes.h"

// A folder's function that is declared in Classes.h but left out of this list still compiles, so
// the build gives no sign that its classes were not registered from here.
void RegisterGameClasses() {
    RegisterFlightClasses();
    RegisterBatCardsClasses();
    RegisterTournamentClasses();
    RegisterCoreClasses();
    RegisterHomeClasses();
    RegisterIngameClasses();
    RegisterLandscapeClasses();
    RegisterLevelClasses();
    RegisterRewardsClasses();
    RegisterProgressionClasses();
    RegisterPlatformClasses();
    RegisterPopupsClasses();
    RegisterObstaclesClasses();
    RegisterInterfaceClasses();
    RegisterMenuClasses();
}
