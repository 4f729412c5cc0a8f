/*
 * Plays a whole game up to its popups, works their buttons and the back key, and checks what was
 * paid, opened and reported. PopupGame supplies the ways in: it waits for a popup that the game
 * raises, raises one itself, or goes through the menu's buttons. Free functions lay down the
 * settings and preferences an offer depends on, and PlayTo has a bot play the match after which it
 * appears. Outcomes are read from the coins, the visible texts, the addresses the platform was
 * asked to open and the recorded Java calls; taking those calls also clears them, so the order of
 * the takes matters.
 */
#include "autoplay/Bot.h"
#include "core/audio/SoundManager.h"
#include "core/preferences/CustomPlayerPrefs.h"
#include "core/vibration/VibrationManager.h"
#include "engine/storage/PreferenceTable.h"
#include "engine/storage/Preferences.h"
#include "platform/social/RateMeManager.h"
#include "progression/missions/MissionsManager.h"
#include "progression/offers/ProposalManager.h"
#include "progression/rewards/BonusManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "progression/upgrades/UpgradeManager.h"
#include "screens/menu/GUIMenuScreen.h"
#include "screens/menu/GUIUpgradeControl.h"
#include "screens/popups/GUIDailyMissionSlot.h"
#include "screens/popups/GUIDailyMissionsPopup.h"
#include "standins/HostOverlay.h"
#include "support/game/Bridge.h"
#include "support/game/TestGame.h"
#include "ui/input/spxUIItem.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreen.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/text/spxTextMesh.h"

#include <fmt/core.h>

using namespace engine;
using testing::AllOf, testing::Contains, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
    testing::IsSupersetOf, testing::MatchesRegex, testing::Not;
using enum GUIPopupType;

namespace {

// The tests put these into the settings and later look for the same strings among the opened
// addresses.
constexpr auto POST = "https://example.org/post";
constexpr auto STORE = "https://store.example/flightless";

float Coins() {
    return StatsManager::CommonStats().Coins();
}

bool IsOpen(GUIPopupType type) {
    return GUIPopupManager::Instance()->IsPopupActive(type);
}

// What the labels at and below it say, as far as they can be seen.
std::vector<std::string> Texts(const Component& root) {
    std::vector<std::string> texts;
    for (const Ref<spxTextMesh>& label : root.Owner()->GetComponentsInChildren<spxTextMesh>())
        texts.push_back(label->Text());
    return texts;
}

// A game with a save far enough on for popups to appear. The number of matches matters: PlayTo
// expects the next match to be the fifteenth, so tests that use it start from 14.
class PopupGame : public TestGame {
public:
    explicit PopupGame(const std::function<void(TestWorld&)>& prepare = {}, int matches = 8)
        : TestGame({.level = 2, .matches = matches}, {}, prepare) {}

    Ref<GUIPopup> WaitFor(GUIPopupType type) {
        player.WaitUntil(
            EnumName(type), [=] { return IsOpen(type); }, 10);
        // The popup counts as active before it has settled; the extra time lets it come to rest so
        // that its buttons can be pressed.
        RunFor(1.5f);
        return GUIPopupManager::Instance()->PopupByType(type);
    }

    Ref<GUIPopup> Open(GUIPopupType type) {
        player.WaitForMenu();
        // Shows the popup directly, past whatever conditions the game itself sets for offering it.
        // PlayTo is the way to test those.
        GUIPopupManager::Instance()->ShowPopup(type);
        return WaitFor(type);
    }

    Ref<GUIPopup> OpenSettings() {
        player.WaitForMenu();
        RunFor(1);
        // On the menu there is nothing to go back to, and the back button of the Universal screen
        // opens the settings instead.
        player.Press(*GUIScreenManager::Instance()->ScreenByType(GUIScreenType::Universal), "backButton");
        return WaitFor(Settings);
    }

