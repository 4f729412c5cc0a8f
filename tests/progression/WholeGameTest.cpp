#include "engine/storage/Preferences.h"
#include "support/game/TestGame.h"

#include "autoplay/Bot.h"
#include "autoplay/Diary.h"

#include "core/Converter.h"
#include "core/preferences/CustomPlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "level/LevelManager.h"
#include "progression/bats/BitManager.h"
#include "progression/missions/MissionsManager.h"
#include "progression/rewards/EggManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/stats/Stored.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "screens/ingame/GUITutorialSubScreen.h"
#include "ui/screens/GUIScreenManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using namespace engine;

namespace {

// Every key that the game writes under a name of its own, and whether it holds one of the game's numbers: a count,
// which it stores as a whole number, or an amount, which it stores as a float.
enum Kind { Other, Count, Amount };
const struct {
    const char* key;
    Kind kind;
} SAVED_KEYS[] = {{"active_missions_list", Other},
                  {"all_upgrades_sompleted", Other},
                  {"bonus_reward_date", Other},
                  {"challenges_opened_time", Other},
                  {"coins_count", Amount},
                  {"coins_count_for_tap_penguin", Count},
                  {"coins_price_for_scroll_items_notification", Count},
                  {"completed_daily_gifts_sequences", Count},
                  {"consent_popup_accept", Count},
                  {"consent_popup_deny", Count},
                  {"consent_popup_show", Count},
                  {"count_attempts_before_win", Count},
                  {"count_feets_in_day", Count},
                  {"current_bit_type", Other},
                  {"current_cickcontroller_type", Other},
                  {"current_daily_gift_number", Count},
                  {"current_day_return_count", Count},
                  {"current_egg_index", Count},
                  {"current_generation_level", Count},
                  {"current_ideal_angle_help_value", Amount},
                  {"current_received_credits", Count},
                  {"current_social_upgrade_type", Other},
                  {"daily_tournament_config", Other},
                  {"daily_tournament_distance", Count},
                  {"daily_tournament_distance_last_showing", Count},
                  {"daily_tournament_leaderboard", Other},
                  {"daily_tournament_score_info", Other},
                  {"day_for_current_day_return_count", Count},
                  {"different_bits", Other},
                  {"egg_pick_up_time", Other},
                  {"first_launch_time", Other},
                  {"first_upgrade_bought", Other},
                  {"free_upgrade_claim_match", Count},
                  {"ironsource_show_count", Count},
                  {"is_bonus_reward_claimed_today", Other},
                  {"is_chest_got", Other},
                  {"is_finish_popup_showed", Other},
                  {"is_first_bonus_reward_claimed", Other},
                  {"is_first_hit_tutorial_finished", Other},
                  {"is_game_chest_got", Other},
                  {"is_history_showed", Other},
                  {"is_last_social_activity_ignored", Other},
                  {"is_main_reward_event_sent", Other},
                  {"is_mission_notification_needed", Other},
                  {"is_need_feed_family", Other},
                  {"is_need_send_retention_events", Other},
                  {"is_new_level_showed", Other},
                  {"is_second_hit_tutorial_finished", Other},
                  {"is_social_upgrade_showing", Other},
                  {"is_upgrade_tutorial_finished", Other},
                  {"kick_count", Count},
                  {"last_active_day", Other},
                  {"last_actual_tournament_number", Other},
                  {"last_coins_price_for_notification", Count},
                  {"last_daily_gift_date_key", Other},
                  {"last_free_chest_time", Other},
                  {"last_instagram_show_date_time", Other},
                  {"last_map_gift_index", Count},
                  {"last_map_picked_egg_index", Count},
                  {"last_menu_proposal_type", Other},
                  {"last_offerwall_enter", Other},
                  {"last_offerwall_proposal", Other},
                  {"last_real_utc_date", Other},
                  {"last_skipped_upgrade_type", Other},
                  {"last_social_ugrade_match_number", Count},
                  {"last_video_shown_date", Other},
                  {"matches_count", Count},
                  {"matches_count_after_tutorial", Count},
                  {"max_distance_current_level", Amount},
                  {"mission_main_reward_value", Count},
                  {"missions_generation_last_date", Other},
                  {"next_missions_generation_date", Other},
                  {"offerwall_reward_coins_count", Count},
                  {"pending_eggs_count", Count},
                  {"played_bits_info", Other},
                  {"prev_level_matches_count", Count},
                  {"previous_egg)index_in_screen", Count},
                  {"previous_map_level", Count},
                  {"received_bit_types", Other},
                  {"refused_multiplied_claims_count", Count},
                  {"second_upgrade_bought", Other},
                  {"sessions_count", Count},
                  {"skipped_money_for_offline_reward", Count},
                  {"skipped_offline_multiplier_type", Other},
                  {"social_ugrade_show_match_number", Count},
                  {"terms_of_use_popup_accept", Count},
                  {"terms_of_use_popup_details", Count},
                  {"terms_of_use_popup_show", Count},
                  {"today_allowed_daily_reward", Other},
                  {"today_allowed_revive", Count},
                  {"today_offered_popups", Other},
                  {"total_earned_coins", Amount},
                  {"total_minutes_in_game", Amount},
                  {"total_spend_coins", Amount},
                  {"total_video_show_count", Count},
                  {"were_challenges_opened", Other}};

struct NumberKey {
    std::string key;
    Kind kind;
};

// Every key that holds a number of the game's own.
std::vector<NumberKey> NumberKeys() {
    std::vector<NumberKey> keys;
    for (const auto& saved : SAVED_KEYS)
        if (saved.kind != Other)
            keys.push_back({saved.key, saved.kind});
    for (const MissionType type : EnumValues<MissionType>())
        for (const char* prefix : {"mission_progress_value_", "mission_progress_max_value_", "mission_reward_value_"})
            keys.push_back({prefix + EnumName(type), Amount});
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        keys.push_back({EnumName(type), Count});
        keys.push_back({"free_upgrade_" + EnumName(type), Count});
    }
    for (const BitType type : EnumValues<BitType>())
        keys.push_back({EnumName(type) + "_bit_ads_watched_prefix", Count});
    return keys;
}

