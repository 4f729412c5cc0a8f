/*
 * Tests the home screen inside a running TestGame: a test stores a family, walks there from the
 * menu, lets game time pass and reads labels, clips and objects from the scene. GoHome stores the
 * family after the menu is up and before the home button is pressed, so the screen opens on that
 * state; Revisit goes the same way without storing, which shows what an earlier visit left behind.
 * The WaitFor pair returns once a screen or popup is ready for use. The static helpers look their
 * objects up at each call, so they stay right after the home was closed and opened again.
 */
#include "autoplay/SavedFamily.h"
#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemManager.h"
#include "engine/host/Screen.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "level/LevelManager.h"
#include "progression/stats/StatsManager.h"
#include "screens/home/GUIEggPopup.h"
#include "screens/home/GUIHomeScreen.h"
#include "screens/home/family/GUIHomeScreenEgg.h"
#include "screens/home/family/GUIHomeScreenPenguin.h"
#include "support/game/TestGame.h"
#include "support/game/WorldMarker.h"
#include "ui/GUIManager.h"
#include "ui/controls/GUIControl.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/sprites/spxSlicedSprite.h"
#include "ui/text/spxTextMesh.h"

#include <gtest/gtest.h>

using namespace engine;
using enum GUIPopupType;

namespace {

// Far more than the 300 s of the third egg, for one, so a pending egg saved with it is due as soon
// as the home opens.
constexpr double LONG_AGO = 10'000; // seconds

class Home : public testing::Test {
protected:
    void GoHome(const autoplay::SavedFamily& family) {
        game.player.WaitForMenu();
        game.RunFor(2); // for the splash to fade
        family.Store();
        Revisit();
    }

    void Revisit() {
        game.player.Press(*Screens()->ScreenByType(GUIScreenType::Menu), "homeButton");
        WaitFor(GUIScreenType::Home);
    }

    // Being current is not enough: the input lock must have lifted too, so that the press which
    // follows can land.
    void WaitFor(GUIScreenType type) {
        game.player.WaitUntil(EnumName(type),
                              [&] { return Screens()->CurrentScreenType() == type && !GUIManager::IsInputLocked(); });
    }

    // IsOpen is asked first because Popup gives null until the popup exists. One more second
    // passes once it is shown, so times measured after this call start that much later.
    void WaitFor(GUIPopupType type) {
        game.player.WaitUntil(EnumName(type), [&] { return IsOpen(type) && Popup(type)->IsShown(); });
        game.RunFor(1);
    }

    // The fourth tap is the one that opens the egg. Nothing is awaited here, so the caller has to
    // run the game on before it looks for the reward.
    void TapEggOpen() {
        for (int i = 0; i < 4; ++i)
            game.Tap(Screen::Size() / 2);
    }

    static Ref<GUIScreenManager> Screens() { return GUIScreenManager::Instance(); }
    static Ref<GUIScreen> HomeScreen() { return Screens()->ScreenByType(GUIScreenType::Home); }
    static Ref<GUIPopup> Popup(GUIPopupType type) { return GUIPopupManager::Instance()->PopupByType(type); }
    // True as soon as the manager has the popup, even while it is still coming in.
    static bool IsOpen(GUIPopupType type) { return static_cast<bool>(Popup(type)); }
    // The home must exist and the path must lead to something, since both results are used
    // directly.
    static Ref<SceneObject> Part(std::string_view path) { return HomeScreen()->GetTransform()->Find(path)->Owner(); }
    static std::string Text(std::string_view path) { return Part(path)->GetComponent<spxTextMesh>()->Text(); }
    static std::string Hatched() { return Text("Top/Center/Eggs/EggCounter/Label"); }
    static std::string TimeLeft() { return Text("Timer/Bubble/Time"); }
    // Counts components in the scene, not the saved number, so a chick that was stored but not put
    // on the screen is noticed. The parents don't add to it: two hatched chicks give 2.
    static std::size_t ChickCount() { return HomeScreen()->GetComponentsInChildren<GUIHomeScreenPenguin>().size(); }
    // The hint belongs to the Universal screen, so it can be asked for whether the menu or the
    // home is current.
    static bool IsAimHintHidden() {
        const auto hint = Screens()->ScreenByType(GUIScreenType::Universal)->GetTransform()->Find("Middle/Center/Hint");
        return hint->Owner()->GetComponent<GUIControl>()->IsHidden();
    }
    static bool IsEggInNest() { return Part("Family/Nest")->GetComponent<GUIHomeScreenEgg>()->IsEggAvailable(); }
    static std::string ClipOf(const std::string& member) {
        return Part("Family/" + member)->GetComponentInChildren<Skeleton>()->Current(0)->clip->Name();
    }

