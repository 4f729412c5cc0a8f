/*
 * Drives the universal overlay with touches, banner requests and screen events, and checks what it
 * shows, reports and pays. The fixture shows a Game screen with one button, then spawns the
 * overlay and writes its main-button events into the diary. Banner tells which pictures are
 * active, so tests let world time run and look again. Waits within a test add up, so a changed
 * wait moves the checks after it.
 */
#include "InterfaceFixture.h"
#include "engine/assets/ContentCheck.h"
#include "progression/stats/StatsManager.h"
#include "screens/rewards/GUIMapPopup.h"
#include "ui/overlay/GUIUniversalScreen.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;
using testing::ElementsAre;

class Overlay : public InterfaceFixture {
protected:
    Overlay() {
        world.Define("templates/Game", R"(
            GUIScreen: {screenType: Game}
            /Button: {extends: templates/ui/kit/Button, position: [0, -400]})");
        Spawn<GUIScreenManager>(R"(
            GUIScreenManager: {switchPlaneTemplate: templates/ui/screens/SwitchPlane, screensTemplates: templates/Game})")
            ->ShowScreen(GUIScreenType::Game);
        world.Spawn("extends: templates/managers/SoundManager"); // a banner's coins ring
        overlay = Spawn<GUIUniversalScreen>(R"(
            extends: templates/ui/overlay/Universal
            GUIUniversalScreen:
              isMainCoinsEffectAvailable: false
              announcersControlsInfos:
                - {info: [SoClose, 1]}
                - [Cool, [Cool, 1, 0, 0.2, 1, 0.2]]
                - [Amazing, [Amazing, 2, 0, 0.2, 1, 0.2, 30]]
                - [Excellent, [Excellent, 2, 0, 0.2, 1, 0.2]])");
        overlay->ShowImmediately();
        overlay->SetCautchProlongedTouchesFromMainButton(true);
        world.Tick();
        // The kind's number picks the word, so the enum must keep down, move and up at 1, 2 and 3.
        GUIUniversalScreen::OnMainButtonInteract.Add([this](auto kind, const SharedTouch&, GUIScreenType screen) {
            diary.push_back(std::array{"", "down ", "move ", "up "}[static_cast<int>(kind)] + EnumName(screen));
        });
    }

    // Joins the names of the active pictures, so two at once would read as CoolAmazing and fail a
    // comparison with one name. SoClose is not looked for and reads as empty.
    std::string Banner() const {
        std::string showing;
        for (const std::string name : {"Cool", "Amazing", "Excellent"})
            if (overlay->GetTransform()->Find("Top/Center/Banners/" + name)->Owner()->IsActiveSelf())
                showing += name;
        return showing;
    }

    Ref<GUIUniversalScreen> overlay;
};

TEST_F(Overlay, ReportsADragUnlessItBeganOnAButtonOrPlayIsNotAllowed) {
    const auto drag = [&](float y) {
        world.Press(OnScreen({0, y, 0}));
        world.Move(OnScreen({50, y, 0}));
        world.Release(OnScreen({50, y, 0}));
        return TakeDiary();
    };
    // At y 0 the finger misses the button, which sits at y -400; a drag begun on the button leaves
    // just its up.
    EXPECT_THAT(drag(0), ElementsAre("down Game", "move None", "up None"));
    EXPECT_THAT(drag(-400), ElementsAre("up None"));
    overlay->SetCautchProlongedTouchesFromMainButton(false);
    EXPECT_THAT(drag(0), ElementsAre());
}

TEST_F(Overlay, AFingerLiftedOverTheMapIsForgotten) {
    world.Press(OnScreen({}));
    // The release falls while the map is up and leaves no up in the diary. The tap then starts
    // with a fresh down, so the old touch is not carried on.
    GUIMapPopup::OnMapNeedToShow.Raise(true);
    world.Release(OnScreen({}));
    GUIMapPopup::OnMapNeedToShow.Raise(false);
    world.Tap(OnScreen({}));
    EXPECT_THAT(diary, ElementsAre("down Game", "down Game", "up None"));
}

