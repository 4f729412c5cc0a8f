/*
 * Runs the coins, upgrades, missions, roulette, bats and combo reward against values that a player
 * or a stored save can produce. Each test builds its own ProgressionWorld before it asks for a
 * manager, some with YAML overrides that replace a manager's content. It then writes preferences,
 * raises game events or calls the managers, and reads the outcome from their getters, the stored
 * preferences, the counted analytics events or the recorded Java calls. The managers share the
 * statistics, so coins added through StatsManager decide what UpgradeManager and BitManager allow.
 * The last test goes the other way and feeds faulty content to the checks.
 */
#include "ProgressionWorld.h"

#include "core/preferences/CustomPlayerPrefs.h"
#include "engine/host/Analytics.h"
#include "level/LevelManager.h"
#include "progression/bats/BitManager.h"
#include "progression/missions/MissionsManager.h"
#include "progression/rewards/ComboRewardControl.h"
#include "progression/rewards/RouletteManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "screens/menu/GUIUpgradeControl.h"
#include "standins/StandIns.h"
#include "standins/java/JavaHalf.h"
#include "support/game/Bridge.h"
#include "ui/sprites/spxSprite.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// BeatForce and MaxVelocity together drive the kick velocity, from 1000 with neither upgraded up
// to 3000, and the obstacles' x multiplier, up to 2. MoneyMultiplayer is not bought: it takes its
// level from BeatForce and its price from the two-entry table. The expected numbers in the tests
// that use this content depend on these values, so change them together.
const Overrides PLAIN_UPGRADES{{"UpgradeManager", R"(
UpgradeManager:
  upgradeInfos: all
  menuUpgradesOrder: [BeatForce, MaxVelocity]
  dependentVelocityMultiplierUpgrades: [BeatForce, MaxVelocity]
  minKickVelocity: 1000
  maxKickVelocity: 3000
  xVelocityMultiplier: 2
/Templates:
  active: false
  /Force: {UpgradeInfo: {type: BeatForce}}
  /Speed: {UpgradeInfo: {type: MaxVelocity}}
  /Money: {UpgradeAutomaticInfo: {type: MoneyMultiplayer, isUseCurveForPrice: false, prices: [5, 6], dependentUpgradesTypes: BeatForce}}
)"}};

// Looks the manager up on each call, so the result belongs to the world that is alive at that
// moment. Call it only after a ProgressionWorld has been built.
Ref<UpgradeInfo> Upgrade(UpgradeType type) {
    return UpgradeManager::Instance()->GetUpgradeInfo(type);
}

TEST(Coins, OneCoinCountsEvenAmongMillions) {
    ProgressionWorld world;
    std::vector<std::pair<float, bool>> changes;
    CommonStatistics::OnCoinsChanged.Add([&](float coins, bool isAdded) { changes.emplace_back(coins, isAdded); });
    CommonStatistics& stats = StatsManager::CommonStats();
    // The 1 after five million shows that the sum is not rounded: it becomes 5,000,001 exactly.
    // Neither 0 nor -3 raises a change, and just one of the two is logged as an error.
    for (const float amount : {5'000'000.f, 1.f, 0.f, -3.f})
        stats.AddCoins(amount);
    stats.DecreaseCoins(2);

    EXPECT_EQ(changes, (decltype(changes){{5'000'000, true}, {5'000'001, true}, {4'999'999, false}}));
    // Spending leaves the earned total alone: the balance is 4,999,999 after the 2 are taken,
    // while the total still shows what came in.
    EXPECT_EQ(stats.TotalEarnedCoins(), 5'000'001);
    EXPECT_EQ(stats.TotalSpendCoins(), 2);
    EXPECT_EQ(world.log.Count("Added coins must have positive value!"), 1);
}

// As a save edited by hand, or written by a later version, may hold them. From there on the game counts as ever.
TEST(Coins, AndTheLevelAreReadAsTheNearestThatTheGameCanReach) {
    // This is 2 to the 24th. A float has no value for 16,777,217, so from here on adding a single
    // coin would change nothing.
    constexpr float MANY = 16'777'216; // up to which every whole number of coins is kept
    constexpr int FAR = 999'999;
    // Each row pairs a stored value with the one that must be read. Values too high come down to
    // MANY or FAR, negative ones rise to 0, and NaN reads as 0. Values in range stay untouched,
    // fractions included, as 1234.5 shows.
    const struct {
        float storedCoins;
        float coins;
        int storedLevel;
        int level;
        bool isOtherKind = false; // the coins stored as an int, the level as a float
    } cases[] = {{3e38f, MANY, std::numeric_limits<int>::max(), FAR},
                 {-1e9f, 0, std::numeric_limits<int>::min(), 0},
                 {std::numeric_limits<float>::infinity(), MANY, -1, 0},
                 {NAN, 0, 0, 0},
                 {MANY, MANY, FAR, FAR},
                 {1234.5f, 1234.5f, 45, 45},
                 {1234, 1234, 45, 45, true},
                 {3e9f, MANY, std::numeric_limits<int>::max(), FAR, true}};
    for (const auto& c : cases) {
        ProgressionWorld world;
        if (c.isOtherKind) {
            // 3e9 is more than an int can hold, and a plain cast of it would be undefined
            // behaviour. The row expects MANY, so the conversion must stay large and positive, not
            // wrap to a negative number that would read as 0.
            CustomPlayerPrefs::SetInt("coins_count", TruncateToInt(c.storedCoins));
            // The largest int has no exact float and becomes 2,147,483,648, one more than an int
            // can hold. Reading it back as a level therefore has to limit the value before it
            // converts it.
            CustomPlayerPrefs::SetFloat("current_generation_level", static_cast<float>(c.storedLevel));
        } else {
            CustomPlayerPrefs::SetFloat("coins_count", c.storedCoins);
            CustomPlayerPrefs::SetInt("current_generation_level", c.storedLevel);
        }
        world.ComeBackAfter(0);
        CommonStatistics& common = StatsManager::CommonStats();
        GameStatistics& game = StatsManager::GameStats();
        EXPECT_EQ(common.Coins(), c.coins) << c.storedCoins;
        EXPECT_EQ(game.CurrentGenerationLevel(), c.level) << c.storedLevel;

        // Shows that the balance still moves in single coins at the top, from 16,777,216 to
        // 16,777,215, and that spending from an empty balance leaves 0 instead of a debt.
        common.DecreaseCoins(1);
        EXPECT_EQ(common.Coins(), std::max(c.coins - 1, 0.0f)) << c.storedCoins;
        // The setter has the same upper bound as the read: 999,999 plus one stays 999,999, while
        // 45 becomes 46.
        game.SetCurrentGenerationLevel(game.CurrentGenerationLevel() + 1);
        EXPECT_EQ(game.CurrentGenerationLevel(), std::min(c.level + 1, FAR)) << c.storedLevel;
    }
}

TEST(Missions, StayOnWhateverNumberOfMatchesASaveHolds) {
    const struct {
        int stored;
        int afterOneMore;
        bool isStarted; // the missions begin after a few matches
    } cases[] = {{std::numeric_limits<int>::max(), 999'999'999, true},
                 {std::numeric_limits<int>::min(), 1, false},
                 {12, 13, true}};
    for (const auto& c : cases) {
        ProgressionWorld world;
        // The lowest int reads as 0, so one more match makes 1, too few for the missions to begin.
        // With 12 stored the count becomes 13, which is enough.
        CustomPlayerPrefs::SetInt("matches_count", c.stored);
        world.ComeBackAfter(0);
        GameStatistics& game = StatsManager::GameStats();
        // The sum is formed here, before the setter can limit it. It is the limit on reading that
        // keeps the largest int from overflowing: 999,999,999 plus one fits an int, and the setter
        // brings it back down.
        game.SetMatchesCount(game.MatchesCount() + 1);
        EXPECT_EQ(game.MatchesCount(), c.afterOneMore) << c.stored;
        EXPECT_EQ(MissionsManager::Instance()->IsMissionsStarted(), c.isStarted) << c.stored;
    }
}

// Whatever number of feet flown today a save holds, the missions hear the day's feet after a match as they are stored,
// also where the match carries them past the most that is stored. The goal is more than that, so that the mission's
// progress shows what it heard.
TEST(Missions, HearTheDaysFeetAsTheyAreStored) {
    constexpr int MATCH = 2500; // feet
    // In the first row 999,998,999 plus 2,500 would be 1,000,001,499, which is stored as
    // 999,999,999. The excess of 1,500 feet is wide on purpose of the comparison below: floats of
    // this size lie 64 apart, and EXPECT_FLOAT_EQ forgives four such steps, 256 feet.
    const struct {
        int stored;
        int afterAMatch;
    } cases[] = {{999'999'999 - 1000, 999'999'999}, {std::numeric_limits<int>::min(), MATCH}, {12, 12 + MATCH}};
    for (const auto& c : cases) {
        ProgressionWorld world(Overrides{{"MissionsManager", R"(
MissionsManager: {allMissions: all, missionGenerator: .}
MissionGenerator: {missionWeightSettingsList: [[Easy, 1, 2.5]]}
MissionQuantitative: {missionType: FlyFeenInDay, missionDifficultyType: Easy, neededValueType: FixedValue,
                      neededFixedValue: 2000000000}
)"}});
        CustomPlayerPrefs::SetInt("count_feets_in_day", c.stored);
        GameStatistics& game = StatsManager::GameStats();
        game.SetDistanceInDay(game.DistanceInDay() + MATCH);
        EXPECT_EQ(game.DistanceInDay(), c.afterAMatch) << c.stored;
        const Ref<MissionBase> mission = MissionsManager::Instance()->GetActiveMission(MissionType::FlyFeenInDay);
        // Stops the test if no such mission is active, since the next line goes through the
        // reference.
        ASSERT_TRUE(mission);
        // Progress is a share of the goal, so multiplying by the goal of 2,000,000,000 gives back
        // the feet that the mission was told.
        EXPECT_FLOAT_EQ(mission->Progress() * mission->NeededValue(), static_cast<float>(c.afterAMatch)) << c.stored;
    }
}

TEST(Analytics, ReportsTheCountOfSessionsThatIsStored) {
    const struct {
        int stored;
        const char* reported; // after one more
    } cases[] = {{std::numeric_limits<int>::max(), "999999999"}, {std::numeric_limits<int>::min(), "1"}, {2, "3"}};
    for (const auto& c : cases) {
        ProgressionWorld world;
        CustomPlayerPrefs::SetInt("sessions_count", c.stored);
        // Coming back after no time does not count as a session by itself: with 2 stored, the one
        // explicit increment below must give 3.
        world.ComeBackAfter(0);
        // The result is dropped on purpose: it empties the record, so that the property found
        // below was sent by SetSessionsCount and not while the world started or came back.
        TakeJavaCalls();
        GameStatistics& game = StatsManager::GameStats();
        game.SetSessionsCount(game.SessionsCount() + 1);
        EXPECT_EQ(std::to_string(game.SessionsCount()), c.reported);
        EXPECT_THAT(TakeJavaCalls("SetUserProperty"),
                    testing::Contains(std::string("NxFirebaseSetUserProperty(sessions_count, ") + c.reported + ")"));
    }
}

TEST(Analytics, ADebugBuildSendsPropertiesButNoEvents) {
    for (const bool isDebugBuild : {false, true}) {
        WorldSettings settings;
        // The setting has to be in place before the world is built, because the session start is
        // reported without any further call from the test.
        settings.isDebugBuild = isDebugBuild;
        ProgressionWorld world({}, settings);
        StatsManager::GameStats().SetMatchesCount(7);
        EXPECT_EQ(world.CountEvents("session_start_internet"), isDebugBuild ? 0 : 1);
        EXPECT_EQ(world.CountEvents("matches_count_7"), 0) << "a milestone is for the attribution service alone";
        EXPECT_FALSE(standins::Java().Calls("SetUserProperty").empty());
    }
}

TEST(Upgrades, LevelsSetPricesAndSpeeds) {
    ProgressionWorld world(PLAIN_UPGRADES);
    const Ref<UpgradeManager> upgrades = UpgradeManager::Instance();
    EXPECT_EQ(Upgrade(UpgradeType::BeatForce)->CurrentPrice(), 100);
    EXPECT_EQ(upgrades->KickVelocity(), 1000);

    // SetLevel jumps straight to a level and reports nothing. UpgradeLevel, called 30 times below,
    // is what accounts for the 30 upgrade_content events.
    Upgrade(UpgradeType::MaxVelocity)->SetLevel(50);
    for (int level = 0; level < 30; ++level)
        Upgrade(UpgradeType::BeatForce)->UpgradeLevel();
    EXPECT_EQ(Upgrade(UpgradeType::MaxVelocity)->CurrentPrice(), 5050);
    // Levels 50 and 30 average 40, and both results lie 0.4 of the way along their range: 1000 +
    // 0.4 * 2000 = 1800 for the kick, and 1 + 0.4 * (2 - 1) = 1.4 for the obstacles.
    EXPECT_NEAR(upgrades->KickVelocity(), 1800, 0.1);
    EXPECT_NEAR(upgrades->ObstaclesVeloctyMultiplier().x, 1.4, 1e-4);
    EXPECT_EQ(world.CountEvents("upgrade_content"), 30);

    // BeatForce has gained 30 levels, but the table has two prices, so the level stops at 2 and
    // the price stays at the last entry, 6.
    EXPECT_EQ(Upgrade(UpgradeType::MoneyMultiplayer)->Level(), 2) << "it follows, up to the length of its table";
    EXPECT_EQ(Upgrade(UpgradeType::MoneyMultiplayer)->CurrentPrice(), 6);
}

TEST(Upgrades, ThePlayerIsUrgedToBuyOnlyWithCoinsToSpare) {
    ProgressionWorld world(PLAIN_UPGRADES);
    UpgradeType type{};
    // BeatForce costs 100 at the start, and exactly 100 coins are not enough for the hint: the
    // balance must exceed the price, as it does at 101. The call hands back the suggested upgrade
    // through type, which is looked at only after it has returned true.
    StatsManager::CommonStats().AddCoins(100);
    EXPECT_FALSE(UpgradeManager::Instance()->CanBuyVelocityUpgrade(type));
    StatsManager::CommonStats().AddCoins(1);
    EXPECT_TRUE(UpgradeManager::Instance()->CanBuyVelocityUpgrade(type));
    EXPECT_EQ(type, UpgradeType::BeatForce);
}

TEST(Upgrades, PurchasesWidenTheIdealAngleAndMatchesNarrowIt) {
    ProgressionWorld world;
    // A purchase adds about 0.83 degrees, so three of them add 2.5, until the angle stops at 10.
    // The fourth value repeats to show that it goes no further.
    for (const float expected : {8.33f, 9.17f, 10.f, 10.f}) {
        GUIUpgradeControl::OnUpgradeBought.Raise(UpgradeType::BeatForce);
        EXPECT_NEAR(UpgradeManager::Instance()->CurrentIdealAngleHelper(), expected, 0.01);
    }
    // The start of a match takes away 2.5 degrees, as much as three purchases give, and the angle
    // stops at 5.
    for (const float expected : {7.5f, 5.f, 5.f}) {
        LevelManager::OnLevelStateChanged.Raise(LevelState::MainMenu, LevelState::StartPlaying);
        EXPECT_NEAR(UpgradeManager::Instance()->CurrentIdealAngleHelper(), expected, 0.01);
    }
}

// The scene sets the bounds, from 5 to 10 degrees. What is set is stored as it reads back.
TEST(Upgrades, TheIdealAngleStaysWithinItsBoundsWhateverASaveHolds) {
    constexpr std::string_view KEY = "current_ideal_angle_help_value";
    const struct {
        float stored;
        float degrees;
    } cases[] = {{3e38f, 10}, {std::numeric_limits<float>::infinity(), 10}, {-7, 5}, {NAN, 5}, {7.5f, 7.5f}};
    for (const auto& c : cases) {
        ProgressionWorld world;
        CustomPlayerPrefs::SetFloat(KEY, c.stored);
        world.ComeBackAfter(0);
        const Ref<UpgradeManager> upgrades = UpgradeManager::Instance();
        EXPECT_EQ(upgrades->CurrentIdealAngleHelper(), c.degrees) << c.stored;

        // The first check covers reading a bad value, this one writing it. The setter must limit
        // the value before it stores it, or the preference would hold something that reads back
        // differently.
        upgrades->SetCurrentIdealAngleHelper(c.stored);
        // The fallback of -1 lies outside the bounds, so a value that was never stored cannot pass
        // for a correct one.
        EXPECT_EQ(CustomPlayerPrefs::GetFloat(KEY, -1), c.degrees) << "set " << c.stored;
        EXPECT_EQ(upgrades->CurrentIdealAngleHelper(), c.degrees) << "set " << c.stored;
    }
}

TEST(Roulette, DropsTheUpgradePrizeOnceAllUpgradesAreComplete) {
    // With weights of a million to one the draw falls on Upgrade for as long as that prize takes
    // part, so a single draw tells whether it does. The chance of a stray result is about one in a
    // million.
    Overrides overrides = PLAIN_UPGRADES;
    overrides["RouletteManager"] = R"(RouletteManager: {commonRewards: [
        {type: Upgrade, startWeight: 1e6, finishWeight: 1e6},
        {type: CoinsSmall, startWeight: 1, finishWeight: 1, startRewardMultiplier: 1.5, finishRewardMultiplier: 9}]})";
    ProgressionWorld world(overrides);
    const Ref<RouletteManager> roulette = RouletteManager::Instance();
    EXPECT_EQ(roulette->GenerateCommonReward().type, RouletteRewardType::Upgrade);
    // One and a half times BeatForce's first price of 100 is 150, and the prize comes out as a
    // whole hundred, 200.
    EXPECT_EQ(roulette->CoinsRewardByType(RouletteRewardType::CoinsSmall), 200);

    // The flag alone takes the prize out of the draw, whatever its weight. No upgrade has been
    // raised at this point.
    UpgradeManager::Instance()->SetIsAllUpgradesCompleted(true);
    EXPECT_EQ(roulette->GenerateCommonReward().type, RouletteRewardType::CoinsSmall);

    // Has to come before the reward is opened, because the prize follows the upgrade prices of the
    // moment: 1.5 * 5050 = 7575, paid as 7600. The Emoji opened after it adds no coins.
    Upgrade(UpgradeType::MaxVelocity)->MaxUpgrade();
    roulette->OpenReward(RouletteRewardType::CoinsSmall);
    roulette->OpenReward(RouletteRewardType::Emoji);
    EXPECT_EQ(world.Coins(), 7600) << "the run's multiplier of 1.5, times the new average of 5050";
}

