#include "level/LevelManager.h"

#include "core/scheduling/Scheduler.h"
#include "flight/bear/BeatingCharacter.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "screens/home/GUIEgg.h"
#include "screens/ingame/GUIGameScreen.h"
#include "screens/rewards/GUIMapPopup.h"
#include "ui/overlay/GUIUniversalScreen.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;

namespace {

// The hint of the aim belongs to the menu and the match.
bool IsHintedScreen(GUIScreenType screen) {
    return screen == GUIScreenType::Menu || screen == GUIScreenType::Game;
}

} // namespace

void LevelManager::ListenForHints() {
    Listen(BeatingCharacter::OnInMenuAppearAnimationAllowedToSkip, [this] {
        isAllowedToStartPlaying = true;
        if (AreTutorialsFinished()) {
            currentBeatingCharacter->AllowToSipe(false);
            ShowMiniHelp(true, true);
        }
    });
    Listen(BeatingCharacter::OnComeInAnimationAllowToSkip, [this] {
        isAllowedToStartPlaying = true;
        currentBeatingCharacter->AllowToSipe(false);
    });
    // In the lessons too: the hint's hand would stand on the dots that the player aims with.
    Listen(BeatingCharacter::OnTouchBegin, [this] {
        if (isAllowedToStartPlaying)
            ShowMiniHelp(false);
    });
    // A release that swings has done what the hint asks, so the hint is gone before the bat meets the penguin.
    Listen(BeatingCharacter::OnTouchEnd, [this](bool isSuccesed) {
        if (isSuccesed)
            ShowMiniHelp(false);
        else if (isAllowedToStartPlaying)
            ShowMiniHelp(true, true);
    });
    Listen(GUIMapPopup::OnMapNeedToShow, [this](bool isMapShowing) {
        if (currentLevelState == LevelState::MainMenu)
            ShowMiniHelp(!isMapShowing, true);
    });
    Listen(TutorialManager::OnNeedShowMiniHelp, [this] { ShowMiniHelp(true); });
    Listen(TutorialManager::OnUpgradeTutorialFinished, [this] {
        if (currentBeatingCharacter)
            currentBeatingCharacter->AllowToSipe(false);
    });

    Listen(GUIEgg::OnEggCrashed, [this] { shouldShowEggAnnounce = true; });
    Listen(GUIScreen::OnShow, [this](Ref<GUIScreen> screen) { UpdateHintsForScreen(screen->ScreenType()); });
    // The hint lies above the curtain between two screens, so it leaves as the curtain comes.
    Listen(GUIScreenManager::OnHideCurrentAndShowScreen, [this](GUIScreenType, GUIScreenType next) {
        if (!IsHintedScreen(next))
            ShowMiniHelp(false);
    });
    Listen(GUIScreen::OnHide, [this](Ref<GUIScreen> screen) {
        if (screen->ScreenType() == GUIScreenType::Home)
            TryAnnounceReunion();
    });
}

void LevelManager::UpdateHintsForScreen(GUIScreenType shownScreen) {
    GameStatistics& stats = StatsManager::GameStats();
    if (!IsHintedScreen(shownScreen)) {
        ShowMiniHelp(false);
        return;
    }
    if (stats.IsChestGot())
        stats.IsChestGot.Set(false);
    if (shownScreen == GUIScreenType::Menu && AreTutorialsFinished())
        ShowMiniHelp(true, true);
}

void LevelManager::ShowMiniHelp(bool isShowed, bool withDelay) {
    if (isShowed && isNeedShowMiniHelp)
        return;
    const Ref<Scheduler> scheduler = Scheduler::Instance();
    scheduler->UnscheduleTask(std::exchange(schedulerHelper, nullptr));
    if (isShowed && withDelay)
        schedulerHelper = scheduler->CallMethodWithDelay(
            this, [this] { SetIsNeedShowMiniHelp(true); }, miniHelpDelay);
    else
        SetIsNeedShowMiniHelp(isShowed);
}

void LevelManager::SetIsNeedShowMiniHelp(bool isNeeded) {
    // A request may come late, such as the bear's arrival ending behind the home: it shows only where the hint belongs.
    // Nor over a lesson, as for a touch that began before the lesson came up: closing a lesson asks for it again.
    const Ref<GUIScreenManager> screens = GUIScreenManager::Instance();
    const auto match = screens->ScreenByType<GUIGameScreen>(GUIScreenType::Game);
    if (isNeeded && (!IsHintedScreen(screens->CurrentScreenType()) || (match && match->IsLessonShown())))
        return;
    if (std::exchange(isNeedShowMiniHelp, isNeeded) == isNeeded)
        return;
    if (const auto overlay = screens->ScreenByType<GUIUniversalScreen>(GUIScreenType::Universal))
        overlay->ShowSwipeHelp(isNeeded);
}

void LevelManager::ShowAnnouncer(AnnouncerType announcerType) {
    OnAnnounce.Raise(announcerType);
}

void LevelManager::TryAnnounceUpgrade() {
    const int matches = StatsManager::GameStats().MatchesInCurrentSession;
    UpgradeType affordable = UpgradeType::None;
    if (matches > 0 && matches % showUpgradeAnnouncersDevider == 0 &&
        UpgradeManager::Instance()->CanBuyVelocityUpgrade(affordable))
        ShowAnnouncer(AnnouncerType::UpgradeAndPlay);
}

void LevelManager::TryAnnounceReunion() {
    // Meant for the next build: leaving the home screen usually makes one.
    if (std::exchange(shouldShowEggAnnounce, false))
        Scheduler::Instance()->CallMethodWithDelay(
            this, [this] { ShowAnnouncer(AnnouncerType::FamilyReunion); }, delayForShowReunionAnnouner);
}