    Ref<GUIDailyMissionsPopup> OpenMissions() {
        player.WaitForMenu();
        const Ref<GUIScreen> menu = GUIScreenManager::Instance()->ScreenByType(GUIScreenType::Menu);
        // The missions button is reached through the toggle, so the two presses must come in this
        // order, with time between them.
        Push(*menu, "toggleButton");
        Push(*menu, "dailyMissionButton");
        return WaitFor(DailyMissionsPopup).As<GUIDailyMissionsPopup>();
    }

    // These wait for what they have started.
    void Push(const Component& control, std::string_view buttonField) {
        // Tests that must act before any time has passed call player.Press directly instead, as
        // UseTheSocialLink does.
        player.Press(control, buttonField);
        RunFor(1);
    }
    // Finds buttons by the name of their object, for those that no field of the control leads to.
    // It taps all that match; if none does, nothing is tapped and just the second passes.
    void PushNamed(const Component& control, std::string_view name) {
        for (const Ref<spxUIItem>& button : control.Owner()->GetComponentsInChildren<spxUIItem>())
            if (button->Name() == name)
                Tap(*button->Owner());
        RunFor(1);
    }
    void Back() {
        TapKey(Key::Escape);
        RunFor(1);
    }
};

void SetSocialLink(TestWorld& world, const std::string& link) {
    // The link is pasted between single quotes, so it must not contain one itself.
    world.Define("settings/NxPromoFetchSettings", "{class: NxPromoFetchSettings, localLink: '" + link + "'}");
}

void SetOfferWall(TestWorld& world) {
    world.Define("settings/NxTapjoySettings", "{class: NxTapjoySettings, appKey: key, offerwallPlacementTag: Wall}");
}

void SetWallBalance(int balance) {
    ServiceData().Set("offer_wall/balance", balance);
}

// The earlier matches were played long enough ago for the wall to be offered.
void SetOfferWallOfAnOldGame(TestWorld& world) {
    SetOfferWall(world);
    CustomPlayerPrefs::SetDateTime("first_launch_time", DateTime::Now() - TimeSpan::FromDays(30));
}

// The game's services, with a store page to rate it on.
void SetStore(TestWorld& world) {
    world.Define("templates/managers/Services",
                 std::string("{AdvertisingManager: {}, HTTPRequestManager: {}, GameCenterManager: {}, "
                             "NotificationManager: {}, SubscribeManager: {}, RateMeManager: {rateMeAddress: '") +
                     STORE + "'}}");
}

// Plays the fifteenth match, the first after which the game asks something of the player, until it does. When the
// offer is on the upgrade card, the one after the match comes first and takes its place there, and the card then
// offers the next.
Ref<GUIPopup> PlayTo(PopupGame& game, GUIPopupType type, bool isOnTheCard = false) {
    // Like is the offer that comes right after the match when the wanted one waits on the upgrade
    // card.
    const GUIPopupType afterMatch = isOnTheCard ? Like : type;
    autoplay::Bot bot([&] { game.Tick(); }, {}, 1);
    bot.PlayUntil([&] { return IsOpen(afterMatch); });
    // Holds the caller to its side: the game must have been started with 14 matches, or the offer
    // came up after some other match.
    EXPECT_EQ(StatsManager::GameStats().MatchesCount(), 15);
    if (!isOnTheCard)
        return game.WaitFor(afterMatch);

    // Like has to be closed first, as it covers the menu whose card is needed next.
    game.Push(*game.WaitFor(afterMatch), "closeButton");
    game.player.WaitForMenu();
    const auto menu = GUIScreenManager::Instance()->ScreenByType<GUIMenuScreen>(GUIScreenType::Menu);
    // Not all cards need be upgrade cards, so the cast is tested before use. If no card carries
    // the social offer, nothing is pressed and the wait at the end fails.
    for (const Ref<GUIMovingMenuControl>& any : menu->Cards())
        if (const Ref<GUIUpgradeControl> card = any.As<GUIUpgradeControl>();
            card && card->CurrentUpgradeInfo()->Type() == ProposalManager::Instance()->CurrentSocialUpgradeType())
            game.Push(*card, "socialButton");
    return game.WaitFor(type);
}

// From the advice, through the wall, to the popup for the 300 that were earned there.
Ref<GUIPopup> UseTheWall(PopupGame& game, const GUIPopup& advice) {
    // The advice stays open beneath the wall. The balance is set while the wall is up, as if
    // earned there, then OK leaves the wall, and closing the advice brings the reward.
    game.Push(advice, "freeButton");
    SetWallBalance(300);
    TapControl(game, "OK");
    game.RunFor(1);
    game.Push(advice, "closeButton");
    return game.WaitFor(OfferwallReward);
}

Ref<GUIPopup> EarnOnTheWall(PopupGame& game) {
    return UseTheWall(game, *PlayTo(game, OfferwallAdvice));
}

float SocialReward() {
    // Worked out from the managers' current values rather than written down, and cut to whole
    // coins: 250.9 would pay 250.
    return static_cast<float>(TruncateToInt(UpgradeManager::Instance()->AverageUpgradesPrice() *
                                            ProposalManager::Instance()->RewardSocialMultiplier()));
}

void UseTheSocialLink(PopupGame& game, const GUIPopup& popup) {
    const float coins = Coins();
    // Press is used here and not Push, so that the loss of focus follows at once, as it does when
    // a link takes the player out of the game.
    game.player.Press(popup, "fetcherButton");
    game->NotifyFocus(false);
    // One frame passes while the game is out of focus. The reward is due once the focus is back,
    // and the time after that lets it be paid.
    game.Tick();
    game->NotifyFocus(true);
    game.RunFor(1.5f);
    EXPECT_THAT(game.devices.platform.openedUrls, ElementsAre(POST));
    EXPECT_EQ(Coins(), coins + SocialReward());
}

} // namespace