    // GoogleTest builds a new fixture for each test, so no test plays on in the game of another.
    TestGame game{{.level = 4}};
};

TEST_F(Home, ShowsTheHatchedChicksAndCountsDownTheNextEgg) {
    // The third egg takes five minutes, and the way home takes a moment.
    GoHome({.hatched = 2, .pending = 1, .secondsIncubated = 200});
    EXPECT_EQ(Hatched(), "2/5");
    EXPECT_EQ(ChickCount(), 2u);
    EXPECT_TRUE(IsEggInNest());
    // 300 s less the 200 s incubated leaves 100 s, or 00:01:40. The seconds are left open because
    // the way home uses some of them.
    EXPECT_TRUE(TimeLeft().starts_with("00:01:")) << TimeLeft();

    ASSERT_TRUE(game.RunUntil([] { return TimeLeft() == "00:00:00"; }, 101));
    // The label cuts off fractions, so it reads zero while almost a second is left. The popup must
    // still be missing 0.9 s later and be there after 1.1 s.
    game.RunFor(0.9f);
    EXPECT_FALSE(IsOpen(EggPopup));
    game.RunFor(0.2f);
    EXPECT_TRUE(IsOpen(EggPopup));
}

TEST_F(Home, KeepsTheAimHintOfTheMenuAway) {
    game.player.WaitForMenu();
    // The hint must have been up once, or its absence later would prove nothing.
    ASSERT_TRUE(game.RunUntil([] { return !IsAimHintHidden(); }, 10));

    // The hint lies above the curtain between two screens: it must be gone before the home comes out behind it.
    game.player.Press(*Screens()->ScreenByType(GUIScreenType::Menu), "homeButton");
    ASSERT_TRUE(game.RunUntil([] { return HomeScreen() && HomeScreen()->Owner()->IsActiveInHierarchy(); }, 5));
    EXPECT_TRUE(IsAimHintHidden());
    game.RunFor(5);
    EXPECT_TRUE(IsAimHintHidden());
}

TEST_F(Home, KeepsTheAimHintAwayWhenTheBearArrivesBehindIt) {
    // On a new level the bear comes by golf cart, and a ready egg takes the player home before he has arrived.
    game.Relaunch();
    // Both saves go between Relaunch and Launch, so that the launch starts from them. GoHome would
    // not do, as the home has to open here without its button.
    autoplay::SavedGame{.level = 4, .isLevelNew = true}.Store();
    autoplay::SavedFamily{.hatched = 2, .pending = 1, .secondsIncubated = LONG_AGO}.Store();
    game.Launch();
    WaitFor(GUIScreenType::Home);
    // Makes sure that the bear's arrival, awaited next, falls into the time when the home is
    // already showing.
    ASSERT_FALSE(LevelManager::Instance()->IsAllowedToStartPlaying());
    ASSERT_TRUE(game.RunUntil([] { return LevelManager::Instance()->IsAllowedToStartPlaying(); }, 10));
    game.RunFor(5);
    EXPECT_TRUE(IsAimHintHidden());

    // The menu still gives it.
    WaitFor(EggPopup);
    TapEggOpen();
    // The reward may take up to 2 s after the last tap, and its button is deaf for a moment after
    // that.
    game.RunFor(2.5f);
    game.player.Press(*Popup(EggPopup), "rewardConfirmButton");
    ASSERT_TRUE(game.RunUntil([] { return !IsOpen(EggPopup); }, 3));
    EXPECT_TRUE(IsAimHintHidden());
    game.player.Press(*HomeScreen(), "startButton");
    WaitFor(GUIScreenType::Menu);
    // Shows that the hint was held back by the home, and not lost for good after such a launch.
    EXPECT_TRUE(game.RunUntil([] { return !IsAimHintHidden(); }, 5));
}

TEST_F(Home, IsLeftByItsButtonAndByTheBackKeyButNotFromUnderAPopup) {
    GoHome({.hatched = 1});
    GUIPopupManager::Instance()->ShowPopup(NoInternet);
    WaitFor(NoInternet);
    // One press of the key closes one thing: the popup goes and the home stays. Only the later
    // press, with nothing above the home, leads to the menu.
    game.TapKey(Key::Escape);
    game.RunFor(2);
    EXPECT_FALSE(IsOpen(NoInternet));
    EXPECT_EQ(Screens()->CurrentScreenType(), GUIScreenType::Home);

    // The overlay's back button asks for the settings here.
    game.player.Press(*Screens()->ScreenByType(GUIScreenType::Universal), "backButton");
    WaitFor(Settings);
    game.TapKey(Key::Escape);
    game.RunFor(2);
    EXPECT_FALSE(IsOpen(Settings));
    EXPECT_EQ(Screens()->CurrentScreenType(), GUIScreenType::Home);

    game.TapKey(Key::Escape);
    WaitFor(GUIScreenType::Menu);
    game.RunFor(1);
    Revisit();
    game.RunFor(1);
    game.player.Press(*HomeScreen(), "startButton");
    WaitFor(GUIScreenType::Menu);
    // The home must be gone as an object too, not merely no longer current.
    EXPECT_FALSE(HomeScreen());
}

TEST_F(Home, HidesTheWorldUntilItBeginsToGo) {
    GoHome({.hatched = 1});
    WorldMarker world(game);
    EXPECT_FALSE(world.IsDrawn());
    game.player.Press(*HomeScreen(), "startButton");
    // Asked straight after the press, without waiting for the menu: the world has to be there
    // while the home leaves.
    EXPECT_TRUE(world.IsDrawn());
}

TEST_F(Home, KeepsADueEggForTheNextVisitWhenThePlayerLeavesAtOnce) {
    GoHome({.pending = 1, .secondsIncubated = 55});
    ASSERT_TRUE(game.RunUntil([] { return TimeLeft() == "00:00:00"; }));
    // The popup is due about a second after the label reaches zero. Leaving at 0.85 s comes just
    // before it, and the 0.4 s watched afterwards reach to about 1.25 s, past the moment it would
    // have opened.
    game.RunFor(0.85f);
    game.TapKey(Key::Escape);
    EXPECT_FALSE(game.RunUntil([] { return IsOpen(EggPopup); }, 0.4f));
}

TEST_F(Home, PaysACoinForEachTapOnAPenguinAndNoneForTheScenery) {
    GoHome({.hatched = 1, .pending = 1});
    const struct {
        std::string member;
        float coins;
    } cases[] = {{"Mother", 10}, {"Cap", 10}, {"Nest", 0}, {"Leaves", 0}};
    for (const auto& c : cases) {
        const float before = StatsManager::CommonStats().Coins();
        for (int i = 0; i < 10; ++i)
            game.Tap(*Part("Family/" + c.member + "/Heart"));
        // Ten taps at one coin each make 10. Whole numbers this small are exact in a float, so
        // they can be compared for equality.
        EXPECT_EQ(StatsManager::CommonStats().Coins() - before, c.coins) << c.member;
        // The nest and the leaves must react as well, which shows that their zero does not come
        // from taps that missed.
        EXPECT_TRUE(ClipOf(c.member) == "Tap" || ClipOf(c.member) == "Giggle") << c.member;
    }
    game.RunFor(3);
    // The coins and puffs set off by the taps must have been cleared away by now, not pile up in
    // the scene.
    EXPECT_TRUE(Part("Family/Mother/Coin")->GetTransform()->Children().empty());
    for (const auto& effect : ParticleSystemManager::Instance()->GetComponentsInChildren<ParticleSystemHandler>())
        EXPECT_NE(effect->Name(), "FX_Coin_puff");
}

TEST_F(Home, TheFatherBringsTheEggAndThenTheBasketOnce) {
    GoHome({.hatched = 1, .pending = 1, .isEggNew = true, .isHungry = true});
    EXPECT_FALSE(IsEggInNest());
    EXPECT_TRUE(StatsManager::GameStats().IsNeedToFeedFamily());
    ASSERT_TRUE(game.RunUntil([] { return ClipOf("Cap") == "Happy"; }, 5));
    ASSERT_TRUE(game.RunUntil(IsEggInNest, 5));
    // The need is already settled when the egg lies in the nest, although the basket is awaited
    // only after this.
    EXPECT_FALSE(StatsManager::GameStats().IsNeedToFeedFamily());

    ASSERT_TRUE(game.RunUntil([] { return Part("Family/Basket")->IsActiveSelf(); }, 5));
    game.Tap(*Part("Family/Basket/Heart"));
    // A tap leaves the basket's clip alone until the meal is over; once it stands empty, the same
    // tap plays "Tap".
    EXPECT_NE(ClipOf("Basket"), "Tap");
    ASSERT_TRUE(game.RunUntil([] { return ClipOf("Basket") == "Eaten"; }, 5));
    ASSERT_TRUE(game.RunUntil([] { return ClipOf("Basket") == "Empty"; }, 5));
    game.Tap(*Part("Family/Basket/Heart"));
    EXPECT_EQ(ClipOf("Basket"), "Tap");

    game.TapKey(Key::Escape);
    WaitFor(GUIScreenType::Menu);
    game.RunFor(1);
    Revisit();
    // On the second visit the egg is there at once and the father is not, so the first visit must
    // have used up the news of the egg.
    EXPECT_TRUE(IsEggInNest());
    EXPECT_FALSE(Part("Family/Father")->IsActiveSelf());
}

TEST_F(Home, TheHatchingBubbleLeavesTheFathersBeakInSight) {
    GoHome({.pending = 1, .isEggNew = true});
    const Ref<Skeleton> father = Part("Family/Father")->GetComponent<Skeleton>();
    const int head = father->GetRig()->FindBone("head");
    const Vector2 joint = father->GetRig()->Bones().at(head).joint;
    // The corners of his beak as the rig draws it, facing left: tip and root, chin and brow.
    const Vector2 beak[] = {{-156, 202}, {-156, 260}, {-37, 202}, {-37, 260}};
    const Ref<Transform> bubble = HomeScreen()->GetTransform()->Find("Timer/Bubble");
    // Measured once, before the loop: the check takes the bubble to stand still while the father
    // moves.
    const Bounds panel =
        bubble->Owner()->GetComponent<spxSlicedSprite>()->GetBounds().Transformed(bubble->LocalToWorld());

    int frames = 0;
    for (int tick = 0; tick < 6 * 60; ++tick) {
        game.Tick();
        // With either of them hidden nothing can be covered, so such a tick is not counted.
        if (!father->Owner()->IsActiveInHierarchy() || !bubble->Owner()->IsActiveInHierarchy())
            continue;
        ++frames;
        // Takes a point from the head bone to the father's own space and from there to the world.
        // The beak is given in rig coordinates, so the bone's joint is subtracted first: were it
        // at (-50, 150), the tip (-156, 202) would become (-106, 52).
        const Matrix toWorld = father->GetTransform()->LocalToWorld() * father->BoneToLocal(head);
        for (const Vector2 point : beak) {
            const Vector3 shown = toWorld.TransformPoint(Vector3(point - joint));
            EXPECT_FALSE(shown.x > panel.Min().x && shown.x < panel.Max().x && shown.y > panel.Min().y &&
                         shown.y < panel.Max().y)
                << shown.x << ", " << shown.y << " at " << father->Current(0)->time << " s of "
                << father->Current(0)->clip->Name();
        }
    }
    // If the two were never seen together, the loop would check nothing and pass; this demands
    // more than 60 shared ticks.
    EXPECT_GT(frames, 60);
}

TEST_F(Home, HatchesTheOldestEggInFourTapsAndStartsTheNext) {
    GoHome({.hatched = 2, .pending = 2, .secondsIncubated = LONG_AGO});
    WaitFor(EggPopup);
    // The back key must not dismiss an egg: everything below still needs this popup.
    game.TapKey(Key::Escape);
    const Ref<SceneObject> reward = Popup(EggPopup)->GetTransform()->Find("Panel/Reward/Root")->Owner();
    for (int i = 0; i < 3; ++i)
        game.Tap(Screen::Size() / 2);
    game.RunFor(2);
    EXPECT_FALSE(reward->IsActiveSelf());

    game.Tap(Screen::Size() / 2);
    ASSERT_TRUE(game.RunUntil([&] { return reward->IsActiveSelf(); }, 2));
    EXPECT_EQ(reward->GetComponentInChildren<Skeleton>()->Skin(), "Glasses");
    // The pending count drops from 2 to 1 when the reward appears, while the counter on the screen
    // waits for the confirmation.
    EXPECT_EQ(EggManager::Instance()->PendingEggsCount(), 1);
    game.RunFor(0.6f);
    const Ref<SceneObject> confirm = reward->GetTransform()->Find("ConfirmButton")->Owner();
    // Too early, 0.6 s after the reward appeared: the tap must change nothing. The same tap half a
    // second later counts.
    game.Tap(*confirm);
    EXPECT_EQ(Hatched(), "2/5");

    game.RunFor(0.5f);
    game.Tap(*confirm);
    EXPECT_EQ(Hatched(), "3/5");
    EXPECT_EQ(ChickCount(), 3u);
    // Just under seven minutes: the next egg starts from now. The long incubation belonged to the
    // first egg alone, so no second popup may follow.
    EXPECT_EQ(TimeLeft(), "00:06:59");
    game.RunFor(3);
    EXPECT_FALSE(IsOpen(EggPopup));
}

TEST_F(Home, NothingHatchesWhenNoEggIsPending) {
    GoHome({.hatched = 1});
    GUIPopupManager::Instance()->ShowPopup(EggPopup);
    WaitFor(EggPopup);
    TapEggOpen();
    ASSERT_TRUE(game.RunUntil([] { return !IsOpen(EggPopup); }, 3));
    EXPECT_EQ(EggManager::Instance()->PendingEggsCount(), 0);
    EXPECT_EQ(ChickCount(), 1u);
    // The popup closed without a reward, and this way out must release the input as well.
    EXPECT_FALSE(GUIManager::IsInputLocked());
}

TEST_F(Home, CelebratesTheLastChickOnce) {
    GoHome({.hatched = 4, .pending = 1, .secondsIncubated = LONG_AGO});
    WaitFor(EggPopup);
    TapEggOpen();
    game.RunFor(2.5f);
    game.player.Press(*Popup(EggPopup), "rewardConfirmButton");
    WaitFor(GameFinish);
    // The back key must leave this popup open; its own button closes it.
    game.TapKey(Key::Escape);
    game.RunFor(1);
    ASSERT_TRUE(IsOpen(GameFinish));
    game.player.Press(*Popup(GameFinish), "okButton");
    game.RunFor(2);

    game.TapKey(Key::Escape);
    WaitFor(GUIScreenType::Menu);
    game.RunFor(1);
    Revisit();
    // All five are still hatched on this visit, so the number alone must not bring the celebration
    // back.
    EXPECT_FALSE(game.RunUntil([] { return IsOpen(GameFinish); }, 2));
}

} // namespace
