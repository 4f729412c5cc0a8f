/*
 * Leads a match through its states and turns events from the bear, the popups and the game shell
 * into state changes. SetCurrentLevelState is the gate: it drops repeats, lets a tutorial hold a
 * change back, runs the entry work in EnterState and then tells the listeners. StartLevel takes a
 * finished build to the menu or the tutorial, and StartPlayerPlaying counts the match and opens it
 * for the first hit. GUIPopup_OnHide picks up what waited for a popup: the pause after a suspend,
 * the jokes after the story, and a level not yet started.
 */
#include "level/LevelManager.h"

#include "core/CustomDebug.h"
#include "core/audio/SoundManager.h"
#include "core/shell/GameManager.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/CurrentLevelBoard.h"
#include "level/backgrounds/Background.h"
#include "level/generator/ObstacleGenerator.h"
#include "obstacles/animals/GryfObstacle.h"
#include "obstacles/terrain/GroundObstacle.h"
#include "progression/bats/BitManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/story/HistoryManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UpgradeType.h"
#include "screens/ingame/GUIGameScreen.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;

namespace {

constexpr int PAUSE_POPUP_WEIGHT = 10;

} // namespace

void LevelManager::BackgroundAvailableSettingsContainer::Describe(
    Fields<BackgroundAvailableSettingsContainer>& fields) {
    fields.Add("type", &BackgroundAvailableSettingsContainer::type);
    fields.Add("availableFromLevel", &BackgroundAvailableSettingsContainer::availableFromLevel);
}

void LevelManager::InteractTypeAndWeight::Describe(Fields<InteractTypeAndWeight>& fields) {
    fields.Add("type", &InteractTypeAndWeight::type);
    fields.Add("weight", &InteractTypeAndWeight::weight);
    fields.Add("isLast", &InteractTypeAndWeight::isLast);
    fields.Add("childs", &InteractTypeAndWeight::childs);
}

void LevelManager::Describe(Fields<LevelManager>& fields) {
    fields.Add("currentLevelBoardTemplate", &LevelManager::currentLevelBoardTemplate).Required();
    fields.Add("gryfTemplate", &LevelManager::gryfTemplate).Required();
    fields.Add("sharedGroundTemplate", &LevelManager::sharedGroundTemplate).Required();
    fields.Add("sequenceLevelBoardTransform", &LevelManager::sequenceLevelBoardTransform).Required();
    fields.Add("fruitLevelBoardTransform", &LevelManager::fruitLevelBoardTransform).Required();
    fields.Add("obstaclesRoot", &LevelManager::obstaclesRoot).Required();
    fields.Add("groundCollisionsParent", &LevelManager::groundCollisionsParent).Required();
    fields.Add("avalibleBackgroundsSettings", &LevelManager::avalibleBackgroundsSettings).Required();
    fields.Add("backgroundSpeedParalaxFactor", &LevelManager::backgroundSpeedParalaxFactor);
    fields.Add("bestScoreFlagStartSpawnBuffer", &LevelManager::bestScoreFlagStartSpawnBuffer);

    fields.Add("characterInteracts", &LevelManager::characterInteracts);
    fields.Add("beatingCharacterUpgradeTypes", &LevelManager::beatingCharacterUpgradeTypes);
    fields.Add("flyingCharacterUpgradeTypes", &LevelManager::flyingCharacterUpgradeTypes);
    fields.Add("timeBetweendJokes", &LevelManager::timeBetweendJokes);
    fields.Add("miniHelpDelay", &LevelManager::miniHelpDelay);
    fields.Add("delayForShowReunionAnnouner", &LevelManager::delayForShowReunionAnnouner);
    fields.Add("showUpgradeAnnouncersDevider", &LevelManager::showUpgradeAnnouncersDevider);

    fields.Add("shotAttemptsInSession", &LevelManager::shotAttemptsInSession);
    fields.Add("gamesToShowRevivePopup", &LevelManager::gamesToShowRevivePopup);
    fields.Add("allowedReviveLevelTypes", &LevelManager::allowedReviveLevelTypes);
    fields.Add("delayBeforeShowLevelAnnouncer", &LevelManager::delayBeforeShowLevelAnnouncer);
    fields.Add("delayBeforeShowLevelProgressPopup", &LevelManager::delayBeforeShowLevelProgressPopup);
    fields.Add("scoreMultiplierForLevelCurve", &LevelManager::scoreMultiplierForLevelCurve);
    fields.Add("maxLevelForMultiplier", &LevelManager::maxLevelForMultiplier);
    fields.Add("maxLevelForShowUpgradeTutuor", &LevelManager::maxLevelForShowUpgradeTutuor);
    fields.Add("countAttemptsForShowUpgradeTutor", &LevelManager::countAttemptsForShowUpgradeTutor);
    fields.Add("allowedShowForcedUpgradeTypes", &LevelManager::allowedShowForcedUpgradeTypes);
}

