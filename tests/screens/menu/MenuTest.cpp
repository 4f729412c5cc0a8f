#include "core/preferences/CustomPlayerPrefs.h"
#include "engine/host/Screen.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "level/LevelManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "progression/upgrades/UpgradeManager.h"
#include "screens/menu/GUIMenuScreen.h"
#include "screens/menu/GUIProposalControl.h"
#include "screens/menu/GUIUpgradeControl.h"
#include "support/game/TestGame.h"
#include "ui/GUIManager.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/sprites/spxSlicedSprite.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

struct Menu : TestGame {
    explicit Menu(const autoplay::SavedGame& saved) : TestGame(saved) {
        player.WaitForMenu();
        RunFor(1);
    }

    static GUIMenuScreen& Get() {
        return *GUIScreenManager::Instance()->ScreenByType<GUIMenuScreen>(GUIScreenType::Menu);
    }
    // The index must be that of an upgrade card, since the result of the cast is dereferenced at
    // once.
    static GUIUpgradeControl& Card(int index) { return *Get().Cards().at(index).As<GUIUpgradeControl>(); }
    static int Level(int card) { return Card(card).CurrentUpgradeInfo()->Level(); }

    // Expects exactly one visible card but goes on if that fails. With none visible, find stops at
    // the end and the result is the number of cards, which matches no index.
    static int OpenCard() {
        const auto& cards = Get().Cards();
        EXPECT_EQ(std::ranges::count(cards, true, &GUIMovingMenuControl::IsVisible), 1);
        return static_cast<int>(std::ranges::find(cards, true, &GUIMovingMenuControl::IsVisible) - cards.begin());
    }

    void TapIcon(int card) {
        player.Press(*Get().Cards().at(card), "iconButton");
        RunFor(0.6f);
    }

    static Vector2 BuyButton(int card) {
        // The position counts from the middle of the screen and a touch from its corner, so half
        // the screen is added: at a width of 1000, x = -100 becomes 400.
        const Ref<Transform> button = Card(card).GetTransform()->Find("Main/Inside/Description/Content/Buy/Button");
        return button->Position().XY() + Screen::Size() / 2;
    }
};

TEST(Menu, KeepsOneCardOpenAndFallsBackToTheFirst) {
    Menu menu({});
    EXPECT_EQ(menu.OpenCard(), 0);
    // Pairs of the card tapped and the card then open. They run on one menu, so each starts where
    // the last ended: the second tap on 1 closes it and 0 opens in its place, while a tap on 0
    // when it is open leaves it open.
    for (const auto& [tapped, open] : {std::pair{2, 2}, {3, 3}, {1, 1}, {1, 0}, {0, 0}}) {
        menu.TapIcon(tapped);
        EXPECT_EQ(menu.OpenCard(), open) << tapped;
    }
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelState(), LevelState::MainMenu);
}

TEST(Menu, SellsALevelAtExactlyItsPriceAndNoMore) {
    Menu menu({});
    // The coins equal the price exactly, so the first tap leaves level 1 and 0 coins. The second
    // finds nothing to spend and must change neither.
    StatsManager::CommonStats().AddCoins(menu.Card(0).CurrentUpgradeInfo()->CurrentPrice());
    for (int tap = 0; tap < 2; ++tap) {
        menu.player.Tap(menu.BuyButton(0));
        menu.RunFor(1);
        EXPECT_EQ(menu.Level(0), 1);
        EXPECT_EQ(StatsManager::CommonStats().Coins(), 0);
    }
}

TEST(Menu, BuysFasterWhileHeldAndStopsAtTheTop) {
    Menu menu({.coins = 1e9f});
    menu.TapIcon(1);
    // The button is not let go again in this test, so the hold goes on through all the checks
    // below.
    menu.Press(menu.BuyButton(1));
    menu.RunFor(1);
    EXPECT_EQ(menu.Level(1), 3); // at once, then after 0.45 and 0.4 s
    menu.RunFor(30);
    EXPECT_TRUE(menu.Card(1).IsUpgradeCompleted());
    // Still held with the card complete, the button must take no more coins in the next second.
    const float coins = StatsManager::CommonStats().Coins();
    menu.RunFor(1);
    EXPECT_EQ(StatsManager::CommonStats().Coins(), coins);
    EXPECT_EQ(menu.Level(0), 0);
}

TEST(Menu, TheUpgradeTutorialAllowsNothingButItsPurchase) {
    Menu menu({.tutorialsDone = 2, .coins = 5000});
    // Neither a tap in the middle of the screen nor a purchase on another card may get through,
    // though 5000 coins are there to spend.
    menu.player.Tap(Screen::Size() / 2);
    menu.TapIcon(1);
    menu.player.Tap(menu.BuyButton(1));
    EXPECT_EQ(menu.Level(1), 0);
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelState(), LevelState::MainMenu);

    menu.TapIcon(0);
    menu.player.Tap(menu.BuyButton(0));
    menu.RunFor(1);
    EXPECT_FALSE(TutorialManager::Instance()->IsUpgradeTutorialActive());
    menu.player.StartMatch();
}