TEST(Bats, AreBoughtOnceAtExactlyTheirPriceAndThenBoost) {
    ProgressionWorld world(Overrides{{"BitManager", R"(
BitManager: {defaultBitType: Flamingo, bitInfos: all, bitNotificationControllerInstance: .}
BitNotificationController: {}
/A: {BitInfo: {type: Flamingo, unlockType: Default}}
/B: {BitInfo: {type: Seal, unlockType: Coins, priceCoins: 500, boosterInfos: [[Sliding, 25], [Sliding, 10]]}}
)"}});
    const Ref<BitNotificationController> badge = BitManager::Instance()->BitNotificationControllerInstance();
    int purchases = 0;
    // Asks for the manager at each call and counts only through the callback, so purchases tells
    // how often a purchase went through, not how often it was tried.
    const auto buy = [&] { BitManager::Instance()->BoughtBitWithCoins(BitType::Seal, [&] { ++purchases; }); };

    // Half a coin short, so the first attempt must neither take coins nor call back. Both 499.5
    // and 0.5 are exact as floats, so the balance then meets the price of 500 exactly.
    StatsManager::CommonStats().AddCoins(499.5f);
    buy();
    EXPECT_FALSE(badge->IsNeedShowBitNotification());
    StatsManager::CommonStats().AddCoins(0.5f);
    EXPECT_TRUE(badge->IsNeedShowBitNotification());
    EXPECT_EQ(badge->CoinsPriceForBitsScrollItemsNotification(), 500);
    // Once the notification is saved as seen the badge goes out, although the bat is still
    // unbought and affordable.
    badge->SaveLastNotificationInfo();
    EXPECT_FALSE(badge->IsNeedShowBitNotification());

    buy();
    // The 500 coins went on the first purchase, so the balance is now 600, enough to pay again.
    // That it stays at 600 shows that a bat already owned is not charged twice.
    StatsManager::CommonStats().AddCoins(600);
    buy();
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(world.Coins(), 600);
    EXPECT_EQ(world.CountEvents("unlock_content"), 1);

    // Owning the bat is not enough: its booster counts only once the bat is the current one. Of
    // its two Sliding entries the first applies, 25 percent, giving 1.25 and not a sum of both.
    EXPECT_EQ(BitManager::Instance()->GetBoosterMultiplier(BitBoosterType::Sliding), 1);
    BitManager::Instance()->SetCurrentBitType(BitType::Seal);
    world.ComeBackAfter(0);
    EXPECT_TRUE(BitManager::Instance()->IsBitAvailable(BitType::Flamingo));
    EXPECT_EQ(BitManager::Instance()->GetBoosterMultiplier(BitBoosterType::Sliding), 1.25f);
}

TEST(Missions, ExactlyAsManyReportsAsTheGoalReachIt) {
    ProgressionWorld world;
    // None of these goals is a power of two, so one divided by the goal has no exact binary form.
    // Progress summed from such shares could end just below or above the whole, and the mission
    // would finish a report late or early.
    for (const int goal : {5, 12, 25, 40, 100, 2999}) {
        const std::string goalText = std::to_string(goal);
        const auto mission = world.Spawn<MissionQuantitative>(
            "MissionQuantitative: {missionType: None, neededValueType: FixedValue, neededFixedValue: " + goalText +
            "}");
        mission->MarkActive();
        for (int reports = 1; reports <= goal; ++reports) {
            // Checked before each report, so reaching the goal too soon fails as well as too late.
            // The assertions end the test at the first wrong step instead of repeating the failure
            // up to 2999 times.
            ASSERT_FALSE(mission->IsReached());
            mission->AddRawProgress(1);
            ASSERT_EQ(mission->CurrentProgressText(), std::to_string(reports) + "/" + goalText);
        }
        EXPECT_TRUE(mission->IsReached()) << goal;
    }
}

TEST(Missions, AOneMatchMissionStartsOverButShowsItsBest) {
    ProgressionWorld world(Overrides{{"MissionsManager", R"(
MissionsManager: {allMissions: all, missionGenerator: .}
MissionGenerator: {missionWeightSettingsList: [[Easy, 1, 2.5]]}
MissionQuantitative: {missionType: HitSnakes, missionDifficultyType: Easy, neededValue: 3, isOneMatchMission: true,
                      missionDescriptionKey: "Hit %tag_number% snakes"}
)"}});
    const Ref<MissionBase> mission = MissionsManager::Instance()->GetActiveMission(MissionType::HitSnakes);
    // Two hits in one match and one in the next would make 3 and complete the mission if they were
    // added up. The new match starts from zero, and the text keeps the better result, 2/3.
    for (const float hits : {2.f, 1.f}) {
        LevelManager::OnGameStart.Raise();
        MissionsManager::Instance()->AddMissionProgress(MissionType::HitSnakes, hits);
    }
    EXPECT_EQ(mission->CurrentProgressText(), "2/3");
    EXPECT_EQ(mission->MissionDescription(), "Hit 3 snakes");
    EXPECT_EQ(mission->RewardValue(), 300);
}

TEST(ComboReward, PaysAtOnceAndShowsTheCount) {
    ProgressionWorld world;
    const auto combo = Instantiate(Resources::Load<ComboRewardControl>("templates/ui/overlay/ComboReward"));
    // Only the exact counts 5 and 50 of these have a sprite of their own, their neighbours 6 and
    // 49 share another. The four amounts add up to 110, and no time passes in the world before
    // that sum is checked.
    const std::pair<int, const char*> cases[] = {{5, "Combo_5"}, {6, "excellent"}, {49, "excellent"}, {50, "Combo_50"}};
    for (const auto& [coins, sprite] : cases) {
        combo->Initilize(coins, {});
        EXPECT_EQ(combo->GetComponentInChildren<spxSprite>(true)->CurrentSprite()->name, sprite);
    }
    EXPECT_EQ(world.Coins(), 110);
}

TEST(ProgressionContent, DataThatPaysNothingOrStrandsThePlayerIsRejected) {
    const struct {
        // The manager names the template to extend, the change is YAML appended to it, and the
        // complaint is a part of the error that must result.
        std::string manager, change, complaint;
    } cases[] = {
        {"Roulette", "RouletteManager: {commonRewards: [{type: Upgrade}]}", "never be redeemed"},
        {"Gift", "GiftManager: {giftsSequences: [{internalList: [GemsSmall]}]}", "no gems"},
        {"Bit", "/Shark: {BitInfo: {unlockType: InstagramSubscribe}}", "follow offer"},
        {"Proposal", "ProposalManager: {defaultMenuScreenProposalType: DailyGift}", "default offer"},
        {"Proposal", "ProposalManager: {minDelayForOfflinePopup: 30, maxDelayForOfflinePopup: 30}", "never grow"},
        {"Egg", "EggManager: {eggs: [[5, 1, PenguinGirl]]}", "follows a fruit level"},
        {"Pinata", "PinataManager: {pinatas: [[41, Toucan]]}", "beyond the map"},
        {"Bonus", "BonusManager: {upgradePriceMultiplier: 0}", "price multiplier"},
        {"Upgrade", "UpgradeManager: {initialIdealAngleHelper: 12}", "ideal angle helper needs a top"},
        {"Missions", "MissionGenerator: {maxEasyMissionsCount: 1, maxNormalMissionsCount: 0}", "three new missions"},
        {"Tutorial", "TutorialManager: {levelSettings: [[First, []]]}", "no row for hit 0"},
        {"DailyTournament", "DailyTournamentManager: {availableRewards: [[1, 3, 9], [2, 4, 9]]}", "overlap"},
        {"Bit", "BitManager: {defaultBitType: Shark}", "must be Flamingo"},
        {"popups/HistoryPopup", "GUIHistoryPopup: {hystoryAnimationsTemplates: []}", "exactly one scene of type First"},
        {"popups/HistoryPopup",
         "GUIHistoryPopup: {hystoryAnimationsTemplates: [templates/home/story/Intro, templates/home/story/Intro]}",
         "exactly one scene of type First"},
    };
    ProgressionWorld world;
    for (const auto& c : cases) {
        // A name with a slash is already a path below templates. Any other is expanded, so that
        // Gift becomes managers/GiftManager.
        const std::string path =
            c.manager.find('/') != std::string::npos ? c.manager : "managers/" + c.manager + "Manager";
        const std::string base = "extends: templates/" + path + "\n";
        // The unchanged template must give no errors, so that the complaint checked next can come
        // only from the change.
        EXPECT_EQ(world.ErrorsOf(base), "");
        EXPECT_THAT(world.ErrorsOf(base + c.change), testing::HasSubstr(c.complaint));
    }
}

} // namespace
