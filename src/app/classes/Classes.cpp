#include "app/classes/Classes.h"

void RegisterGameClasses() {
    RegisterFlightClasses();
    RegisterCoreClasses();
    RegisterHomeClasses();
    RegisterLandscapeClasses();
    RegisterLevelClasses();
    RegisterProgressionClasses();
    RegisterPlatformClasses();
    RegisterObstaclesClasses();
    RegisterInterfaceClasses();
    RegisterMenuClasses();
}
