#include "app/classes/Classes.h"

void RegisterGameClasses() {
    RegisterFlightClasses();
    RegisterCoreClasses();
    RegisterHomeClasses();
    RegisterIngameClasses();
    RegisterLandscapeClasses();
    RegisterLevelClasses();
    RegisterProgressionClasses();
    RegisterPlatformClasses();
    RegisterPopupsClasses();
    RegisterObstaclesClasses();
    RegisterInterfaceClasses();
    RegisterMenuClasses();
}
