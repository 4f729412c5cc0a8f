/*
 * Checks the map, the piñata, the daily gift and the roulette by playing through them from the
 * menu or from a won level. MapGame and GiftGame bring a game to the menu in a chosen state, and
 * their helpers press the buttons and run time until a popup or screen has come or gone. Results
 * are read from the shared managers: coins, the recorded map level, the gift number and the
 * current screen. Waiting matters throughout, because several tests depend on whether a press
 * falls before or after an animation ends.
 */
#include "core/preferences/CustomPlayerPrefs.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "level/LevelManager.h"
#include "progression/bats/BitManager.h"
#include "progression/map/Map.h"
#include "progression/rewards/PinataManager.h"
#include "progression/stats/StatsManager.h"
#include "screens/menu/GUIProposalControl.h"
#include "screens/rewards/GUIDailyGiftScreen.h"
#include "screens/rewards/GUIRouletteSlot.h"
#include "support/game/TestGame.h"
#include "support/game/WorldMarker.h"
#include "ui/GUIManager.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using enum GUIPopupType;

namespace {

Ref<GUIScreen> ScreenOf(GUIScreenType type) {
    return GUIScreenManager::Instance()->ScreenByType(type);
}

Ref<GUIPopup> Popup(GUIPopupType type) {
    return GUIPopupManager::Instance()->PopupByType(type);
}

float Coins() {
    return StatsManager::CommonStats().Coins();
}

struct MapGame : TestGame {
    // In the menu, with the way to the level's point still to be opened.
    explicit MapGame(int level) : TestGame({.level = level}) {
        player.WaitForMenu();
        RunFor(2); // for the splash to fade
    }

    void OpenMap(float seconds) {
        player.Press(*ScreenOf(GUIScreenType::Menu), "mapButton");
        RunFor(seconds);
        ASSERT_TRUE(Popup(MapPopup));
    }

    // Gives the map two seconds to go. A false answer has used up the whole two seconds, so a test
    // that expects the map to stay also moves time on by that much.
    bool MapCloses() {
        return RunUntil([] { return !Popup(MapPopup); }, 2);
    }
};

// The preferences are written before the game starts, so that it finds a last gift two days old,
// which makes the next one due, with the given day as its number.
struct GiftGame : TestGame {
    explicit GiftGame(int day)
        : TestGame({.level = 4}, {}, [day](TestWorld&) {
              CustomPlayerPrefs::SetDateTime("last_daily_gift_date_key", DateTime::Now() - TimeSpan::FromDays(2));
              CustomPlayerPrefs::SetInt("current_daily_gift_number", day);
          }) {
        player.WaitForMenu();
        RunFor(2);
    }

    void OpenCalendar() {
        const auto card = ScreenOf(GUIScreenType::Menu)->GetComponentInChildren<GUIProposalControl>();
        // The card may already be out on one visit and folded on the next, so the icon is pressed
        // only when the card has to be brought out.
        if (!card->IsVisible())
            player.Press(*card, "iconButton");
        RunFor(0.6f);
        player.Press(*card, "proposalButton");
        WaitFor(GUIScreenType::DailyGift);
    }

    void Claim() { player.Press(*ScreenOf(GUIScreenType::DailyGift), "claimButton"); }

