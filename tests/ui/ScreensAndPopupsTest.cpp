/*
 * Checks the order in which popups and screens come and go, and when the input lock is held. The
 * two fixtures write show and hide events into the diary; popups are noted as they hide, so their
 * diary gives the order of closing. Animations need world time, so tests let it run, or wait for
 * the lock to be released, before the next step. Some steps act during an animation on purpose.
 */
#include "InterfaceFixture.h"
#include "core/shell/GameManager.h"
#include "engine/render/Renderer.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUILoaderScreen.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/sprites/spxSpriteFromTexture.h"

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;

class Popups : public InterfaceFixture {
protected:
    using enum GUIPopupType;

    Popups() {
        GUIPopup::OnHide.Add([this](Ref<GUIPopup> popup) { diary.push_back(EnumName(popup->PopupType())); });
    }

    // Needs an open popup, as back() of an empty list is undefined. The first wait lets the popup
    // arrive and take touches; the second lets it leave and the next one come.
    void CloseTopPopup() {
        world.RunFor(0.5f);
        Tap(*popups->ActivePopups().back()->GetTransform()->Find("Panel/Rows/Buttons/OkButton"));
        world.RunFor(0.5f);
    }

    Ref<GUIPopupManager> popups = Spawn<GUIPopupManager>("extends: templates/managers/GUIPopupManager");
};

TEST_F(Popups, WaitByWeightThenByAgeAndSkipAMissingTemplate) {
    world.ExpectError("No template for the popup None");
    popups->ShowPopup(NoInternet);
    popups->ShowPopup(NoVideo, {}, false, true, 5);
    popups->ShowPopup(OopsPopup, {}, false, true, 5);
    popups->ShowPopup(None, {}, false, true, 7);
    popups->ShowPopup(ErrorMessage, {}, false, true, 9);
    // With the fourth argument false the request does not wait behind NoInternet and is lost, for
    // all its weight of 99.
    popups->ShowPopup(NoVideo, {}, false, false, 99);
    // Six requests give four popups: NoInternet at once, then weight 9, then the two of weight 5
    // by age. None, of weight 7, has no template and is passed over.
    for (int i = 0; i < 4; ++i)
        CloseTopPopup();
    EXPECT_THAT(diary, ElementsAre("NoInternet", "ErrorMessage", "NoVideo", "OopsPopup"));
    EXPECT_FALSE(popups->IsAnyPopupShowing());
    EXPECT_FALSE(GUIManager::IsInputLocked());
}

TEST_F(Popups, AnOverlayTakesTheTouchesAndHoldsTheQueue) {
    popups->ShowPopup(NoInternet);
    popups->ShowPopup(NoVideo);
    popups->ShowPopup(ErrorMessage, {}, true);
    EXPECT_EQ(popups->PopupByType(ErrorMessage)->GetComponent<SortingGroup>()->sortingOrder, 10);
    // Closes the overlay ErrorMessage. NoInternet beneath is still open, so NoVideo goes on
    // waiting and the queue counts 1.
    CloseTopPopup();
    EXPECT_THAT(diary, ElementsAre("ErrorMessage"));
    EXPECT_EQ(popups->CountPopupsInQueue(), 1);
}

TEST_F(Popups, TheBackKeyClosesOnceAndRespectsTheLock) {
    popups->ShowPopup(NoInternet);
    GUIManager::InputDisable(root);
    world.TapKey(Key::Escape);
    world.RunFor(1);
    EXPECT_TRUE(diary.empty());

    GUIManager::InputEnable(root);
    world.TapKey(Key::Escape);
    world.TapKey(Key::Escape);
    world.RunFor(1);
    EXPECT_THAT(diary, ElementsAre("NoInternet"));
}

TEST_F(Popups, OneThatIsHidingIgnoresTheBackKeyEvenWithInputOn) {
    popups->ShowPopup(NoInternet);
    world.RunFor(0.5f);
    const Ref<GUIPopup> popup = popups->PopupByType(NoInternet);
    popup->Hide();
    // Lifts the lock that hiding took, so that just the popup's own state can turn the key away.
    GUIManager::InputEnable(popup);
    world.TapKey(Key::Escape);
    EXPECT_FALSE(GUIManager::IsInputLocked()); // a second Hide would have locked it again
}

namespace {

// A screen that counts the back presses it hears.
struct BackCounter : GUIScreen {
    static void Describe(Fields<BackCounter>& fields) { fields.Base<GUIScreen>(); }
    void TouchManager_AndroidEscapeEvent() override { ++backPresses; }

    int backPresses = 0;
};

} // namespace

class Screens : public InterfaceFixture {
protected:
    using enum GUIScreenType;

    Screens() {
        for (const std::string name : {"Menu", "Game", "Home", "DailyGift"})
            world.Define("templates/" + name,
                         "{/Body: {TweenScale: {duration: 0.2}}, GUIScreen: {tweensData: Body, screenType: " + name +
                             "}}");
        screens = Spawn<GUIScreenManager>(R"(
            GUIScreenManager:
              switchPlaneTemplate: templates/ui/screens/SwitchPlane
              clearingHistoryScreens: Home
              screensTemplates: [templates/Menu, templates/Game, templates/Home, templates/DailyGift, templates/ui/screens/Loading])");
        GUIScreen::OnShow.Add([this](Ref<GUIScreen> screen) { diary.push_back("+" + screen->Name()); });
        GUIScreen::OnHide.Add([this](Ref<GUIScreen> screen) { diary.push_back("-" + screen->Name()); });
    }