// Every key that the game writes.
std::vector<std::string> StoredKeys() {
    std::vector<std::string> keys;
    for (const NumberKey& number : NumberKeys())
        keys.push_back(number.key);
    for (const auto& saved : SAVED_KEYS)
        if (saved.kind == Other)
            keys.emplace_back(saved.key);
    for (const MissionType type : EnumValues<MissionType>())
        keys.push_back("mission_progress_state_" + EnumName(type));
    return keys;
}

TEST(SavedGame, GarbageUnderEveryKeyStillLetsTheGameStart) {
    using Spoil = void (*)(std::string_view);
    const struct {
        Spoil spoil;
        float coins; // after one more
    } cases[] = {
        {[](std::string_view key) { Preferences::SetString(key, "{\"]\xFF"); }, 1},
        {[](std::string_view key) { Preferences::SetString(key, "[99,-1,99]"); }, 1},
        {[](std::string_view key) { Preferences::SetInt(key, -7); }, 1},
        {[](std::string_view key) { Preferences::SetInt(key, 1'000'000'000); }, 16'777'216}, // the most coins kept
        {[](std::string_view key) { Preferences::SetFloat(key, std::numeric_limits<float>::quiet_NaN()); }, 1},
    };
    for (const auto& c : cases) {
        TestGame game({}, {}, [&](TestWorld&) {
            for (const std::string& key : StoredKeys())
                if (!key.ends_with("tutorial_finished") && key != "is_history_showed")
                    c.spoil(key);
        });
        game.RunFor(3);
        StatsManager::CommonStats().AddCoins(1);
        EXPECT_EQ(StatsManager::CommonStats().Coins(), c.coins);
        EXPECT_TRUE(BitManager::Instance()->CurrentBitInfo());
        EXPECT_GT(UpgradeManager::Instance()->KickVelocity(), 0);
    }
}

// What the save holds under the key, read as the kind of number that the game stores there. A count is read and
// compared as a whole number: as a float, a count one past its top near a billion would read as the top.
struct StoredNumber {
    explicit StoredNumber(const NumberKey& number)
        : isCount(number.kind == Count), count(Preferences::GetInt(number.key)),
          amount(Preferences::GetFloat(number.key)) {}

    // Either kind, exactly.
    double Value() const { return isCount ? static_cast<double>(count) : static_cast<double>(amount); }

    bool isCount;
    int count;
    float amount;
};

// As a save edited by hand may hold them, in either kind of number. Two matches later every count that the game wrote
// is one that a player could reach, and those that grew have stopped at the top of their range.
TEST(SavedGame, EveryCountStaysInItsRangeWhateverTheSaveHolds) {
    constexpr double TOP = ANY_COUNT.highest;
    using Spoil = void (*)(std::string_view);
    const struct {
        Spoil spoil;
        double grown; // the counts that two matches add to, or NaN for any that a player could reach
    } cases[] = {
        {[](std::string_view key) { Preferences::SetInt(key, std::numeric_limits<int>::max()); }, TOP},
        {[](std::string_view key) { Preferences::SetFloat(key, std::numeric_limits<float>::infinity()); }, TOP},
        {[](std::string_view key) { Preferences::SetInt(key, std::numeric_limits<int>::min()); }, NAN},
        {[](std::string_view key) { Preferences::SetFloat(key, -3e38f); }, NAN},
    };
    for (const auto& c : cases) {
        std::map<std::string, double> spoilt;
        TestGame game({}, {}, [&](TestWorld&) {
            for (const NumberKey& number : NumberKeys())
                c.spoil(number.key);
            for (const NumberKey& number : NumberKeys())
                spoilt[number.key] = StoredNumber(number).Value();
        });
        autoplay::Bot bot([&] { game.Tick(); }, {}, 1);
        bot.PlayUntil(
            [] { return StatsManager::GameStats().MatchesInCurrentSession == 2 && autoplay::Bot::IsInMenu(); });

        for (const NumberKey& number : NumberKeys()) {
            const StoredNumber stored(number);
            if (stored.Value() == spoilt.at(number.key))
                continue; // as the save held it: read as the nearest in range, but never written
            EXPECT_GE(stored.Value(), -1) << number.key; // none, for the few that may hold none
            if (stored.isCount)
                EXPECT_LE(stored.count, ANY_COUNT.highest) << number.key;
            else
                EXPECT_LE(stored.amount, ANY_AMOUNT.highest) << number.key;
        }
        // The day's feet are written only when they change: a save that holds more than the most keeps what it held.
        for (const std::string key :
             {"sessions_count", "kick_count", "daily_tournament_distance", "count_attempts_before_win",
              "count_feets_in_day", "matches_count_after_tutorial", "matches_count"}) {
            const double count = StoredNumber({key, Count}).Value();
            if (std::isnan(c.grown)) {
                EXPECT_GT(count, 0) << key;
            } else if (key != "count_feets_in_day" || count != spoilt.at(key)) {
                EXPECT_EQ(count, c.grown) << key;
            }
        }
    }
}

TEST(Tutorial, HoldsTheLevelForItsLessonsAndCountsTheFirstMatchOnce) {
    TestGame game({.tutorialsDone = 0, .matches = 0});
    const Ref<LevelManager> level = LevelManager::Instance();
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const auto closeLesson = [&] { game.player.Press(*tutorial->TutorialScreen(), "closeAnimatedTutorialButton"); };
    EXPECT_TRUE(tutorial->IsCustomCameraAim());
    ASSERT_TRUE(game.RunUntil([&] { return level->CurrentLevelState() == LevelState::TutorialFirstAppear; }));

    game.RunFor(12);
    closeLesson();
    game.player.WaitForAim();
    EXPECT_EQ(StatsManager::GameStats().MatchesCount(), 1);
    EXPECT_FALSE(tutorial->IsCustomCameraAim());

    game.player.KickIdeally();
    ASSERT_TRUE(game.RunUntil([&] { return level->IsLevelStopedByTutorial(); }, 60));
    game.RunFor(5);
    EXPECT_FALSE(tutorial->IsAllowedTouches());
    closeLesson();
    game.player.WaitForAim();
    EXPECT_TRUE(tutorial->IsAllowedTouches());
}

TEST(TournamentTotal, CountsARevivedMatchOnce) {
    TestGame game({.level = 20});
    game.player.StartMatch();
    for (int finish = 0; finish < 2; ++finish) {
        game.player.WaitForAim();
        game.player.Kick({.elevation = 30, .force = 0.5f});
        game.player.WaitForStop();
        LevelManager::OnLevelStateChanged.Raise(LevelState::PenguinMoving, LevelState::LevelFinish);
    }
    const int feet = static_cast<int>(Converter::MetersToFoots(LevelManager::Instance()->Distance()));
    EXPECT_GT(feet, 0);
    EXPECT_EQ(StatsManager::GameStats().DailyTournamentDistance(), feet);
}

// The stored count stops at the top of its range, so the bot and its diary tell the matches apart, and time each one,
// by those of this run. Together these last longer than the ten minutes that the bot gives any one match.
TEST(Bot, CountsTheMatchesOfThisRunOnASaveThatHoldsTheMostItCan) {
    constexpr int MATCHES = 16;
    TestGame game({.matches = 999'999'999});
    autoplay::Diary diary;
    autoplay::Bot bot(
        [&] {
            game.Tick();
            diary.Observe();
        },
        {}, 1);
    const double start = Time::RealElapsed();
    bot.PlayUntil(
        [] { return StatsManager::GameStats().MatchesInCurrentSession == MATCHES && autoplay::Bot::IsInMenu(); });
    EXPECT_EQ(diary.Matches().size(), MATCHES);
    EXPECT_GT(Time::RealElapsed() - start, 10 * 60);
}

// An egg has been brought home, and will hatch within a minute: sooner, and the menu would send the player home itself.
void StoreAnEggToHatch(TestWorld&) {
    CustomPlayerPrefs::SetInt("current_egg_index", 1);
    CustomPlayerPrefs::SetInt("pending_eggs_count", 1);
    CustomPlayerPrefs::SetDateTime("egg_pick_up_time", DateTime::Now());
}

// A bot whose game ends in an exception once it has gone on for so long, so that a test cannot hang.
autoplay::Bot BotFor(TestGame& game, float minutes) {
    return {[&game, ticksLeft = RoundToInt(minutes * 60 / World::TICK)]() mutable {
                if (--ticksLeft < 0)
                    throw std::logic_error("never gave up");
                game.Tick();
            },
            {},
            1};
}

// A lesson that holds the menu is no reason to stay away from home, whether its upgrade can be bought or is bought out.
TEST(Bot, HatchesTheEggsPastTheUpgradeLesson) {
    for (const int upgradeLevel : {0, 1'000}) {
        TestGame game({.upgradeLevel = upgradeLevel, .tutorialsDone = 2, .coins = 5000}, {}, StoreAnEggToHatch);
        EXPECT_NO_THROW(BotFor(game, 10).HatchEggs()) << upgradeLevel;
        EXPECT_EQ(EggManager::Instance()->HatchedEggsCount(), 1) << upgradeLevel;
        EXPECT_TRUE(TutorialManager::Instance()->IsUpgradeTutorialFinished()) << upgradeLevel;
    }
}

// A menu that never lets the player go home, with an egg waiting there, is a stall: the bot gives up with an error.
TEST(Bot, EndsWithAStallWhenItCannotGoHomeToHatchAnEgg) {
    TestGame game({}, {}, StoreAnEggToHatch);
    game.player.WaitForMenu();
    GUIScreenManager::Instance()
        ->ScreenByType(GUIScreenType::Menu)
        ->GetTransform()
        ->Find("Top/Left/Places/HomeButton")
        ->Owner()
        ->SetActive(false);
    EXPECT_THAT([&] { BotFor(game, 10).HatchEggs(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Stalled at screen Menu")));
}

} // namespace
