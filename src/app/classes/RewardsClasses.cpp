#include "app/classes/Classes.h"
#include "engine/data/Fields.h"
#include "screens/rewards/GUIMapPopup.h"
#include "screens/rewards/GUIPinata.h"
#include "screens/rewards/GUIPinataPopup.h"

void RegisterRewardsClasses() {
    engine::RegisterClasses<GUIMapPopup, GUIPinataPopup, GUIPinata>();
}
