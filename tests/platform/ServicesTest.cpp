/*
 * Checks the services around the game: rewarded videos, the offer wall, rating and subscription
 * offers, and local reminders. Tests that need popups or a running game build a TestGame, while
 * the offer wall test makes do with a bare TestWorld and a few named managers. Effects outside the
 * game are read back as recorded Java calls and opened addresses. SetLinks supplies the addresses
 * without which neither the rating nor the subscription is offered.
 */
#include "core/shell/GameManager.h"
#include "engine/storage/PreferenceTable.h"
#include "engine/storage/Preferences.h"
#include "platform/ads/AdvertisingManager.h"
#include "platform/ads/NxIronSourceManager.h"
#include "platform/ads/NxTapjoyManager.h"
#include "platform/notifications/NotificationManager.h"
#include "platform/social/NxPromoFetchManager.h"
#include "platform/social/RateMeManager.h"
#include "platform/social/SubscribeManager.h"
#include "progression/rewards/BonusManager.h"
#include "progression/stats/StatsManager.h"
#include "screens/home/family/GUIPenguinDad.h"
#include "standins/java/JavaClasses.h"
#include "support/game/Bridge.h"
#include "support/game/TestGame.h"
#include "ui/popups/GUIPopupManager.h"

using namespace engine;
using namespace testing;
using standins::Java;

namespace {

// The answer to a request for a video, once it has come.
std::optional<bool> WatchVideo(TestGame& game) {
    // Shared with the callback, which may still be called after the wait below has given up and
    // this function has returned. In that case the result is empty and equals neither true nor
    // false.
    const auto answer = std::make_shared<std::optional<bool>>();
    AdvertisingManager::Instance()->ShowVideo([answer](bool isRewarded) { *answer = isRewarded; });
    EXPECT_TRUE(game.RunUntil([&] { return answer->has_value(); }, 5));
    return *answer;
}

// Handed to TestGame as its setup step, so the managers are created with these addresses.
void SetLinks(TestWorld& world) {
    world.Define("templates/managers/Services", R"(
        AdvertisingManager: {}
        HTTPRequestManager: {}
        NotificationManager: {}
        RateMeManager: {rateMeAddress: "https://store.example/store/apps/details?id=games.flightless"}
        SubscribeManager:
          subscribeLinksInfos: [{link: "https://example.org/first"}, {link: "https://example.org/second"}])");
}

} // namespace

TEST(Advertising, AVideoRewardsItsViewerAndCountsTowardsTheMilestones) {
    TestGame game;
    // Nine shows are already on record, so the video below is the tenth and reports
    // ironsource_show_10. VideosWatched is a separate count and goes from 0 to 1.
    AdvertisingManager::Instance()->SetIronSourceShowCount(9);
    std::vector<std::string> reports;
    NxIronSourceManager::OnIronSourceVideoShow.Add([&](bool) { reports.emplace_back("presented"); });
    NxIronSourceManager::OnIronSourceVideoFinish.Add([&](bool) { reports.emplace_back("dismissed"); });
    EXPECT_EQ(WatchVideo(game), true);
    EXPECT_THAT(reports, ElementsAre("presented", "dismissed"));
    EXPECT_EQ(StatsManager::CommonStats().VideosWatched(), 1);
    EXPECT_TRUE(AdvertisingManager::Instance()->IsAdShowingAvailable());
    // Only these two calls matter here; others may stand beside them in the log.
    EXPECT_THAT(TakeJavaCalls(), IsSupersetOf({"NxAppsflyerLogRichEvent(ironsource_show_10, 1, [af_param_1], [])",
                                               "NxFirebaseSetUserProperty(video_impressions_count, 1)"}));
}

