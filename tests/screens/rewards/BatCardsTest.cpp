/*
 * Plays the bat carousel as a player would and checks which bat is current, what was paid and
 * whether the popup is still open. Each test starts its own game, opens the popup from the menu
 * and then taps, drags or leaves it, running time between steps for the interface to respond. The
 * popup is looked up afresh through its manager on each use, so a closed one shows as a null
 * reference.
 */
#include "engine/host/Screen.h"
#include "progression/bats/BitManager.h"
#include "progression/stats/StatsManager.h"
#include "screens/rewards/bats/GUIBitsChoosingPopup.h"
#include "screens/rewards/bats/GUIScrollItem.h"
#include "screens/rewards/bats/GUIScrollOfferWallItem.h"
#include "support/game/TestGame.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Carousel : TestGame {
    explicit Carousel(float coins = 0, const std::function<void(TestWorld&)>& prepare = {})
        : TestGame({.coins = coins}, {}, prepare) {
        player.WaitForMenu();
        RunFor(1);
    }

    void Open() {
        player.Press(*GUIScreenManager::Instance()->ScreenByType(GUIScreenType::Menu), "bitsChoosingPopupButton");
        RunFor(1.5f);
    }

    static Ref<GUIBitsChoosingPopup> Popup() {
        return GUIPopupManager::Instance()->PopupByType(GUIPopupType::BitsChoosingPopup).As<GUIBitsChoosingPopup>();
    }
    static float CardX(BitType type) { return Popup()->ScrollItems().at(type)->GetTransform()->Position().x; }
    static BitType Current() { return BitManager::Instance()->CurrentBitType(); }

    // Needs an open popup, since the card is found through it. A short time leaves the popup on
    // its way out, for a test of what still happens then.
    void TapCard(BitType type, float seconds = 2) {
        Tap(*Popup()->ScrollItems().at(type)->Owner());
        RunFor(seconds);
    }
};

TEST(BatCards, SellsABatAtItsPriceAndCloses) {
    Carousel game(1499);
    game.Open();
    EXPECT_EQ(game.Popup()->ScrollItems().size(), BitManager::Instance()->BitInfos().size());
    // With 1499 coins both taps are refused: the popup stays and the bat in use does not change.
    for (const BitType locked : {BitType::Snake, BitType::Toucan}) {
        game.TapCard(locked);
        ASSERT_TRUE(game.Popup());
        EXPECT_EQ(game.Current(), BitType::Flamingo);
    }

    // The one coin makes 1500, exactly the price of the Snake, so the purchase leaves 0.
    StatsManager::CommonStats().AddCoins(1);
    game.TapCard(BitType::Snake, 0.1f);
    game.TapCard(BitType::Zebra); // too late
    EXPECT_EQ(game.Current(), BitType::Snake);
    EXPECT_EQ(StatsManager::CommonStats().Coins(), 0);
    EXPECT_FALSE(game.Popup());
}

TEST(BatCards, TheBadgeOfANewlyAffordableBatGoesOnceItIsBought) {
    Carousel game(1499);
    // The coin comes after the start with 1499, so the Snake becomes affordable during this game
    // and earns its badge.
    StatsManager::CommonStats().AddCoins(1);
    game.Open();
    const auto badge = [&] {
        return game.Popup()->ScrollItems().at(BitType::Snake)->GetTransform()->Find("Body/Action/Badge");
    };
    ASSERT_TRUE(badge()->Owner()->IsActiveInHierarchy());
    game.TapCard(BitType::Snake, 0.1f);
    // The badge is found through the popup, so it must be checked before the popup closes.
    ASSERT_TRUE(game.Popup());
    EXPECT_EQ(game.Current(), BitType::Snake);
    EXPECT_FALSE(badge()->Owner()->IsActiveInHierarchy());
}

TEST(BatCards, IsLeftByItsButtonAndByTheBackKeyEvenAfterAChoice) {
    Carousel game;
    game.Open();
    game.player.Press(*game.Popup(), "closeButton");
    game.RunFor(1);
    EXPECT_FALSE(game.Popup());

    game.Open();
    // Half a second is too short for the popup to have gone, so the back key meets a choice
    // already made and must not undo it.
    game.TapCard(BitType::Zebra, 0.5f);
    game.TapKey(Key::Escape);
    game.RunFor(1);
    EXPECT_FALSE(game.Popup());
    EXPECT_EQ(game.Current(), BitType::Zebra);
    game.player.StartMatch();
}

TEST(BatCards, ADragScrollsToTheLastCardAndChoosesNothing) {
    Carousel game;
    game.Open();
    // Each drag goes 600 to the left, 6000 in all, so the list is pulled to its end and the last
    // card must settle at its resting place.
    for (int drag = 0; drag < 10; ++drag)
        game.Drag(Screen::Size() / 2 + Vector2(-400, 0), Screen::Size() / 2 + Vector2(-1000, 0));
    game.RunFor(3);
    ASSERT_TRUE(game.Popup());
    EXPECT_NEAR(game.CardX(BitType::Shark), 790, 5);
}

TEST(BatCards, ScrollsToThePinatasBatOnce) {
    Carousel game;
    BitManager::Instance()->SetBitClaimedByPinata(BitType::Seal);
    game.Open();
    EXPECT_NEAR(game.CardX(BitType::Seal), 0, 1);
    // Opening uses up the claim, so a later opening has no bat to scroll to.
    EXPECT_EQ(BitManager::Instance()->BitClaimedByPinata(), BitType::None);
}

TEST(BatCards, TheOfferWallsCardComesFirstAndNeedsANetwork) {
    Carousel game(0, [](TestWorld& world) {
        world.Define("settings/NxTapjoySettings", "{class: NxTapjoySettings, appKey: key}");
    });
    // 500 hours is nearly 21 days, so this player does not count as a new one.
    StatsManager::CommonStats().FirstLaunchTime.Set(DateTime::Now() - TimeSpan::FromHours(500));
    game.Open();
    const auto offers = game.Popup()->GetTransform()->GetComponentsInChildren<GUIScrollOfferWallItem>().at(0);
    EXPECT_LT(offers->GetTransform()->Position().x, game.CardX(BitType::Flamingo));
    game.devices.platform.reachability = Reachability::NotReachable;
    game.Tap(*offers->Owner());
    game.RunFor(1);
    EXPECT_TRUE(GUIPopupManager::Instance()->IsPopupActive(GUIPopupType::NoInternet));
}

} // namespace