// Runs four offers in three ways, twelve games in all. A new game for each is needed because an
// offer depends on the match count and preferences, and both are changed by playing.
TEST(Popups, EachOfferIsReachedByAMatchDoesItsJobAndIsLeftByItsButtonAndByTheBackKey) {
    // In the order that a row reads, not packed: there are four of them.
    const struct { // NOLINT(clang-analyzer-optin.performance.Padding)
        GUIPopupType type;
        // Lays down what the offer needs before the game gets to it.
        std::function<void(TestWorld&)> prepare;
        // Touches that do what the popup is there for, and the checks that it was done.
        std::function<void(PopupGame&, const GUIPopup&)> use;
        // Set for Comment alone, which is reached through the card after Like has been closed.
        bool isOnTheCard = false;
    } offers[] = {
        {RateUs, SetStore,
         [](PopupGame& game, const GUIPopup& popup) {
             game.Push(popup, "rateButton");
             EXPECT_THAT(game.devices.platform.openedUrls, ElementsAre(STORE));
             // Once the player has gone to rate the game, it must not ask again.
             EXPECT_FALSE(RateMeManager::Instance()->IsRateMeAvailable());
         }},
        {Like, [](TestWorld& world) { SetSocialLink(world, POST); }, UseTheSocialLink},
        {Comment,
         [](TestWorld& world) {
             SetSocialLink(world, POST);
             // The upgrade card has offered a reward for a post since the last match.
             CustomPlayerPrefs::SetInt("current_social_upgrade_type", static_cast<int>(UpgradeType::MaxVelocity));
             // The game starts with 14 matches, so 14 here places the card's offer at the latest
             // match and the fifteenth comes after it.
             CustomPlayerPrefs::SetInt("social_ugrade_show_match_number", 14);
         },
         UseTheSocialLink, true},
        {OfferwallAdvice, SetOfferWallOfAnOldGame,
         [](PopupGame& game, const GUIPopup& popup) {
             EXPECT_THAT(Texts(*UseTheWall(game, popup)), Contains("+300"));
         }},
    };
    for (const auto& offer : offers)
        for (const std::string_view way : {"its job", "closeButton", "the back key"}) {
            SCOPED_TRACE(fmt::format("{}, left by {}", EnumName(offer.type), way));
            PopupGame game(offer.prepare, 14);
            const Ref<GUIPopup> popup = PlayTo(game, offer.type, offer.isOnTheCard);
            // Read after PlayTo, since the match itself may have earned coins.
            const float coins = Coins();
            if (way == "its job")
                offer.use(game, *popup);
            else if (way == "closeButton")
                game.Push(*popup, way);
            else
                game.Back();
            EXPECT_FALSE(IsOpen(offer.type));
            // Leaving by the button or the back key must have no effect beyond closing: no coins
            // and no address opened.
            if (way != "its job") {
                EXPECT_EQ(Coins(), coins);
                EXPECT_THAT(game.devices.platform.openedUrls, IsEmpty());
            }
        }
}