    // Being the current screen is not enough: presses are held off while the input is locked, so
    // this waits for the lock to go as well.
    void WaitFor(GUIScreenType type) {
        player.WaitUntil(EnumName(type), [type] {
            return GUIScreenManager::Instance()->CurrentScreenType() == type && !GUIManager::IsInputLocked();
        });
        RunFor(0.5f);
    }
};

TEST(MapPopup, TakesNoTapUntilTheCartHasArrivedAndScrollsUnderADrag) {
    MapGame game(10);
    const Vector2 middle = Screen::Size() / 2;
    game.OpenMap(0.8f);
    // At 0.8 seconds the cart is still on its way, so this tap must do nothing. The check after it
    // runs two more seconds, in which the cart arrives and level 11 is recorded.
    game.Tap(middle);
    EXPECT_FALSE(game.MapCloses());
    EXPECT_EQ(StatsManager::GameStats().PreviousMapLevel(), 11);

    const Ref<Transform> island = Popup(MapPopup)->GetComponentInChildren<Map>()->CahcedMapChildrensTransform();
    const float before = island->Position().x;
    // The finger moves 400 and the island must follow by more than 300, which leaves room for a
    // threshold before the drag takes hold. The drag must not count as the tap that closes the
    // map.
    game.Drag(middle, middle + Vector2(400, 0));
    EXPECT_FALSE(game.MapCloses());
    EXPECT_GT(island->Position().x, before + 300);

    game.Tap(middle);
    EXPECT_TRUE(game.MapCloses());
    game.player.WaitForMenu();
}

TEST(MapPopup, ClosesByItsButtonAndUnderAHammeredBackKey) {
    MapGame game(10);
    game.OpenMap(0.8f);
    game.player.Press(*Popup(MapPopup), "closeButton");
    EXPECT_TRUE(game.MapCloses());
    // The map was closed before the cart arrived, yet the step from level 10 to 11 is recorded all
    // the same.
    EXPECT_EQ(StatsManager::GameStats().PreviousMapLevel(), 11);

    game.RunFor(1);
    game.OpenMap(1);
    // Ten presses 0.2 seconds apart cover two seconds of the map's opening and closing. The loop
    // ends once the map has gone, so that no further press reaches the menu.
    for (int press = 0; press < 10 && Popup(MapPopup); ++press) {
        game.TapKey(Key::Escape);
        game.RunFor(0.2f);
    }
    EXPECT_FALSE(Popup(MapPopup));
}

// The close button goes with the map that it closes. A map closed on the way out of a won level takes the player to
// the next screen, and the match's own buttons do not come back over it meanwhile.
TEST(MapPopup, LeavesNothingOfItselfOrOfTheMatchBehind) {
    // The first round opens the map from the menu, the second reaches it by winning level 1, each
    // in a game of its own.
    for (const bool isAfterAWin : {false, true}) {
        TestGame game({.level = 1});
        if (isAfterAWin) {
            game.player.StartMatch();
            while (LevelManager::Instance()->CurrentLevelState() != LevelState::LevelFinish) {
                game.player.KickIdeally();
                game.player.WaitForStop();
            }
            ASSERT_TRUE(LevelManager::Instance()->IsLevelReached());
            // The progress popup can stand before the map. It is dismissed with the back key, but
            // not until the input is unlocked.
            game.player.WaitUntil("the map", [&] {
                if (Popup(LevelProgressPopup) && !GUIManager::IsInputLocked())
                    game.TapKey(Key::Escape);
                return static_cast<bool>(Popup(MapPopup));
            });
        } else {
            game.player.WaitForMenu();
            game.player.Press(*ScreenOf(GUIScreenType::Menu), "mapButton");
        }
        game.RunFor(8); // until the cart has arrived
        const Ref<Transform> back = ScreenOf(GUIScreenType::Universal)->GetTransform()->Find("Top/Left/Back");
        // An inactive button counts as size 0, so one number tells both whether it is there and
        // how far it has grown.
        const auto backSize = [&] { return back->Owner()->IsActiveInHierarchy() ? back->WorldScale().x : 0.f; };
        const Ref<GUIControl> close =
            Popup(MapPopup)->GetTransform()->Find("Top/Right/Close")->GetComponent<GUIControl>();
        bool isCloseHiddenWithTheMap = false;
        // Samples the close button at the very moment the map reports that it is ready to close;
        // looking after the popup has gone would be too late.
        Map::OnMapReadyToClose.Add([&] { isCloseHiddenWithTheMap = close->IsHidden(); });
        bool isNextScreenShown = false;
        GUIScreen::OnShow.Add([&](Ref<GUIScreen>) { isNextScreenShown = true; });

        game.player.Press(*Popup(MapPopup), "closeButton");
        float largestBackOnTheWay = 0;
        // The largest size is kept over the frames between the map's going and the next screen's
        // coming, so even a brief appearance of the button is caught. From the menu no other
        // screen follows, and the wait ends with the map.
        ASSERT_TRUE(game.RunUntil([&] {
            if (!Popup(MapPopup) && !isNextScreenShown)
                largestBackOnTheWay = std::max(largestBackOnTheWay, backSize());
            return !Popup(MapPopup) && (!isAfterAWin || isNextScreenShown);
        })) << isAfterAWin;
        EXPECT_TRUE(isCloseHiddenWithTheMap) << isAfterAWin;
        if (isAfterAWin) {
            EXPECT_EQ(largestBackOnTheWay, 0) << "the match's pause button, under the curtain";
        }
        EXPECT_TRUE(game.RunUntil([&] { return backSize() > 0.99f; }, 2)) << isAfterAWin;
    }
}

TEST(MapPopup, HidesTheWorldOnlyWhileItIsWhole) {
    MapGame game(10);
    WorldMarker world(game);
    game.OpenMap(0.2f);
    EXPECT_TRUE(world.IsDrawn()) << "through the sea as it comes in";
    game.RunFor(0.8f);
    EXPECT_FALSE(world.IsDrawn());
    // No time is run between this press and the check, so the world must be drawn again from the
    // start of the closing, not from its end.
    game.player.Press(*Popup(MapPopup), "closeButton");
    EXPECT_TRUE(world.IsDrawn()) << "as soon as it begins to go";
    EXPECT_TRUE(game.MapCloses());
}

TEST(PinataPopup, HoldsTheMapUntilItIsBurstAndItsBatConfirmed) {
    MapGame game(6);
    // The reward is given before the map opens, so that the map finds a piñata waiting.
    PinataManager::Instance()->GiveReward();
    game.OpenMap(0.8f);
    game.TapKey(Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return Popup(PinataPopup) && Popup(PinataPopup)->IsShown(); }));
    game.RunFor(0.5f);
    // This press must not close the piñata, as the four taps below still need it.
    game.TapKey(Key::Escape);

    // A pick is available before each of the four taps and no longer after the fourth, which
    // bursts the piñata and locks the input while the reward is revealed.
    for (int tap = 0; tap < 4; ++tap) {
        EXPECT_TRUE(PinataManager::Instance()->IsPinataPickAvailable());
        game.Tap(Screen::Size() / 2);
        game.RunFor(1);
    }
    EXPECT_FALSE(PinataManager::Instance()->IsPinataPickAvailable());
    EXPECT_TRUE(GUIManager::IsInputLocked());
    game.RunFor(1);
    EXPECT_EQ(Popup(PinataPopup)->GetTransform()->Find("Panel/Reward/Root/Bat")->GetComponent<Skeleton>()->Skin(),
              "Toucan");

    game.player.Press(*Popup(PinataPopup), "rewardConfirmButton");
    EXPECT_TRUE(BitManager::Instance()->IsNewClubOpenedByMap());
    // Confirming the bat is enough to close the map too; its own button is not pressed.
    EXPECT_TRUE(game.MapCloses());
    EXPECT_FALSE(Popup(PinataPopup));
}

