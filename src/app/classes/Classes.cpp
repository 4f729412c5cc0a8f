#include "app/classes/Classes.h"

void RegisterGameClasses() {
    RegisterFlightClasses();
    RegisterLandscapeClasses();
    RegisterLevelClasses();
    RegisterObstaclesClasses();
}