// One game serves for all the types, each opened twice and left once in each way. The coins are
// checked at the very end: the game starts with none and nothing is bought, so a payment by any
// popup would still show there.
TEST(Popups, EachIsLeftByItsButtonAndByTheBackKeyAndThenPaysNothing) {
    PopupGame game;
    for (const GUIPopupType type :
         {BonusReward, DailyMissionsPopup, Settings, Like, Comment, RateUs, OfferwallAdvice}) {
        game.Push(*game.Open(type), "closeButton");
        ASSERT_FALSE(IsOpen(type)) << EnumName(type);
        game.Open(type);
        game.Back();
        ASSERT_FALSE(IsOpen(type)) << EnumName(type);
    }
    game.Open(OfferwallReward);
    game.Back();
    game.player.WaitForMenu();
    EXPECT_EQ(Coins(), 0);
}

// Raises the popups one after another and lets the bot find its own way out. One that it cannot
// answer would leave it short of the menu. Open waits for the menu first, so a round starts from
// where the last one ended.
TEST(Popups, EachIsAnsweredByTheBotThatPlaysTheGame) {
    PopupGame game(SetOfferWall);
    autoplay::Bot bot([&] { game.Tick(); }, {}, 1);
    for (const GUIPopupType type :
         {BonusReward, DailyMissionsPopup, DailyTournamentPopup, DailyTournamentRewardPopup, Settings, Like, Comment,
          RateUs, OfferwallAdvice, OfferwallReward, MapPopup, BitsChoosingPopup, MoneyOffline, GameFinish, Subscribe,
          NoInternet, NoVideo, ErrorMessage, OopsPopup}) {
        game.Open(type);
        bot.PlayUntil(&autoplay::Bot::IsInMenu);
        // Being in the menu does not by itself prove that the popup has gone, so this is checked
        // apart.
        EXPECT_FALSE(GUIPopupManager::Instance()->IsAnyPopupShowing()) << EnumName(type);
    }
}

TEST(DailyBonus, GreetsThePlayerAndPaysOnceForAllTheDaysAway) {
    PopupGame game([](TestWorld&) {
        CustomPlayerPrefs::SetDateTime("bonus_reward_date", DateTime::Now() - TimeSpan::FromDays(3));
    });
    // Nothing opens the popup here: with the last reward three days back, the game must raise it
    // on its own.
    game.WaitFor(BonusReward);
    game.Back();
    // Leaving by the back key must not use up the reward.
    EXPECT_TRUE(BonusManager::Instance()->IsRewardAvailable());

    // Read once before the loop, so that both showings are held to the same amount.
    const int bonus = BonusManager::Instance()->CoinsForDay();
    for (int showing = 0; showing < 2; ++showing) {
        const Ref<GUIPopup> popup = game.Open(BonusReward);
        EXPECT_THAT(Texts(*popup), Contains("+" + std::to_string(bonus)));
        game.Push(*popup, "claimButton");
        EXPECT_FALSE(IsOpen(BonusReward));
        // The total is the same after both rounds: the first claim pays the bonus, and the second
        // adds nothing although the popup shows the same figure.
        EXPECT_EQ(Coins(), bonus);
    }
}

