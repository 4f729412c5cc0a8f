/*
 * Writes the preferences of a returning player in one pass, with the introductions marked as seen
 * and the daily dates set to the present moment.
 */
#include "autoplay/SavedGame.h"

#include "core/preferences/CustomPlayerPrefs.h"
#include "platform/services/LeaderboardInfo.h"
#include "progression/upgrades/UpgradeType.h"

using namespace engine;

namespace autoplay {

void SavedGame::Store() const {
    namespace Prefs = CustomPlayerPrefs;
    for (const char* key : {"was_privacy_popups_shown", "is_history_showed", "is_first_bonus_reward_claimed"})
        Prefs::SetBool(key, true);
    for (const char* key : {"bonus_reward_date", "last_daily_gift_date_key", "last_active_day"})
        Prefs::SetDateTime(key, DateTime::Now());
    // The lessons form a ladder: a count of 2 marks both hit tutorials as finished and leaves the
    // upgrade tutorial open.
    Prefs::SetBool("is_first_hit_tutorial_finished", tutorialsDone >= 1);
    Prefs::SetBool("is_second_hit_tutorial_finished", tutorialsDone >= 2);
    Prefs::SetBool("is_upgrade_tutorial_finished", tutorialsDone >= 3);

    Prefs::SetInt("current_generation_level", level);
    Prefs::SetInt("previous_map_level", level);
    Prefs::SetBool("is_new_level_showed", !isLevelNew);
    Prefs::SetInt("matches_count", matches);
    Prefs::SetInt("today_allowed_revive", freeRevives);
    Prefs::SetFloat("coins_count", coins);
    for (const UpgradeType type : {UpgradeType::BeatForce, UpgradeType::MaxVelocity})
        Prefs::SetInt(EnumName(type), upgradeLevel);
    // An empty nickname writes nothing, and whatever is stored under the key stays.
    if (!nickname.empty())
        Prefs::SetObjectValue("value_object", LeaderboardInfo{.nickname = nickname});
}

} // namespace autoplay
