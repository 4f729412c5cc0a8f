/*
 * Writes a chosen state of the eggs into the saved statistics and preferences.
 */
#include "autoplay/SavedFamily.h"

#include "progression/stats/GameStatistics.h"

using namespace engine;

namespace autoplay {

void SavedFamily::Store() const {
    const GameStatistics stats;
    const int picked = hatched + pending;
    stats.CurrentEggIndex.Set(picked);
    stats.PendingEggsCount.Set(pending);
    stats.EggPickUpTime.Set(DateTime::Now() - TimeSpan::FromSeconds(secondsIncubated));
    // With 2 hatched and 1 pending, 3 are picked; a new egg leaves the screen's index at 2, one
    // behind.
    stats.PreviousEggIndexInScreen.Set(isEggNew ? picked - 1 : picked);
    stats.IsNeedToFeedFamily.Set(isHungry);
    CustomPlayerPrefs::SetBool("is_finish_popup_showed", isFinishSeen);
}

} // namespace autoplay