    // Screens hold the input lock while they animate, so its release marks the end. A failed
    // assertion leaves this helper, not the test that called it.
    void Settle() {
        ASSERT_TRUE(world.RunUntil([] { return !GUIManager::IsInputLocked(); }, 3));
    }

    Ref<GUIScreenManager> screens;
};

TEST_F(Screens, StackInDepthUntilOneClearsTheHistory) {
    screens->ShowScreen(Menu);
    screens->ShowScreen(Game);
    Settle();
    const Ref<GUIScreen> menu = screens->ScreenByType(Menu);
    // Covered by Game, the menu stands at 350; shown again, it comes to 200.
    EXPECT_EQ(menu->GetTransform()->Position().z, 350);
    screens->ShowScreen(Menu);
    EXPECT_EQ(menu->GetTransform()->Position().z, 200);

    screens->ShowScreen(Home); // while the menu still holds its lock
    Settle();
    // A Ref reads false once its object is destroyed, so clearing the history must destroy the
    // menu, not just hide it.
    EXPECT_FALSE(menu);
    EXPECT_FALSE(screens->ScreenByType(Game));
}

TEST_F(Screens, TheLastQueuedGoesFirstBehindThePlane) {
    screens->ShowScreen(Game);
    Settle();
    screens->EnqueueScreenToShow(Home);
    screens->EnqueueScreenToShow(DailyGift);
    // Asks for Menu but brings DailyGift, queued last; the next call asks for Game but brings
    // Menu, ahead of Home. The note is written once Menu itself is up, not after this first
    // switch.
    screens->HideCurrentAndShow(Menu, Note("menu"), true, true, false, true);
    EXPECT_TRUE(GUIManager::IsInputLocked());
    Settle();
    screens->HideCurrentAndShow(Game, {}, true, true, true);
    Settle();
    EXPECT_THAT(diary, ElementsAre("+Game", "-Game", "+DailyGift", "-DailyGift", "+Menu", "menu"));
}

TEST_F(Screens, OneThatIsHidingIgnoresTheBackKeyEvenWithInputOn) {
    RegisterClasses<BackCounter>();
    const auto screen = Spawn<BackCounter>("{/Body: {TweenScale: {duration: 0.2}}, BackCounter: {tweensData: Body}}");
    screen->Show();
    Settle();
    world.TapKey(Key::Escape);
    screen->Hide();
    GUIManager::InputEnable(screen);
    world.TapKey(Key::Escape);
    EXPECT_EQ(screen->backPresses, 1);
}

TEST_F(Screens, TheLoadingScreenHoldsInputWhileItIsUp) {
    screens->ShowScreen(Loading);
    // Showing it twice must not take a second lock, as a single HideScreen has to release it.
    screens->ShowScreen(Loading);
    world.RunFor(1);
    EXPECT_TRUE(GUIManager::IsInputLocked());
    screens->HideScreen(Loading);
    Settle();
}

TEST_F(Screens, OneUnderAnInactiveParentAnnouncesEachStepOnce) {
    GUIScreen::OnShowStart.Add(Note("showing"));
    GUIScreen::OnHideStart.Add(Note("hiding"));
    const Ref<Transform> shelf = Spawn("active: false")->GetTransform();
    const Ref<GUIScreen> menu = Instantiate(screens->ScreenTemplateByType(Menu), shelf);
    // No world time runs here, so both steps must finish inside their calls; one left waiting for
    // its tween would miss from the diary.
    menu->Show();
    menu->Hide();
    EXPECT_THAT(diary, ElementsAre("showing", "+Menu", "hiding", "-Menu"));
    EXPECT_FALSE(GUIManager::IsInputLocked());
}

TEST_F(Screens, TheLoaderCoversEverythingUntilAMomentAfterLoadingBegins) {
    const auto loader = Spawn<GUILoaderScreen>(
        "{extends: templates/ui/screens/Loader, GUILoaderScreen: {loaderDuration: 1, loaderMinDuration: 9}}");
    GUILoaderScreen::OnLoaderHide.Add(Note("gone"));
    loader->ShowImmediately();
    world.RunFor(3);
    const auto picture = loader->GetComponentInChildren<spxSpriteFromTexture>();
    const Ref<Texture> texture = picture->GetTexture();
    EXPECT_NEAR(picture->CachedRenderer()->WorldBounds().size.x, 2208, 1);

    GameManager::OnGamePreLoad.Raise();
    world.RunFor(1.1f);
    // Loading began 1.1 seconds ago and the loader is still up; at 2.1 it is gone, though
    // loaderMinDuration is 9 and about 5 seconds have passed in all.
    EXPECT_TRUE(loader->IsShown());
    world.RunFor(1);
    EXPECT_THAT(diary, ElementsAre(StartsWith("+"), StartsWith("-"), "gone"));
    EXPECT_FALSE(loader);
    EXPECT_FALSE(texture);
    EXPECT_FALSE(GUIManager::IsInputLocked());
}