TEST(Advertising, ARefusedVideoIsExplainedAndLeavesTheManagerIdle) {
    // Each entry pairs the expected popup with a step that spoils the request: no network, no
    // video to show, or a video already asked for. In the last one the request inside WatchVideo
    // is the second and is the one refused.
    const std::pair<GUIPopupType, engine::Action<TestGame&>> cases[] = {
        {GUIPopupType::NoInternet,
         [](TestGame& game) { game.devices.platform.reachability = Reachability::NotReachable; }},
        {GUIPopupType::NoVideo,
         [](TestGame&) { Java().Script("NxIronSourceIsVideoAvailable", [](auto&) { return false; }); }},
        {GUIPopupType::OopsPopup, [](TestGame&) { AdvertisingManager::Instance()->ShowVideo({}); }},
    };
    for (const auto& [popup, spoil] : cases) {
        TestGame game;
        spoil(game);
        EXPECT_EQ(WatchVideo(game), false);
        EXPECT_TRUE(GUIPopupManager::Instance()->IsPopupActive(popup)) << EnumName(popup);
        // In the last case this also gives the first video time to end, so an idle manager is
        // expected in all three.
        game.RunFor(3);
        EXPECT_TRUE(AdvertisingManager::Instance()->IsAdShowingAvailable());
    }
}

// The wall's currency is turned into coins one for one, and two requests to spend the same balance
// must not pay twice.
TEST(Advertising, OfferWallCurrencyBecomesCoinsOnlyOnce) {
    TestWorld world;
    world.Define("settings/NxTapjoySettings", "{class: NxTapjoySettings, appKey: key, offerwallPlacementTag: Wall}");
    AddManagers({"Scheduler", "PoolManager", "SoundManager", "Services", "StatsManager"});
    // The consent is given before Initialize.
    NxTapjoyManager::SetUserConsent(true);
    NxTapjoyManager::Initialize();
    const engine::Ref<AdvertisingManager> advertising = AdvertisingManager::Instance();
    int ready = 0;
    AdvertisingManager::OnOfferwallRewardReady.Add([&](int total) { ready = total; });
    advertising->ShowOfferwall();
    world.Tick(2);
    EXPECT_TRUE(advertising->IsOfferwallShowing());
    // The balance changes while the wall is open, as if the player had earned it there. Closing
    // the wall is what reports the total.
    ServiceData().Set(standins::OFFER_WALL_BALANCE, 150);
    TapControl(world, "OK");
    EXPECT_EQ(ready, 150);
    EXPECT_FALSE(advertising->IsOfferwallShowing());

    // Both calls come before the next tick, so the second is made while the first is still under
    // way. The result is 150 coins and not 300.
    advertising->SpendOfferwallCurrency(150);
    advertising->SpendOfferwallCurrency(150);
    world.Tick(2);
    EXPECT_EQ(StatsManager::CommonStats().Coins(), 150);
}

TEST(Offers, ByDefaultNoneLeadsNowhere) {
    TestGame game;
    EXPECT_FALSE(AdvertisingManager::IsOfferwallAvailable());
    EXPECT_FALSE(RateMeManager::Instance()->IsRateMeAvailable());
    EXPECT_FALSE(SubscribeManager::Instance()->IsSubscribeUpgradeAvailable());
    EXPECT_EQ(NxPromoFetchManager::PromoFetcherActiveUnit("periodical_show").promoURL, "");
}

// Following the link uses up the offer, and a new version of the application brings it back.
TEST(Offers, ARatingIsAskedForOnceEachVersion) {
    TestGame game({}, {}, &SetLinks);
    const engine::Ref<RateMeManager> rating = RateMeManager::Instance();
    EXPECT_TRUE(rating->IsRateMeAvailable());
    rating->RateAppAction();
    EXPECT_THAT(game.devices.platform.openedUrls, ElementsAre(rating->ITunesLinkRateMe()));
    EXPECT_FALSE(rating->IsRateMeAvailable());
    GameManager::OnApplicationVersionChanged.Raise();
    EXPECT_TRUE(rating->IsRateMeAvailable());
}