TEST_F(Overlay, BannersQueueByPriority) {
    using enum AnnouncerType;
    for (const AnnouncerType type : {SoClose, Amazing, Cool, Amazing, Excellent})
        overlay->ShowAnnouncer(type);

    world.RunFor(1);
    overlay->ShowAnnouncer(Amazing); // holds it for another second
    // The checks fall 1.9, 2.7 and 4.3 seconds after the first requests. Excellent follows Amazing
    // though Cool was asked for earlier, and Cool is not up at the last check.
    world.RunFor(0.9f);
    EXPECT_EQ(Banner(), "Amazing");
    world.RunFor(0.8f);
    EXPECT_EQ(Banner(), "Excellent");
    world.RunFor(1.6f);
    EXPECT_EQ(Banner(), "");
}

TEST_F(Overlay, TheMenusBannersLeaveWithTheMenu) {
    using enum AnnouncerType;
    const auto leave = [&](GUIScreenType from, AnnouncerType first, AnnouncerType second) {
        overlay->ShowAnnouncer(first);
        overlay->ShowAnnouncer(second);
        world.RunFor(0.1f); // still coming in
        GUIScreenManager::OnHideCurrentAndShowScreen.Raise(from, GUIScreenType::Game);
        world.RunFor(0.3f);
        std::string shown = Banner();
        // Lets whatever is still queued play out, so the second call starts with no banner from
        // the first.
        world.RunFor(5);
        return shown;
    };
    const auto coins = [] { return StatsManager::CommonStats().Coins(); };
    const float before = coins();
    EXPECT_EQ(leave(GUIScreenType::Menu, Excellent, Amazing), "") << "neither the one on the screen nor the next";
    // Amazing came second and had not been shown, yet its 30 arrives; Excellent has no sum of its
    // own. The second call adds another 30, hence 60 below.
    EXPECT_FLOAT_EQ(coins(), before + 30) << "a dropped banner still brings its coins";
    EXPECT_EQ(leave(GUIScreenType::Game, Excellent, Amazing), "Excellent") << "the match's own banners stay";
    EXPECT_FLOAT_EQ(coins(), before + 60);
}

TEST_F(Overlay, TheAimHintStandsBackWhileABannerIsUp) {
    const auto hint = overlay->GetTransform()->Find("Middle/Center/Hint")->Owner()->GetComponent<GUIControl>();
    const auto isHintBack = [&] { return world.RunUntil([&] { return hint->IsShown(); }, 1); };
    // Whether the whole hint stood on the screen at some moment while the banner was up.
    const auto overlapsBanner = [&] {
        // The tick lets the banner come up first. If none were active yet, the wait below would
        // end at once and report no overlap without having looked.
        world.Tick();
        bool isOverlapped = false;
        EXPECT_TRUE(world.RunUntil(
            [&] {
                isOverlapped = isOverlapped || (!Banner().empty() && hint->IsShown());
                return Banner().empty();
            },
            3));
        return isOverlapped;
    };
    overlay->ShowSwipeHelp(true);
    EXPECT_TRUE(isHintBack());

    overlay->ShowAnnouncer(AnnouncerType::Cool);
    EXPECT_FALSE(overlapsBanner());
    EXPECT_TRUE(isHintBack()) << "it comes back once the banner has gone";

    // A hint that is asked for under a banner waits for it.
    overlay->ShowSwipeHelp(false);
    overlay->ShowAnnouncer(AnnouncerType::Cool);
    overlay->ShowSwipeHelp(true);
    EXPECT_FALSE(overlapsBanner());
    EXPECT_TRUE(isHintBack());
}

TEST_F(Overlay, ValidationRejectsABannerThatLeavesAsItCame) {
    // Changing finalCurve alone brings the error, so it clashes with a value taken over from the
    // base template.
    world.Define("templates/Alike",
                 "{extends: templates/ui/overlay/Universal, GUIUniversalScreen: {finalCurve: back}}");
    ContentCheck check;
    check.CheckResource("templates/Alike");
    EXPECT_THAT(check.Errors(), testing::Contains(testing::HasSubstr("must differ")));
}
