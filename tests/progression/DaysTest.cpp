/*
 * Plays whole days of the game against a clock that is moved forwards, backwards and far out of
 * range, and checks that each daily reward is paid once a day and never lost for good.
 * ClaimEverything acts as the player and adds what was paid to a Payouts, which the tests compare
 * with the expected counts after each return. Some worlds also get a time service, whose answers
 * come from a handler in the test and may disagree with the device's clock. The last tests use the
 * same world for offers, the free chest, eggs and pinatas.
 */
#include "ProgressionWorld.h"

#include "core/shell/GameManager.h"
#include "engine/net/Http.h"
#include "engine/time/Time.h"
#include "flight/penguin/FlyingCharacter.h"
#include "progression/bats/BitManager.h"
#include "progression/missions/MissionsManager.h"
#include "progression/offers/ProposalManager.h"
#include "progression/rewards/BonusManager.h"
#include "progression/rewards/EggManager.h"
#include "progression/rewards/GiftManager.h"
#include "progression/rewards/PinataManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/tournament/DailyTournamentManager.h"
#include "screens/rewards/GUIDailyGiftScreen.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// How often each thing has been paid.
struct Payouts {
    int offline = 0, bonuses = 0, gifts = 0, missionSets = 0, tournaments = 0;

    // Lets all five counts be compared at once. The tuple refers to the members, so it must not
    // outlive the struct.
    auto Tied() const { return std::tie(offline, bonuses, gifts, missionSets, tournaments); }
};

// Judges by the coins alone: a claim that leaves the balance as it was counts as unpaid, whatever
// else it did.
bool Pays(const std::function<void()>& claim) {
    const float before = ProgressionWorld::Coins();
    claim();
    return ProgressionWorld::Coins() > before;
}

void FinishMissions() {
    for (const Ref<MissionBase>& mission : MissionsManager::Instance()->CurrentMissions()) {
        mission->SetProgress(1);
        mission->Claim();
    }
    // Claimed last, when each mission of the set has been finished and claimed.
    MissionsManager::Instance()->ClaimBonusReward();
}

// A greedy player, who tries everything twice.
void ClaimEverything(ProgressionWorld& world, Payouts& paid) {
    // The second round finds anything that can be claimed again at once: its count would rise by
    // two where the tests expect one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        world.ShowMenu();
        const std::vector<GUIPopupType> popups = world.ClosePopups();
        // Offline money has no claim of its own here, so it is counted by the popups that the menu
        // brought up.
        paid.offline += static_cast<int>(std::ranges::count(popups, GUIPopupType::MoneyOffline));
        paid.bonuses += BonusManager::Instance()->ClaimReward();
        if (GiftManager::Instance()->IsDailyGiftAvailable()) {
            GUIDailyGiftScreen::OnGiftClaimed.Raise();
            ++paid.gifts;
        }
        paid.missionSets += Pays(FinishMissions);
        // Claimed before entering again, since the reward belongs to a tournament entered earlier.
        // The distance added at the end of the round gives the new entry a result for a later day.
        paid.tournaments += Pays([] { DailyTournamentManager::Instance()->ReceiveReward(); });
        DailyTournamentManager::Instance()->EnterTournament();
        world.Tick(10);
        StatsManager::GameStats().DailyTournamentDistance.Add(3000);
    }
}

