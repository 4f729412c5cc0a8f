#include "app/classes/Classes.h"
#include "engine/data/Fields.h"
#include "screens/home/GUIEgg.h"
#include "screens/home/GUIReward.h"

void RegisterHomeClasses() {
    engine::RegisterClasses<GUIEgg, GUIReward>();
}