// Its upgrade is bought out: the lesson would wait for good for a purchase that can never be made.
TEST(Menu, TheUpgradeTutorialLetsThePlayerOnWhenItsUpgradeIsBoughtOut) {
    Menu menu({.upgradeLevel = 1'000, .tutorialsDone = 2, .coins = 5000});
    // Checks the premise: if level 1000 were short of the top, there would still be something to
    // buy and the next check would mean nothing.
    ASSERT_TRUE(UpgradeManager::Instance()->GetUpgradeInfo(UpgradeManager::TutorialUpgradeType())->IsMaxLevel());
    EXPECT_TRUE(TutorialManager::Instance()->IsUpgradeTutorialFinished());
    menu.player.StartMatch();
}

TEST(Menu, QuitsOnlyOnASecondBackPressWithinTwoSeconds) {
    Menu menu({});
    menu.TapKey(Key::Escape);
    menu.RunFor(2.1f);
    // This press comes 2.1 s after the first, too late to be its second, so it counts as a new
    // first one. The next follows at once and quits.
    menu.TapKey(Key::Escape);
    EXPECT_FALSE(menu.devices.platform.IsQuitRequested());
    menu.TapKey(Key::Escape);
    EXPECT_TRUE(menu.devices.platform.IsQuitRequested());
}

TEST(Menu, ForgetsABackPressWhenThePlayerGoesToTheCalendarAndBack) {
    TestGame game({.level = 4}, {}, [](TestWorld&) {
        CustomPlayerPrefs::SetDateTime("last_daily_gift_date_key", DateTime::Now() - TimeSpan::FromDays(2));
    });
    // The screen type alone is not enough: input may still be locked while the screens change, and
    // the next key would come too early.
    const auto waitFor = [&](GUIScreenType type) {
        game.player.WaitUntil(EnumName(type), [type] {
            return GUIScreenManager::Instance()->CurrentScreenType() == type && !GUIManager::IsInputLocked();
        });
    };
    game.player.WaitForMenu();
    game.RunFor(2);
    const Ref<GUIMenuScreen> menu = &Menu::Get();
    game.TapKey(Key::Escape);
    const auto card = menu->GetComponentInChildren<GUIProposalControl>();
    // The card may be open already, and a tap on its icon could then close it.
    if (!card->IsVisible())
        game.player.Press(*card, "iconButton");
    game.RunFor(0.6f);
    game.player.Press(*card, "proposalButton");
    waitFor(GUIScreenType::DailyGift);
    game.TapKey(Key::Escape);
    waitFor(GUIScreenType::Menu);
    // The same screen object has come back, so a press it still remembered would show up as a quit
    // at the next one.
    ASSERT_EQ(&Menu::Get(), menu.Get());
    game.TapKey(Key::Escape);
    EXPECT_FALSE(game.devices.platform.IsQuitRequested());
}

// The largest particle at the edge of the emitter's shape, from the emitter.
float Reach(const ParticleEmitter& emitter) {
    // Starting from 1 keeps the full size for a curve whose keys all lie lower. With a shape of
    // 10, a largest size of 8, a highest key of 1.5 and a scale of 1, the reach is 10 + 8 * 1.5 /
    // 2 = 16.
    float growth = 1;
    for (const Curve::Key& key : emitter.sizeOverLife.keys)
        growth = std::max(growth, key.value);
    const float shape = std::max(emitter.shape.radius, emitter.shape.size.y / 2);
    return (shape + emitter.size.max * growth / 2) * emitter.GetTransform()->WorldScale().y;
}

TEST(Menu, TheShineOfAnOfferStaysWithinItsCard) {
    for (const bool isGiftDue : {true, false}) {
        SCOPED_TRACE(isGiftDue ? "the calendar" : "the free chest");
        TestGame game({.level = 4}, {}, [isGiftDue](TestWorld&) {
            if (isGiftDue)
                CustomPlayerPrefs::SetDateTime("last_daily_gift_date_key", DateTime::Now() - TimeSpan::FromDays(2));
        });
        game.player.WaitForMenu();
        game.RunFor(2);
        const auto card = Menu::Get().GetComponentInChildren<GUIProposalControl>();
        for (const bool isOpen : {false, true}) {
            if (card->IsVisible() != isOpen)
                game.player.Press(*card, "iconButton");
            game.RunFor(1);
            const Ref<Transform> back = card->GetTransform()->Find("Main/Back");
            const Bounds border =
                back->Owner()->GetComponent<spxSlicedSprite>()->GetBounds().Transformed(back->LocalToWorld());
            // Counts the emitters that have particles. Without the check on it below, a card that
            // did not shine at all would pass.
            int shining = 0;
            for (const Ref<ParticleEmitter>& emitter : card->Owner()->GetComponentsInChildren<ParticleEmitter>()) {
                if (emitter->ParticleCount() == 0)
                    continue;
                ++shining;
                const Vector3 at = emitter->GetTransform()->Position();
                EXPECT_LE(at.y + Reach(*emitter), border.Max().y) << emitter->Owner()->Name() << " open " << isOpen;
                EXPECT_GE(at.y - Reach(*emitter), border.Min().y) << emitter->Owner()->Name() << " open " << isOpen;
            }
            EXPECT_GT(shining, 0) << "open " << isOpen;
        }
    }
}

} // namespace