// Three of the four counts start at 0 in the class, so a 0 left in place fails here; only
// gamesToShowRevivePopup, which starts at 5, passes untouched.
void LevelManager::Validate(ContentCheck& check) const {
    check.Require(shotAttemptsInSession > 0, "shotAttemptsInSession must be at least 1");
    check.Require(gamesToShowRevivePopup > 0, "gamesToShowRevivePopup must be at least 1");
    check.Require(showUpgradeAnnouncersDevider > 0, "showUpgradeAnnouncersDevider must be at least 1");
    check.Require(maxLevelForMultiplier > 0, "maxLevelForMultiplier must be at least 1");
    check.Require(!ArrayExtention::ArrayContains(allowedReviveLevelTypes, LevelType::Fruits),
                  "a fruit level cannot be revived: the penguin would stay beyond the ring");
    // The lookup takes entries whose first level is at or below the one asked for, so an entry
    // that serves level 0 also leaves no higher level without one. The hit tutorial is built with
    // level 0 itself.
    check.Require(CurrentBackgroundTypeByLevel(0) != BackgroundType::None, "no landscape is available from level 0");
}

void LevelManager::OnEnable() {
    using BearState = BeatingCharacter::BeatingCharacterState;
    // SetCurrentLevelState moves on from StartPlaying by itself once the listeners of that state
    // have run, so a bear that processes a hit meanwhile must not bring the change forward.
    Listen(BeatingCharacter::OnStateChanged, [this](BearState, BearState state) {
        if (state == BearState::ProcessingHit && currentLevelState != LevelState::StartPlaying)
            SetCurrentLevelState(LevelState::WaitingKickInGame);
    });
    Listen(GameManager::OnGameSuspend,
           [this](bool isEnteredBackground, TimeSpan) { GameManager_OnGameSuspend(isEnteredBackground); });
    Listen(GUIPopup::OnHide, &LevelManager::GUIPopup_OnHide);
    Listen(GameManager::OnGamePause, &LevelManager::GameManager_OnGamePause);
    Listen(ObstacleGeneral::OnNeedTeturnToPool,
           [](Ref<ObstacleGeneral> obstacle) { ObstacleGenerator::Instance()->DestroyObstacle(obstacle); });
    ListenForJokes();
    ListenForHints();
    ListenForResults();
}

// Needs both tutorials, unlike the checks that ask for the hit tutorial alone.
bool LevelManager::AreTutorialsFinished() {
    const Ref<TutorialManager> tutorials = TutorialManager::Instance();
    return tutorials->IsHitTutorialFinished() && tutorials->IsUpgradeTutorialFinished();
}

// The queue counts too: with one popup just closed and another waiting, a level started now would
// run beneath the next one.
bool LevelManager::IsPopupOpenOrQueued() {
    const Ref<GUIPopupManager> popups = GUIPopupManager::Instance();
    return popups->IsAnyPopupShowing() || popups->CountPopupsInQueue() > 0;
}

// A request for the current state returns before the tutorial is asked, so it leaves an earlier
// held change in place. While a tutorial holds a change, the state stays as it was, and neither
// EnterState nor OnLevelStateChanged runs.
void LevelManager::SetCurrentLevelState(LevelState state) {
    if (state == currentLevelState)
        return;
    if (TutorialManager::Instance()->IsNeedToStopLevelState()) {
        heldChange = HeldChange{currentLevelState, state};
        OnLevelStateChangedTutorial.Raise(currentLevelState, state);
        return;
    }
    // A change that goes through cancels an older held one, which UnfrazeTutor would otherwise
    // still apply later.
    heldChange.reset();
    const LevelState previous = std::exchange(currentLevelState, state);
    EnterState(previous);
    OnLevelStateChanged.Raise(previous, state);
    // StartPlaying is only passed through: its listeners hear of it first, then a second change to
    // WaitingKickInGame follows within the same call, unless a tutorial holds that one.
    if (state == LevelState::StartPlaying)
        SetCurrentLevelState(LevelState::WaitingKickInGame);
}