TEST(Days, SixteenDaysPayEachRewardOnceADayEvenWithTheClockSetBack) {
    ProgressionWorld world;
    // A zone with a half hour puts local midnight at 18:30 UTC, so days counted by UTC would
    // differ from local ones.
    world.devices.clock.SetZoneOffset(TimeSpan::FromHours(5.5));
    world.ComeBackAfter(0);
    Payouts paid;
    Payouts expected;
    std::vector<std::vector<MissionType>> sets;

    for (int day = 1; day <= 16; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(StatsManager::GameStats().DistanceInDay(), 0);
        EXPECT_EQ(ProposalManager::Instance()->CountAllowedReviveToday(), 3);
        // Both daily values are moved away from their fresh state of 0 and 3, so the checks at the
        // top of the next day prove that they were reset.
        StatsManager::GameStats().SetDistanceInDay(100);
        ProposalManager::Instance()->SetCountAllowedReviveToday(0);
        sets.push_back(StoredList<MissionType>("active_missions_list")());
        EXPECT_EQ(sets.back().size(), 3u);
        if (day > 1) {
            // `sets.back()` has index day - 1, so day - 2 is yesterday's set. None of today's
            // three missions may be of a type from it.
            EXPECT_THAT(sets.back(), testing::Each(testing::Not(testing::AnyOfArray(sets[day - 2]))));
        }

        ClaimEverything(world, paid);
        // The tournaments are one behind because the first day has none from before to reward.
        // Offline money is paid per return and not per day, so its count is carried over.
        expected = {expected.offline, day, day, day, day - 1};
        ASSERT_EQ(paid.Tied(), expected.Tied());

        // Two hours on, back by days and into last year, and forward to the present again.
        for (const double hours : {2.0, -50.0, -4000.0, 4050.0}) {
            // The four steps add up to 2 hours, so the clock ends two hours after the day's
            // claims. With the 22.01 hours after the loop that makes 24.01, just enough for the
            // next day.
            world.ComeBackAfter(hours);
            ClaimEverything(world, paid);
            // Only a return that moves the clock forward pays offline money: 2 and 4050 do, -50
            // and -4000 do not.
            expected.offline += hours > 0;
            ASSERT_EQ(paid.Tied(), expected.Tied()) << hours;
            // Spent revives stay spent through the jumps, even the one of 4050 hours forward, as
            // it only makes up for the way back.
            EXPECT_EQ(ProposalManager::Instance()->CountAllowedReviveToday(), 0);
        }
        world.ComeBackAfter(22.01);
        ++expected.offline;
    }
    // Sixteen claimed gifts complete one sequence and not two.
    EXPECT_EQ(GiftManager::Instance()->CompletedDailyGiftsSequencesCount(), 1);
    EXPECT_EQ(GiftManager::Instance()->CurrentDailyGiftNumber(), 1);
}

// The day is measured as 24 hours since the last change, whereas a new set of missions is due at
// midnight but waits until the old set is finished.
TEST(Days, TheDayChangesAfterTwentyFourHoursButMissionsAtMidnight) {
    ProgressionWorld world;
    const StoredList<MissionType> set("active_missions_list");
    const std::vector<MissionType> first = set();
    std::vector<int> changes;
    CommonStatistics::OnDaysPassed.Add([&](int days) { changes.push_back(days); });
    const auto returnAfter = [&](double hours) {
        world.devices.clock.Advance(TimeSpan::FromHours(hours));
        // Raised with false, which stands for a return to the game; the run that follows gives the
        // managers just over a second to notice.
        GameManager::OnGameSuspend.Raise(false, {});
        world.RunFor(1.1f);
    };

    returnAfter(23);
    EXPECT_EQ(set(), first) << "an unfinished set stays while the game runs";
    // Below zero means that the time for a new set has already passed while the unfinished one is
    // still in place.
    EXPECT_LT(MissionsManager::Instance()->TimeForGenerationLeft().ticks, 0);
    FinishMissions();
    world.RunFor(1.1f);
    EXPECT_NE(set(), first);
    EXPECT_TRUE(changes.empty());

    // 23 and 26 hours make 49, which is reported as one change of two days. The next day counts
    // from that moment, so 23 hours more bring no change, though 72 hours have passed since the
    // start.
    returnAfter(26);
    returnAfter(23);
    EXPECT_THAT(changes, ElementsAre(2));
}

// The bonus is due 24 hours after its own last date, and that date moves on in whole days.
TEST(Days, TheBonusKeepsToItsOwnClockWhenTheDayChanges) {
    ProgressionWorld world;
    world.ComeBackAfter(10);
    EXPECT_THAT(world.ClosePopups(), ElementsAre(GUIPopupType::MoneyOffline, GUIPopupType::BonusReward));
    EXPECT_EQ(BonusManager::Instance()->BonusRewardCount(), 1);
    EXPECT_TRUE(BonusManager::Instance()->ClaimReward());
    const DateTime start = BonusManager::Instance()->LastBonusRewardDate();

    // 25 hours after the start of the world the day has changed, but only 15 have passed since the
    // bonus was claimed.
    world.ComeBackAfter(15);
    EXPECT_THAT(world.ClosePopups(), ElementsAre(GUIPopupType::MoneyOffline));
    EXPECT_FALSE(BonusManager::Instance()->ClaimReward());

    world.ComeBackAfter(62);
    EXPECT_TRUE(BonusManager::Instance()->ClaimReward());
    // 15 and 62 hours make 77 since `start`. The date moves on by three days, or 72 hours, and not
    // to the present, so the 5 hours left over count towards the next bonus.
    EXPECT_EQ(BonusManager::Instance()->LastBonusRewardDate(), start + TimeSpan::FromDays(3));
}