// Two accounts can be followed. The second is offered first here; the reward comes when the game
// regains focus, and after a day has passed the account still left is offered.
TEST(Offers, EachAccountRewardsOneFollowOnThePlayersReturn) {
    TestGame game({}, {}, &SetLinks);
    const engine::Ref<SubscribeManager> accounts = SubscribeManager::Instance();
    const engine::Ref<GUIPopupManager> popups = GUIPopupManager::Instance();
    int rewards = 0;
    SubscribeManager::OnRewardReceived.Add([&] { ++rewards; });

    accounts->SetOfferedCurrentLink();
    game.RunFor(3);
    popups->ShowPopup(GUIPopupType::Subscribe, {}, true);
    game.RunFor(1);
    const engine::Ref<GUIPopup> popup = popups->PopupByType(GUIPopupType::Subscribe);
    game.Tap(*popup->GetTransform()->Find("Panel/Action/ActionButton")->Owner());
    game.RunFor(1);
    EXPECT_THAT(game.devices.platform.openedUrls, ElementsAre("https://example.org/second"));
    // The reference turns false once its popup has been destroyed, so this shows that the tap also
    // closed it.
    EXPECT_FALSE(popup);

    // Nothing is offered between the follow and the next day, so the same account cannot be
    // followed again at once.
    EXPECT_EQ(accounts->GetSubscribe(), "");
    game->NotifyFocus(true);
    EXPECT_EQ(rewards, 1);
    CommonStatistics::OnDaysPassed.Raise(1);
    EXPECT_EQ(accounts->GetAvailableLink(), "https://example.org/first");
}

// A time in the night keeps its minutes and gets the hour 10: 9:15 becomes 10:15 and midnight
// becomes 10:00 on the same day, while 23:40 moves to 10:40 on the next. 22:59 is still allowed.
TEST(Reminders, AreMovedOutOfTheNight) {
    const auto at = [](int day, int hour, int minute) { return DateTime::FromCalendar(2026, 6, day, hour, minute); };
    for (const auto& [wanted, allowed] : {std::pair{at(1, 9, 15), at(1, 10, 15)},
                                          {at(1, 23, 40), at(2, 10, 40)},
                                          {at(1, 22, 59), at(1, 22, 59)},
                                          {at(1, 0, 0), at(1, 10, 0)}})
        EXPECT_EQ(NotificationManager::VerifyDate(wanted), allowed);
}

TEST(Reminders, BeginOnceAllowedAndKeepLocalTime) {
    // Three hours ahead of UTC, so a date left unconverted would show up in the expected times
    // below.
    TestGame game({}, {}, [](TestWorld& world) { world.devices.clock.SetZoneOffset(TimeSpan::FromHours(3)); });
    const engine::Ref<NotificationManager> reminders = NotificationManager::Instance();
    reminders->UpdateNotification(LocalNotificationType::Daily);
    // Asking for a reminder schedules nothing until notifications are allowed.
    EXPECT_THAT(TakeJavaCalls("ScheduleLocal"), IsEmpty());

    GUIPenguinDad::OnEggDrop.Raise();
    reminders->TryAllowNotification();
    game.RunFor(0.6f);
    const std::vector<std::string> calls = TakeJavaCalls("ScheduleLocal");
    // The sum is 618 and is written by groups: the first one takes the indices 0 to 419, whose
    // first and last entries are checked below.
    ASSERT_THAT(calls, SizeIs(420 + 1 + 1 + 196));
    // Under the game's name from the build's settings, as the player's notifications list shows it.
    EXPECT_EQ(calls[0], "NxNotificationScheduleLocalNotification(daily, Your penguin would love to fly today., , "
                        "Flightless, Your penguin would love to fly today., 06/02/2026 10:00:00, 1)");
    EXPECT_THAT(calls[419], EndsWith("07/14/2026 10:00:00, 1)"));

    // 12:00 UTC is 15:00 in this zone, and the reminder is due a day later, on 2 June at 15:00.
    // That hour is outside the night, so it is not moved. The old reminder is cancelled before the
    // new one is scheduled, so only one remains.
    BonusManager::Instance()->SetLastBonusRewardDate(DateTime::FromCalendar(2026, 6, 1, 12, 0, 0, DateTime::Kind::Utc));
    EXPECT_THAT(TakeJavaCalls("NxNotification"),
                ElementsAre("NxNotificationCancelAllLocalNotificationWithKey(daily_bonus)",
                            EndsWith("06/02/2026 15:00:00, 1)")));
}