void LevelManager::UnfrazeTutor() {
    // The field is emptied before the change is applied. If the tutorial still stops changes,
    // SetCurrentLevelState stores a new hold, and clearing afterwards would lose it.
    if (const std::optional<HeldChange> change = std::exchange(heldChange, std::nullopt)) {
        currentLevelState = change->stopAtState;
        SetCurrentLevelState(change->stopToState);
    }
}

// Runs after currentLevelState has changed but before OnLevelStateChanged, so listeners find the
// entry work done.
void LevelManager::EnterState(LevelState previous) {
    switch (currentLevelState) {
    case LevelState::GameInit:
    case LevelState::TutorialInit:
        if (!HistoryManager::Instance()->IsStoryShowing())
            SoundManager::Instance()->PlayMusic("main_menu_theme");
        break;
    case LevelState::MainMenu:
    case LevelState::TutorialFirstAppear: EnterMenu(); break;
    case LevelState::StartPlaying: currentFlyingCharacter->AllowFirstHit(); break;
    case LevelState::WaitingKickInGame:
        // Only a later shot comes from WaitingAppearCharacters. The first arrives from
        // StartPlaying and gets no hint here.
        if (previous == LevelState::WaitingAppearCharacters)
            ShowMiniHelp(true, true);
        break;
    case LevelState::PenguinMoving: EnterPenguinMoving(); break;
    case LevelState::WaitingAppearCharacters: EnterWaitingAppearCharacters(); break;
    case LevelState::LevelFinish: EnterLevelFinish(); break;
    case LevelState::AbilityTest1InGame:
    case LevelState::AbilityTest2InGame: CustomDebug::Log("Test ability in game"); break;
    case LevelState::None:
    case LevelState::Offerwall:
    case LevelState::TutorialStoped: break;
    }
}

void LevelManager::EnterMenu() {
    SetDistance(0);
    cliksAfterMenu = 0;
    currentBeatingCharacter->StartCharacter();
    // Puts up the board of a level that has not been presented yet; for one already presented,
    // CreateLevelBoard did so during the build.
    if (!StatsManager::GameStats().IsNewLevelShowed() && TutorialManager::Instance()->IsHitTutorialFinished())
        currentLevelBoard->Show(false);
    TryAnnounceUpgrade();
}

void LevelManager::EnterPenguinMoving() {
    ShowMiniHelp(false);
    // The old value is compared, so only the first flight after the menu starts the match music.
    // The second shot finds 1 and lets the music play on.
    if (cliksAfterMenu++ == 0)
        SoundManager::Instance()->PlayMusic("main_theme");
    if (currentBackground)
        currentBackground->TryToCreateAdditionalLayer();
}

void LevelManager::EnterWaitingAppearCharacters() {
    currentBeatingCharacter->ShowCharacter(CurrentFlyingCharacterPosition().x, currentLevelType == LevelType::Fruits);
    if (currentLevelType == LevelType::Sequence)
        ShowAnnouncer(beathsPerSession == 1   ? AnnouncerType::SecondKick
                      : beathsPerSession == 2 ? AnnouncerType::ThirdKick
                                              : AnnouncerType::None);
}

void LevelManager::StartLevel() {
    GameStatistics& stats = StatsManager::GameStats();
    // Set before the state change, so that a popup closing in the course of it cannot start the
    // level again through GUIPopup_OnHide.
    levelStarted = true;
    // Expects the state that InitLevel ends in; from a state other than these two, None is
    // requested.
    SetCurrentLevelState(currentLevelState == LevelState::GameInit       ? LevelState::MainMenu
                         : currentLevelState == LevelState::TutorialInit ? LevelState::TutorialFirstAppear
                                                                         : LevelState::None);
    OnDynamicInGameStarted.Raise();

    const int level = stats.CurrentGenerationLevel();
    // The generation level counts from 0 and landscapes from 1, so level + 1 is the level being
    // played and level the one before. With landscapes from 0 and 5, generation level 4 compares 5
    // with 4 and announces the new place, while 5 compares 6 with 5 and does not.
    if (!stats.IsNewLevelShowed() && CurrentBackgroundTypeByLevel(level + 1) != CurrentBackgroundTypeByLevel(level))
        ShowAnnouncer(AnnouncerType::NewLocation);
}