TEST(DailyGift, WaitsWhenLeftAndPaysItsCoinsOnce) {
    GiftGame game(1);
    game.OpenCalendar();
    game.TapKey(Key::Escape);
    game.WaitFor(GUIScreenType::Menu);
    game.OpenCalendar();
    game.player.Press(*ScreenOf(GUIScreenType::Universal), "backButton");
    game.WaitFor(GUIScreenType::Menu);
    EXPECT_EQ(Coins(), 0);

    const int gift = GiftManager::Instance()->RewardByType(DailyGiftCellType::CoinsMedium);
    // A gift of zero would let the checks below pass without any payment.
    ASSERT_GT(gift, 0);
    game.OpenCalendar();
    game.Claim();
    // The second claim follows at once, while the first is still being carried out. It must
    // neither double the coins nor move the gift number from 2 on to 3.
    game.Claim();
    game.WaitFor(GUIScreenType::Menu);
    EXPECT_EQ(Coins(), gift);
    EXPECT_EQ(GiftManager::Instance()->CurrentDailyGiftNumber(), 2);
}

TEST(Roulette, OpensAClaimedChestDespiteTheBackKeyAndPaysThePrizeUnderThePointer) {
    GiftGame game(2);
    game.OpenCalendar();
    game.Claim();
    // The gift of day 2 is a chest that leads to the roulette. The back key is pressed once on the
    // way there and once on arrival, and neither press may lose the prize.
    game.TapKey(Key::Escape);
    game.WaitFor(GUIScreenType::Roulette);
    game.TapKey(Key::Escape);
    EXPECT_EQ(Coins(), 0);

    const auto slots = ScreenOf(GUIScreenType::Roulette)->GetComponentsInChildren<GUIRouletteSlot>();
    game.RunFor(3.5f);
    // Once the wheel has had time to stop, the slot with the greatest height is the one under the
    // pointer. Its prize is read now, because the roulette screen no longer exists when the coins
    // are compared.
    const Ref<GUIRouletteSlot> topmost =
        std::ranges::max(slots, {}, [](Ref<GUIRouletteSlot> slot) { return slot->GetTransform()->Position().y; });
    EXPECT_EQ(topmost, slots.front());
    const int prize = RouletteManager::Instance()->CoinsRewardByType(topmost->RewardType());
    game.WaitFor(GUIScreenType::Menu);
    EXPECT_EQ(Coins(), prize);
    EXPECT_FALSE(ScreenOf(GUIScreenType::Roulette));
    game.player.StartMatch();
}

TEST(Roulette, LeavesThePrizeOnTheScreenLongEnoughToBeRead) {
    GiftGame game(2);
    game.OpenCalendar();
    game.Claim();
    game.WaitFor(GUIScreenType::Roulette);
    const Ref<GUIControl> banner =
        ScreenOf(GUIScreenType::Roulette)->GetTransform()->Find("Banner")->Owner()->GetComponent<GUIControl>();
    ASSERT_TRUE(game.RunUntil([&] { return !banner->IsHidden(); }, 10));

    bool isLeaving = false;
    // The flag stays set once the roulette has been left, whatever screen changes follow.
    GUIScreenManager::OnHideCurrentAndShowScreen.Add(
        [&](GUIScreenType from, GUIScreenType) { isLeaving = isLeaving || from == GUIScreenType::Roulette; });
    int ticks = 0;
    // Counts frames from the banner's appearance to the leaving. At 60 frames a second, 2.9
    // seconds are 174 ticks; the limit of 600, or ten seconds, ends the loop if the screen never
    // goes.
    while (!isLeaving && ticks < 600) {
        game.Tick();
        ++ticks;
    }
    // It comes under a shower of coins, and then needs a moment to be read.
    EXPECT_GE(ticks / 60.0f, 2.9f);
    EXPECT_LT(ticks, 600);
}

} // namespace