// One run on a clock a century ahead, or with an answer of the year 9999 from the time service or in the save, then the
// true date again an hour later: the missions' timer counts down to the next midnight, and each daily allowance comes
// back a day after that run, as after any other.
TEST(Days, AWrongClockOrAWrongAnswerTakesNoAllowanceForGood) {
    // Comes to 876,600 hours.
    constexpr double CENTURY = 100 * 365.25 * 24; // hours
    constexpr const char* Y9999 = "9999-12-31T23:59:59.000Z";
    // Where that run finds the wrong answer: from the service, or in the save alone, as a version that believed it
    // would have stored it, while the service fails or before it has answered.
    enum Source { Service, SaveWhileTheServiceFails, SaveBeforeTheServiceAnswers };
    const struct {
        const char* what;
        double hoursAhead;
        const char* answer; // of the time service during that run; none for the device's clock, as the stand-in does
        bool isAnsweredAfter;
        Source source;
    } cases[] = {{"a clock a century ahead", CENTURY, nullptr, true, Service},
                 {"a service that answers the year 9999", 0, Y9999, true, Service},
                 {"a service that answers the year 9999, then nothing", 0, Y9999, false, Service},
                 {"a save that holds the year 9999 as the server's", 0, Y9999, false, SaveWhileTheServiceFails},
                 {"a save that holds the year 9999 as the server's, before the service answers", 0, Y9999, true,
                  SaveBeforeTheServiceAnswers}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressionWorld world(
            Overrides{{"StatsManager", "StatsManager: {timeServerAddress: 'https://time.example'}"}});
        // The two flags name the phase: before the fault, during it, and after it. The handler
        // reads them by reference, so one handler serves the whole run.
        bool isWrong = false;
        bool isAfter = false;
        world.devices.http.handler = [&](const HttpRequest&) {
            if ((isAfter && !c.isAnsweredAfter) || (isWrong && c.source == SaveWhileTheServiceFails))
                return HttpResponse::Finished(503);
            // Without a wrong answer the service repeats the device's own clock. In the case of
            // the century it therefore agrees with the wrong date.
            const std::string time =
                isWrong && c.answer ? c.answer : DateTime::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fffZ");
            return HttpResponse::Finished(200, '"' + time + '"');
        };
        world.ComeBackAfter(0);
        Payouts paid;
        ClaimEverything(world, paid);

        isWrong = true;
        // Both cases that start from the save have an answer to parse, so neither the null pointer
        // of the first case nor an empty result is dereferenced here.
        if (c.source != Service)
            StatsManager::CommonStats().LastRealUtcTime.Set(*DateTime::ParseIso(c.answer));
        // Held answers keep the manager waiting, so this return has only the saved value to go by.
        world.devices.http.isHoldingAnswers = c.source == SaveBeforeTheServiceAnswers;
        world.ComeBackAfter(25 + c.hoursAhead);
        // The year 9999 must not be believed: the date in use may run ahead of the device's clock
        // by no more than a minute.
        EXPECT_LT(BonusManager::CheckedDate(), DateTime::UtcNow() + TimeSpan::FromMinutes(1));
        ClaimEverything(world, paid);
        // Spent during the fault, so that the values 3 and 0 further down can only come from a new
        // day.
        ProposalManager::Instance()->SetCountAllowedReviveToday(0);
        StatsManager::GameStats().SetDistanceInDay(100);
        const Payouts wrong = paid;
        // One bonus from before the fault and one from this return, 25 hours later. The wrong date
        // neither blocked it nor paid more.
        ASSERT_EQ(wrong.bonuses, 2);

        isWrong = false;
        isAfter = true;
        world.devices.http.isHoldingAnswers = false;
        // Takes the shift back and adds an hour: with a century ahead the clock moves by 1 -
        // 876,600 hours, which puts it 26 hours after the start.
        world.ComeBackAfter(1 - c.hoursAhead);
        ClaimEverything(world, paid);
        EXPECT_LE(MissionsManager::Instance()->TimeForGenerationLeft().TotalHours(), 24) << "the missions' timer";
        world.ComeBackAfter(25);
        EXPECT_EQ(ProposalManager::Instance()->CountAllowedReviveToday(), 3);
        EXPECT_EQ(StatsManager::GameStats().DistanceInDay(), 0);
        ClaimEverything(world, paid);
        // Two rounds of claims lie between the copy and this check, the one just after the fault
        // and the one a day later. Together they must pay each reward exactly once.
        EXPECT_EQ(paid.bonuses, wrong.bonuses + 1);
        EXPECT_EQ(paid.gifts, wrong.gifts + 1);
        EXPECT_EQ(paid.missionSets, wrong.missionSets + 1);
        EXPECT_EQ(paid.tournaments, wrong.tournaments + 1);
        // Offline money is paid per return, so here it only has to have grown.
        EXPECT_GT(paid.offline, wrong.offline);
        EXPECT_LT(BonusManager::CheckedDate(), DateTime::UtcNow() + TimeSpan::FromMinutes(1));
    }
}