void LevelManager::StartPlayerPlaying(bool needChangeScreen) {
    GameStatistics& stats = StatsManager::GameStats();
    if (AreTutorialsFinished())
        stats.MatchesCountAfterTutorial.Add(1);
    // The match is counted before the state changes, so listeners of StartPlaying already see it
    // in the statistics.
    stats.SetMatchesCount(stats.MatchesCount() + 1);
    stats.CountAttemptsBeforeWin.Add(1);
    ++stats.MatchesInCurrentSession;
    AnalyticsStatistics::SendGameEvent("match_start",
                                       {{"match_type", "Level"},
                                        {"minutes_in_game", StatsManager::CommonStats().TotalGameMinutes()},
                                        {"content_type", EnumName(BitManager::Instance()->CurrentBitType())}});

    SetCurrentLevelState(LevelState::StartPlaying);
    if (needChangeScreen) {
        const auto showDistanceBar = [](Ref<GUIControl> screen) {
            if (const Ref<GUIGameScreen> gameScreen = screen.As<GUIGameScreen>())
                gameScreen->ShowDistanceBar(true);
        };
        ChangeScreen(GUIScreenType::Game, false, showDistanceBar);
    }
    // Unless a tutorial holds a change back, the level is already in WaitingKickInGame when this
    // is raised.
    OnGameStart.Raise();
}

void LevelManager::ChangeScreen(GUIScreenType screen, bool isNeedSwitchPlane, Action<Ref<GUIControl>> onShown) {
    GUIScreenManager::Instance()->HideCurrentAndShow(screen, std::move(onShown), isNeedSwitchPlane,
                                                     /*isNeedDestroyScreen=*/true, /*isHideBeforeSwitchPlane=*/false,
                                                     /*isNeedToEnqueue=*/true);
}

void LevelManager::GameManager_OnGameSuspend(bool isEnteredBackground) {
    // True only when a return follows a recorded departure: the event with true stores it and
    // yields false, the next with false yields true, and a repeated false yields false again.
    const bool isReturn = std::exchange(isSuspendStarted, isEnteredBackground) && !isEnteredBackground;
    // A level that has not started waits behind a popup, such as the story, which needs time to run in order to close.
    const bool isPlaying =
        levelStarted && currentLevelState != LevelState::MainMenu && currentLevelState != LevelState::LevelFinish;
    const Ref<GUIPopupManager> popups = GUIPopupManager::Instance();
    if (!isReturn || !isPlaying || isAfterSuspendPopupSequenceActive || popups->IsPopupActive(GUIPopupType::Pause))
        return;
    // Marks the pause as made here, so that GUIPopup_OnHide lifts it when the popup closes; until
    // then, another return does not add a second popup.
    isAfterSuspendPopupSequenceActive = true;
    popups->ShowPopup(GUIPopupType::Pause, {}, false, true, PAUSE_POPUP_WEIGHT);
    GameManager::Instance()->PauseGame(true, this);
}

void LevelManager::GUIPopup_OnHide(Ref<GUIPopup> popup) {
    const GUIPopupType type = popup->PopupType();
    // The flag is read and cleared in one step. A pause popup opened in another way finds it
    // false, and its pause is not touched here.
    if (type == GUIPopupType::Pause && std::exchange(isAfterSuspendPopupSequenceActive, false))
        GameManager::Instance()->PauseGame(false, this);
    if (type == GUIPopupType::HistoryPopup)
        isAllowedToJoke = isPreHistoryPopupAllowedToJoke;
    // Starts a level that InitLevel left waiting, once a build exists and the last popup is gone.
    // With another popup queued, this is tried again when that one hides.
    if (currentFlyingCharacter && !levelStarted && !IsPopupOpenOrQueued())
        StartLevel();
    ContinueResults(type);
}
