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
    RegisterObstaclesClasses();
    RegisterInterfaceClasses();
    RegisterMenuClasses();
}