// A true time service against a device's clock two years out either way, and a service that answered 300 days ahead
// before it answered true. The answer that shows the clock wrong is believed and stored; back on the true clock an hour
// later, nothing pays again that paid with the fault, and the missions' timer shows the next midnight; each daily
// allowance comes back a day after, as after any other day.
TEST(Days, TheTimeServiceJudgesTheDevicesClockAndNotTheOtherWayRound) {
    // Comes to 17,532 hours.
    constexpr double TWO_YEARS = 2 * 365.25 * 24; // hours
    const struct {
        const char* what;
        double clockAhead;  // hours, of the device's clock during the fault
        double answerAhead; // hours, of the service's answer during the fault
    } cases[] = {{"a clock two years back", -TWO_YEARS, 0},
                 {"a clock two years ahead", TWO_YEARS, 0},
                 {"a service that answers 300 days ahead", 0, 300 * 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressionWorld world(
            Overrides{{"StatsManager", "StatsManager: {timeServerAddress: 'https://time.example'}"}});
        double clockAhead = 0;
        double answerAhead = 0;
        std::string answer;
        // Takes the shift of the device's clock out again. It holds only while `clockAhead`
        // matches what was really added to the clock, so both are changed together below.
        const auto trueNow = [&] { return DateTime::UtcNow() - TimeSpan::FromHours(clockAhead); };
        world.devices.http.handler = [&](const HttpRequest&) {
            // Kept so that the test can compare the stored time with the latest answer given.
            answer = (trueNow() + TimeSpan::FromHours(answerAhead)).Format("yyyy-MM-ddTHH:mm:ss.fffZ");
            return HttpResponse::Finished(200, '"' + answer + '"');
        };
        // Leaves out offline money, which is paid for each return and would differ between the
        // phases.
        const auto allowances = [](const Payouts& paid) {
            return std::tie(paid.bonuses, paid.gifts, paid.missionSets, paid.tournaments);
        };
        world.ComeBackAfter(0);
        Payouts paid;
        ClaimEverything(world, paid);

        clockAhead = c.clockAhead;
        answerAhead = c.answerAhead;
        // True time moves by one hour only. With the clock two years ahead the device jumps 17,533
        // hours, and trueNow takes 17,532 of them off again.
        world.ComeBackAfter(1 + c.clockAhead);
        EXPECT_EQ(StatsManager::CommonStats().LastRealUtcTime(), DateTime::ParseIso(answer));
        // The date in use follows the service and not the device: it equals the true time when
        // only the clock is wrong, and is 7,200 hours ahead when the service itself is. The
        // tolerance is six minutes.
        EXPECT_NEAR((BonusManager::CheckedDate() - trueNow()).TotalHours(), c.answerAhead, 0.1);
        ClaimEverything(world, paid);
        const Payouts faulty = paid;

        clockAhead = 0;
        answerAhead = 0;
        world.ComeBackAfter(1 - c.clockAhead);
        ClaimEverything(world, paid);
        // Whatever the fault paid is already in `faulty`; the return to the true clock may add
        // nothing to it.
        EXPECT_EQ(allowances(paid), allowances(faulty));
        EXPECT_LE(MissionsManager::Instance()->TimeForGenerationLeft().TotalHours(), 24) << "the missions' timer";

        world.ComeBackAfter(25);
        ClaimEverything(world, paid);
        EXPECT_EQ(allowances(paid),
                  std::tuple(faulty.bonuses + 1, faulty.gifts + 1, faulty.missionSets + 1, faulty.tournaments + 1));
    }
}

// The device shows noon on 1 June 2026. A clock four minutes ahead of the service passes as
// normal, three hours ahead counts as cheating, and a clock behind the service is normal. In all
// of these the service's hour is used; an answer that is unreadable or too old leaves the
// device's.
TEST(ServerTime, JudgesTheDevicesClock) {
    const struct {
        const char* answer;
        TimeState state;
        int checkedHour;
    } cases[] = {{R"("2026-06-01T11:56:00.000Z")", TimeState::Normal, 11},
                 {R"("2026-06-01T09:00:00.000Z")", TimeState::Cheated, 9},
                 {R"("2026-06-01T15:00:00.000Z")", TimeState::Normal, 15},
                 {R"("2025-12-31T23:59:59.999Z")", TimeState::Undefined, 12}, // before the year of this version
                 {R"("0001-01-01T00:00:00.000Z")", TimeState::Undefined, 12},
                 {R"("teatime")", TimeState::Undefined, 12},
                 {"{}", TimeState::Undefined, 12}};
    for (const auto& c : cases) {
        ProgressionWorld world(
            Overrides{{"StatsManager", "StatsManager: {timeServerAddress: 'https://time.example'}"}});
        world.devices.http.handler = [&](const HttpRequest&) { return HttpResponse::Finished(200, c.answer); };
        // A value that no case expects, so a callback that never comes is noticed.
        TimeState reported = TimeState::None;
        StatsManager::Instance()->StartRoutine(
            StatsManager::CommonStats().CheckServerTime([&](TimeSpan, TimeState state) { reported = state; }));
        world.Tick(5);
        EXPECT_EQ(reported, c.state) << c.answer;
        EXPECT_EQ(BonusManager::CheckedDate().Hour(), c.checkedHour) << c.answer;

        // Once the service has been believed, turning the device back two days does not move the
        // date from the 1st. Without a believed answer the date follows the device to 30 May.
        world.devices.clock.Advance(TimeSpan::FromDays(-2));
        EXPECT_EQ(BonusManager::CheckedDate().Day() == 1, c.state != TimeState::Undefined) << c.answer;
    }
}

// The first offer comes at 8 matches, the minimum of 5 plus the gap of 3, so 6 is still too early.
// At 11 the gap has passed again, but the offer wall also needs a day in between.
TEST(Offers, ComeOnScheduleAndEachOnlyOnce) {
    ProgressionWorld world(Overrides{{"ProposalManager", R"(ProposalManager: {popupsPriority: [RateUs, OfferwallAdvice],
        minimumMatchesForProposalPopups: 5, matchesBetweenProposalPopups: 3, minHoursForFirstOfferWall: 0})"}});
    // Closes what the start of the world brought up, so that the lists below hold only what
    // offersAt caused.
    world.ClosePopups();
    const auto offersAt = [&](int matches) {
        StatsManager::GameStats().SetMatchesCount(matches);
        ProposalManager::Instance()->ShowProposalPopup();
        return world.ClosePopups();
    };
    // Takes RateUs out of the running, which leaves OfferwallAdvice as the only candidate.
    CustomPlayerPrefs::SetBool("is_rate_me_available", false);
    EXPECT_THAT(offersAt(2), ElementsAre());
    EXPECT_THAT(offersAt(6), ElementsAre());
    EXPECT_THAT(offersAt(8), ElementsAre(GUIPopupType::OfferwallAdvice));
    GameManager::OnGameSuspend.Raise(true, {});
    EXPECT_THAT(offersAt(11), ElementsAre()) << "the offer wall waits a day";
    world.devices.clock.Advance(TimeSpan::FromHours(25));
    EXPECT_THAT(offersAt(14), ElementsAre(GUIPopupType::OfferwallAdvice));
}

// An ignored offer stays for matches 8 and 9, and the next one comes at 12, three matches later.
// That one is claimed and so is gone by 13; the next follows at 15 and stays for 16.
TEST(Offers, AFreeUpgradeStaysForTwoMatchesAndThenWaits) {
    ProgressionWorld world(Overrides{{"ProposalManager", R"(ProposalManager: {
        upgradePopupsPriority: [RateUs, OfferwallAdvice], minHoursForFirstOfferWall: 0})"}});
    const Ref<ProposalManager> offers = ProposalManager::Instance();
    std::vector<int> offeredAt;
    for (int match = 6; match <= 16; ++match) {
        StatsManager::GameStats().SetMatchesCount(match);
        const UpgradeType type = offers->CurrentSocialUpgradeType();
        if (type == UpgradeType::None)
            continue;
        offeredAt.push_back(match);
        // The kind that was skipped last must not be the next one offered.
        EXPECT_NE(type, StatsManager::GameStats().LastSkipedUpgradeType());
        if (match == 12)
            offers->ClaimFreeUpgrade();
    }
    EXPECT_THAT(offeredAt, ElementsAre(8, 9, 12, 15, 16));
}

TEST(Offers, TheFreeChestWakesEvenIfItsTimerSkipsZero) {
    ProgressionWorld world(Overrides{{"ProposalManager", "ProposalManager: {secondsBetweenFreeChestProposals: 3660}"}});
    ProposalManager::Instance()->LastFreeChestTime.Set(DateTime::Now());
    world.ComeBackAfter(1);
    // 3660 seconds less the hour leave 60, and the return itself uses up the last bit.
    EXPECT_EQ(ProposalManager::Instance()->FreeChestTimeLeft(), 59);

    std::vector<bool> states;
    ProposalManager::OnFreeChestStateChange.Add([&](bool isAvailable) { states.push_back(isAvailable); });
    // Time runs 1500 times as fast, so at sixty frames a second one frame would cover 25 seconds
    // and the timer would go 59, 34, 9 and then below zero. The change must be noticed without
    // ever seeing 0, and reported once.
    Time::SetTimeScale(60 * 25);
    world.Tick(10);
    EXPECT_THAT(states, ElementsAre(true));
    EXPECT_TRUE(ProposalManager::Instance()->IsFreeChestAvailable());
}

TEST(MapItems, AreCollectedOnceAndEggsHatchInTurn) {
    ProgressionWorld world(
        Overrides{{"EggManager", "EggManager: {eggs: [[2, 60, PenguinGirl], [3, 600, PenguinLian]]}"},
                  {"PinataManager", "PinataManager: {pinatas: [[3, Toucan]]}"}});
    const Ref<EggManager> eggs = EggManager::Instance();
    // The lists count levels one higher than the value set here: 1 brings the egg listed for 2,
    // and 2 brings the egg and the pinata listed for 3. Reaching a level again adds nothing.
    for (const int level : {1, 1, 2, 2}) {
        EXPECT_FALSE(eggs->IsWaitingEggReady());
        StatsManager::GameStats().SetCurrentGenerationLevel(level);
        FlyingCharacter::OnReachedLevel.Raise();
        EXPECT_EQ(eggs->PendingEggsCount(), level);
        EXPECT_EQ(BitManager::Instance()->IsBitAvailable(BitType::Toucan), level == 2);
        // Four steps of 15 seconds make the 60 that the first egg needs. The check at the top of
        // the loop sees 0, 15, 30 and 45, so the egg is ready only after the last step.
        world.devices.clock.Advance(TimeSpan::FromSeconds(15));
    }
    EXPECT_TRUE(eggs->IsWaitingEggReady());
    EXPECT_EQ(PinataManager::Instance()->PinataIndex(), 1);
    // With one egg fewer the second is next in turn, and it starts with its full 600 seconds: the
    // time spent on the first does not count for it.
    eggs->SetPendingEggsCount(1);
    EXPECT_EQ(eggs->CurrentEggSecondsToOpen(), 600);
}

} // namespace
