#include "app/classes/Classes.h"

void RegisterGameClasses() {
    RegisterFlightClasses();
    RegisterCoreClasses();
    RegisterLandscapeClasses();
    RegisterLevelClasses();
    RegisterObstaclesClasses();
}
