#include "app/classes/Classes.h"

void RegisterGameClasses() {
    RegisterFlightClasses();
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
