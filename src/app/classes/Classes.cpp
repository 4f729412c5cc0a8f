#include "app/classes/Classes.h"

void RegisterGameClasses() {
    RegisterLandscapeClasses();
    RegisterLevelClasses();
}
