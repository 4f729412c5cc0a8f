/*
 * Fixes the exact texts for event names, parameter names and parameter values, so that code refers
 * to a constant and a misspelling fails to compile. Event names come first, then Param and Params
 * for what goes with an event, then UA with its whole names, prefixes and milestone lists. Reports
 * know an event by its text: changing a text splits its history, while renaming a constant changes
 * nothing that is sent. The text constants are plain character pointers, so compare them by
 * content, not with ==.
 */
#pragma once

#include <array>

// The names of the game's events.
namespace AnalyticsKeys {

// Advertising and the offer wall.
constexpr auto VIDEO_TIME = "video_time";
constexpr auto VIDEO_CLICK = "video_click";
constexpr auto VIDEO_SKIP = "video_skip";
constexpr auto OFFERWALL_POPUP_SHOW = "offerwall_popup_show";
constexpr auto OFFERWALL_POPUP_SKIP = "offerwall_popup_skip";
constexpr auto OFFERWALL_POPUP_CLICK = "offerwall_popup_click";
constexpr auto OFFERWALL_BUTTON_CLICK = "offerwall_button_click";
constexpr auto OFFERWALL_ENTER = "offerwall_enter";
constexpr auto OFFERWALL_GET_REWARD = "offerwall_get_reward";

// Play, tutorials and launches.
constexpr auto SESSION_START_INTERNET = "session_start_internet";
constexpr auto SESSION_START_NOINTERNET = "session_start_nointernet";
constexpr auto MATCH_START = "match_start";
constexpr auto MATCH_WIN = "match_win";
constexpr auto MATCH_LOSE = "match_lose";
// The constant and its text differ; look for matches_level_completed in reports.
constexpr auto COUNT_ATTEMPTS_FOR_COMPLETE_LEVEL = "matches_level_completed";
constexpr auto COLLIISON_FIRST_KICK = "collision_first_kick";
constexpr auto TUTORIAL_1_START = "tutorial_1_start";
constexpr auto TUTORIAL_1_FINISH = "tutorial_1_finish";
constexpr auto TUTORIAL_2_START = "tutorial_2_start";
constexpr auto TUTORIAL_2_FINISH = "tutorial_2_finish";
constexpr auto TIME_BEFORE_ROLL_UP = "time_before_roll_up";

// Progression and screens.
constexpr auto BUY_UPGRADE = "buy_upgrade";
// An event of its own, not BUY_UPGRADE with a number: the 2 is part of the name.
constexpr auto BUY_SECOND_UPGRADE = "buy_upgrade_2";
constexpr auto SPEND_INGAME_CURRENCY = "spend_ingame_currency";
constexpr auto UPGRADE_CONTENT = "upgrade_content";
constexpr auto UNLOCK_CONTENT = "unlock_content";
constexpr auto BAT_POPUP_ENTER = "bats_menu_enter";
constexpr auto BAT_SELECTED = "bats_choose";
constexpr auto MAP_ENTER = "map_enter";
constexpr auto ENTER_HOME_FROM_MENU = "home_menu_enter";
constexpr auto CATCH_AND_OPEN_CHEST = "catch_chest";
constexpr auto EGG_UNBOXING = "egg_unboxing";
constexpr auto DAILY_GIFT_CLAIMED = "daily_gift_claimed";
constexpr auto MISSION_COMPLETED = "mission_completed";
constexpr auto MISSION_CLAIMED = "mission_claimed";
// The main prize has its own completed and claimed events, beside the two for missions.
constexpr auto MAIN_MISSIONS_REWARD_COMPLETED = "mission_mainprize_completed";
constexpr auto MAIN_MISSIONS_REWARD_CLAIMED = "mission_mainprize_claimed";
constexpr auto SOUNDS_OFF = "sound_off";
constexpr auto MUSIC_OFF = "music_off";
// Sent as taptick_off, so a search of the reports for vibration finds nothing.
constexpr auto VIBRATION_OFF = "taptick_off";
constexpr auto INSTAGRAM_SHOW = "instagram_show";
constexpr auto INSTAGRAM_COMPLETED = "instagram_completed";
constexpr auto INSTAGRAM_SKIP = "instagram_skip";

namespace Param {
// Param and Params are separate namespaces, and these two names are found only in this one.
constexpr auto UPGRADE_TYPE = "upgrade_type";
constexpr auto MATCHES_TYPE = "match_type";
} // namespace Param

namespace Params {

constexpr auto GIFT_NUMBER = "gift_number";
// Without a trailing underscore this is a whole name; UA::MATCHES_COUNT_PREFIX has the underscore
// and needs a number after it.
constexpr auto MATCHES_COUNT = "matches_count";
constexpr auto MINUTES_IN_GAME = "minutes_in_game";
constexpr auto UPGRADE_COUNTS = "upgrade_counts";
constexpr auto CONTENT_TYPE = "content_type";
constexpr auto CONTENT_CLASS = "content_class";
constexpr auto UNLOCK_TYPE = "unlock_type";
constexpr auto CURRENCY_AMOUNT = "currency_amount";
constexpr auto CURRENCY_TYPE = "currency_type";
constexpr auto LEVEL_NUMBER = "level_nm";
constexpr auto VALUE = "value";
constexpr auto CATCH = "catch";
constexpr auto PLACEMENT = "placement";
constexpr auto KICK_COUNT = "kick_count";

namespace CurrencyType {
// A value to go with CURRENCY_TYPE, not a key.
constexpr auto COINS = "coins";
}

namespace UnlockTypes {
constexpr auto FOR_COINS = "for_coins";
}

namespace ContentClass {
constexpr auto BIT = "bit";
constexpr auto UPGRADE = "upgrade";
} // namespace ContentClass

} // namespace Params

// User acquisition. A prefix is followed by a count, when that is one of its milestones.
namespace UA {

constexpr auto VIDEO_REQUEST = "video_request";
constexpr auto VIDEO_SHOW = "video_show";
// Names that are easily confused: this one and IRONSOURCE_VIDEO_SHOW are whole, while
// IRONSOURCE_SHOW_PREFIX is not complete without its number.
constexpr auto IRONSOURCE_SHOW = "af_ironsource_show";
constexpr auto IRONSOURCE_VIDEO_SHOW = "ironsource_video_show";
constexpr auto IRONSOURCE_SHOW_PREFIX = "ironsource_show_";
constexpr auto SESSIONS_COUNT_PREFIX = "sessions_count_";
constexpr auto MATCHES_COUNT_PREFIX = "matches_count_";
constexpr auto RETENTION_COUNT_PREFIX = "retention_";
constexpr auto RETURN_PREFIX = "return_";
constexpr auto TAPJOY_OFFERWALL_REWARD = "af_tapjoy_offerwall_reward";

// A count of 30 is listed and gives ironsource_show_30; 31 is not, and has no milestone name. The
// length is deduced from the list, so a number can be added with no other edit here.
inline constexpr std::array IRONSOURCE_SHOW_EVENT_NUMBERS{10, 20, 30, 70, 110};
// The gaps widen: after matches_count_7 the next name is matches_count_15.
inline constexpr std::array MATCHES_COUNT_EVENT_NUMBERS{1, 3, 7, 15, 30, 60, 80, 100};
inline constexpr std::array SESSIONS_COUNT_EVENT_NUMBERS{3, 10, 15, 20, 30};
// Days, not times; with the prefix they give retention_2 and retention_3.
inline constexpr std::array RETENTION_DAYS_EVENT_NUMBERS{2, 3};
// A name built from RETURN_PREFIX does not say whether its number is from this list of days or
// from the counts below. The numbers 1 and 5 keep them apart, so do not let the lists share one.
inline constexpr std::array RETURN_DAYS_EVENT_NUMBERS{1};
inline constexpr std::array RETURN_COUNT_EVENT_NUMBERS{5};

} // namespace UA
} // namespace AnalyticsKeys