TEST(MissionsPopup, PaysReachedMissionsThenThePrizeThenShowsTheNextDaysMissions) {
    PopupGame game;
    const Ref<MissionsManager> manager = MissionsManager::Instance();
    // The list is kept for the rewards of this day. After the clock has moved, the manager is
    // asked again for the new one.
    const MissionsManager::Missions missions = manager->CurrentMissions();
    missions[0]->SetProgress(1);
    missions[1]->SetProgress(1);
    const Ref<GUIDailyMissionsPopup> popup = game.OpenMissions();
    // Opening the popup is what settles the notice about new missions.
    EXPECT_FALSE(manager->IsNewMissionsNotificationNeeded());

    // Presses all the slots, including the third, whose mission is not reached, and then the
    // prize. The sum below shows that neither of those two paid.
    for (const Ref<GUIDailyMissionSlot>& slot : popup->Slots())
        game.Push(*slot, "claimButton");
    game.Push(*popup, "claimButton");
    EXPECT_EQ(Coins(), missions[0]->RewardValue() + missions[1]->RewardValue());
    EXPECT_THAT(Texts(*popup), Contains("2/3"));

    missions[2]->SetProgress(1);
    // The popup is already open when the third mission is reached, so the event is raised by hand
    // to tell it.
    MissionsManager::OnMissionReached.Raise(missions[2]);
    game.Push(*popup->Slots()[2], "claimButton");
    const float beforePrize = Coins();
    game.Push(*popup, "claimButton");
    // The second press must not pay again: the coins and the single log entry below both allow for
    // one prize.
    game.Push(*popup, "claimButton");
    EXPECT_EQ(Coins(), beforePrize + static_cast<float>(manager->CurrentMainRewardValue()));
    // Once the prize is taken, a countdown such as 07:15:30 appears.
    EXPECT_THAT(Texts(*popup), Contains(MatchesRegex("..:..:..")));
    EXPECT_THAT(TakeJavaCalls("NxFirebaseLog"), Contains(HasSubstr("mission_mainprize_completed")).Times(1));

    // The popup stays open across the change of day and must fill its rows anew without being
    // reopened.
    game.devices.clock.Advance(TimeSpan::FromDays(1));
    game.RunFor(2);
    ASSERT_EQ(popup->Slots().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_THAT(Texts(*popup->Slots()[i]), Contains(manager->CurrentMissions()[i]->MissionDescription()));
    EXPECT_THAT(Texts(*popup), Contains("0/3"));
}

// Until the first missions come it says when they will, in place of empty rows and a prize of 0.
TEST(MissionsPopup, SaysHowManyMatchesTheFirstMissionsWaitFor) {
    // The first missions come at five matches: 5 - 3 = 2 gives the plural sentence, 5 - 4 = 1 is
    // put as "one more match", and at 5 there is no message but three slots and a count of 0/3.
    const struct {
        int matches;
        const char* said;
    } cases[] = {{3, "Your first missions come after 2 more matches. Keep playing!"},
                 {4, "Your first missions come after one more match. Keep playing!"},
                 {5, nullptr}};
    for (const auto& c : cases) {
        PopupGame game({}, c.matches);
        const Ref<GUIDailyMissionsPopup> popup = game.OpenMissions();
        const std::vector<std::string> texts = Texts(*popup);
        if (c.said) {
            EXPECT_THAT(texts, Contains(c.said)) << c.matches;
            EXPECT_THAT(texts, Not(Contains("0/3"))) << c.matches;
            EXPECT_THAT(popup->Slots(), IsEmpty()) << c.matches;
        } else {
            EXPECT_THAT(texts, Contains("0/3")) << c.matches;
            EXPECT_EQ(popup->Slots().size(), 3u) << c.matches;
            EXPECT_THAT(texts, Not(Contains(HasSubstr("first missions")))) << c.matches;
        }
    }
}

TEST(SettingsPopup, FlipsTheSwitchesAndReportsThoseLeftOff) {
    PopupGame game;
    const Ref<GUIPopup> popup = game.OpenSettings();
    const auto timesThemePlayed = [&] { return game.devices.audio.TimesPlayed("sounds/main_menu_theme"); };
    const int played = timesThemePlayed();
    // Four presses leave the sounds on again, while one each turns music and vibration off. The
    // first off-and-on of the sounds happens with the music on and starts the theme once more; the
    // second happens with it off and must not, hence played + 1.
    for (const char* name : {"Sounds", "Sounds", "Music", "Sounds", "Sounds", "Vibration"})
        game.PushNamed(*popup, name);
    EXPECT_EQ(timesThemePlayed(), played + 1);
    EXPECT_THAT(Texts(*popup), IsSupersetOf({"Music off", "Sounds on", "Vibration off"}));
    EXPECT_FALSE(SoundManager::Instance()->IsMusicEnabled());
    EXPECT_FALSE(VibrationManager::Instance()->IsVibrationAvailable());

    // Drops what was recorded so far, so that the list below holds what leaving the popup sent.
    // The sounds are back on and must not appear in it.
    TakeJavaCalls();
    game.Back();
    EXPECT_THAT(TakeJavaCalls("NxFirebaseLog"), ElementsAre(HasSubstr("music_off"), HasSubstr("taptick_off")));
}

TEST(SettingsPopup, LeadsToTheTermsAndToTheStory) {
    PopupGame game;
    const Ref<GUIPopup> popup = game.OpenSettings();
    game.PushNamed(*popup, "Privacy");
    // The terms are closed by OK the first time and by the back key the second, so both ways out
    // are covered.
    TapControl(game, "OK");
    game.RunFor(1);
    EXPECT_THAT(game.devices.platform.openedUrls, IsEmpty());
    game.PushNamed(*popup, "Privacy");
    ASSERT_TRUE(standins::HostOverlay::Instance().VisibleDialog());
    game.Back();
    EXPECT_FALSE(standins::HostOverlay::Instance().VisibleDialog()) << "the back key closes the terms";
    EXPECT_TRUE(IsOpen(Settings)) << "and only them";

    game.PushNamed(*popup, "Story");
    EXPECT_TRUE(IsOpen(HistoryPopup));
    // The story has to end by itself: nothing is pressed while it runs.
    ASSERT_TRUE(game.RunUntil([] { return !IsOpen(HistoryPopup); }, 90));
    game.Back();
    game.player.WaitForMenu();
}

TEST(SocialPopup, PaysOnceWhenThePlayerIsBackFromTheLink) {
    PopupGame game([](TestWorld& world) { SetSocialLink(world, POST); }, 14);
    const Ref<GUIPopup> popup = PlayTo(game, Like);
    const float coins = Coins();
    // Coming back into focus before the link was pressed must earn nothing. The coin check after
    // the failed attempt covers this too.
    game->NotifyFocus(false);
    game->NotifyFocus(true);

    game.devices.platform.reachability = Reachability::NotReachable;
    game.Push(*popup, "fetcherButton");
    game.Push(*game.WaitFor(NoInternet), "closeButton");
    // Without a connection the offer must survive the message, so that the player can try again.
    ASSERT_TRUE(IsOpen(Like));
    EXPECT_EQ(Coins(), coins);

    game.devices.platform.reachability = Reachability::LocalNetwork;
    game.player.Press(*popup, "fetcherButton");
    // The focus goes on even steps and returns on odd ones, fifteen returns in all. One press of
    // the link must still be paid once and open one address.
    for (int i = 0; i < 30; ++i) {
        game->NotifyFocus(i % 2 == 1);
        game.Tick();
    }
    game.player.WaitForMenu();
    EXPECT_THAT(game.devices.platform.openedUrls, ElementsAre(POST));
    EXPECT_EQ(Coins(), coins + SocialReward());
}

TEST(SocialPopup, IsOfferedOnAnUpgradeCardAndLeftByItsButtonAndByTheBackKey) {
    // The offer came up in the last match, on the first card.
    PopupGame game(
        [](TestWorld& world) {
            SetSocialLink(world, POST);
            CustomPlayerPrefs::SetInt("current_social_upgrade_type", static_cast<int>(UpgradeType::MaxVelocity));
            // The offer is dated to match 15, the count the game starts with, so it is fresh and
            // the card shows it without a match being played.
            CustomPlayerPrefs::SetInt("social_ugrade_show_match_number", 15);
        },
        15);
    game.player.WaitForMenu();
    game.RunFor(1);
    const auto menu = GUIScreenManager::Instance()->ScreenByType<GUIMenuScreen>(GUIScreenType::Menu);
    const Ref<GUIUpgradeControl> card = menu->Cards().at(0).As<GUIUpgradeControl>();
    ASSERT_EQ(card->CurrentUpgradeInfo()->Type(), UpgradeType::MaxVelocity);
    // The second round also proves that closing the popup leaves the offer on the card, for its
    // button has to open it again.
    for (const bool byButton : {true, false}) {
        game.Push(*card, "socialButton");
        const Ref<GUIPopup> popup = game.WaitFor(Like);
        if (byButton)
            game.Push(*popup, "closeButton");
        else
            game.Back();
        EXPECT_FALSE(IsOpen(Like));
    }
    EXPECT_EQ(Coins(), 0);
}

TEST(SocialPopup, NeitherOpensNorPaysForALinkThatIsNoWebAddress) {
    PopupGame game([](TestWorld& world) { SetSocialLink(world, "file:///etc/passwd"); });
    // The popup is opened and pressed as usual; then the focus goes and returns, the step that
    // pays for a good link. Here it must neither open nor pay.
    game.Push(*game.Open(Comment), "fetcherButton");
    game->NotifyFocus(false);
    game->NotifyFocus(true);
    game.RunFor(1);
    EXPECT_THAT(game.devices.platform.openedUrls, IsEmpty());
    EXPECT_EQ(Coins(), 0);
}

TEST(OfferWallPopups, ASpendIsAskedForOnceAndReportedWhenItHasHappened) {
    PopupGame game(SetOfferWallOfAnOldGame, 14);
    const Ref<GUIPopup> popup = EarnOnTheWall(game);
    const float coins = Coins();
    EXPECT_THAT(Texts(*popup), Contains("+300"));

    // The scripted call returns an empty value and reports nothing back, so the spend stays
    // pending until the test answers it.
    standins::Java().Script("NxTapjoySpendCurrency", [](auto&) { return JavaValue{}; });
    TakeJavaCalls();
    game.Push(*popup, "claimButton");
    // A second press while the first is pending must not ask for the 300 again. No reward may be
    // reported yet either.
    game.Push(*popup, "claimButton");
    EXPECT_THAT(TakeJavaCalls(),
                AllOf(Contains("NxTapjoySpendCurrency(300)").Times(1), Each(Not(HasSubstr("_reward")))));

    constexpr int SPENT_CALLBACK = 4;
    // Delivers the answer to the spend by hand, with the amount spent. From here on the coins may
    // be paid and the reward logged, 300 of them as a revenue of 0.3.
    standins::Java().Report("NxTapjoySetContentForPlacementCallbacks", SPENT_CALLBACK, {300});
    game.player.WaitForMenu();
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_THAT(TakeJavaCalls(),
                Contains("NxAppsflyerLogRichEvent(af_tapjoy_offerwall_reward, 1, [af_revenue], [0.3])"));
}

TEST(OfferWallPopups, AFailedClaimIsExplainedReportsNothingAndCanBeLeft) {
    for (const GUIPopupType message : {NoInternet, ErrorMessage}) {
        PopupGame game(SetOfferWallOfAnOldGame, 14);
        const Ref<GUIPopup> popup = EarnOnTheWall(game);
        const float coins = Coins();
        // The failure is set up after the reward popup is open: either the connection goes, or the
        // balance it showed is no longer there to spend.
        if (message == NoInternet)
            game.devices.platform.reachability = Reachability::NotReachable;
        else
            SetWallBalance(0);
        game.Push(*popup, "claimButton");
        game.Push(*game.WaitFor(message), "closeButton");
        // The reward popup is still open under the message and needs its own press to close.
        game.Push(*popup, "closeButton");
        EXPECT_FALSE(IsOpen(OfferwallReward));
        EXPECT_EQ(Coins(), coins);
        EXPECT_THAT(TakeJavaCalls(), Each(Not(HasSubstr("_reward"))));
    }
}
