/*
 * Runs the lessons for the first hit, the second hit and the first upgrade by reacting to events
 * from the level, the characters and the GUI. In the first lesson the camera starts at the hole
 * and travels to the penguin while the level is held, and popups then hold it again until they are
 * passed. Two flags, isAllowedTouches and isNeedToStopLevelState, carry that hold: several
 * handlers set them, and ReleaseLevel or the end of the match resets them. The stored finished
 * flags decide which lesson the handlers follow.
 */
#include "progression/tutorial/TutorialManager.h"

#include "core/scheduling/Scheduler.h"
#include "core/tweens/TransformTweens.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "flight/animation/BeatingCharacterAnimationCache.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/camera/CameraController.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "level/generator/ObstacleGenerator.h"
#include "obstacles/terrain/HoleObstacle.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "progression/ManagerTemplates.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "screens/ingame/GUIGameScreen.h"
#include "screens/ingame/GUITutorialSubScreen.h"
#include "screens/menu/GUIUpgradeControl.h"
#include "ui/GUIManager.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;
using AnimatedTutorialType = GUITutorialSubScreen::AnimatedTutorialType;
using BearState = BeatingCharacter::BeatingCharacterState;

namespace {

constexpr float HOLE_TARGET_LOST_X = -300; // pixels from the screen's left edge

// Runs on each entry into a lesson's level, so a repeated lesson reports its start again, whereas
// SetFinished reports only a change.
void ReportStart(const char* eventName) {
    AnalyticsStatistics::SendGameEvent(
        eventName, {{AnalyticsKeys::Params::MINUTES_IN_GAME, StatsManager::CommonStats().TotalGameMinutes()}});
}

void SetFinished(const Stored<bool>& flag, bool isFinished, const char* eventName) {
    using namespace AnalyticsKeys::Params;
    // The old value is tested before the new one is stored, so finishing a finished lesson again
    // sends nothing. Resetting the flag to false makes the next finish count anew.
    if (isFinished && !flag())
        AnalyticsStatistics::SendGameEvent(eventName,
                                           {{MINUTES_IN_GAME, StatsManager::CommonStats().TotalGameMinutes()},
                                            {MATCHES_COUNT, StatsManager::GameStats().MatchesCount()},
                                            {KICK_COUNT, StatsManager::GameStats().KickCount()}});
    flag.Set(isFinished);
}

// A tutorial level has no menu to start the match from.
void StartPlay() {
    // The first lesson gets here when the force popup has been passed, the second as soon as the
    // character's appearance in the menu has ended.
    const Ref<LevelManager> level = LevelManager::Instance();
    level->StartPlayerPlaying(false);
    level->CurrentFlyingCharacter()->AllowFirstHit();
    level->CurrentBeatingCharacter()->AllowToSipe(true);
    level->ShowMiniHelp(true, true);
}

} // namespace

void TutorialManager::HitDeltaSettings::Describe(Fields<HitDeltaSettings>& fields) {
    fields.Add("downDelta", &HitDeltaSettings::downDelta);
    fields.Add("inIdealMultiplyer", &HitDeltaSettings::inIdealMultiplyer);
}

void TutorialManager::HitSettingsByControlTypeContainer::Describe(Fields<HitSettingsByControlTypeContainer>& fields) {
    fields.Add("controlType", &HitSettingsByControlTypeContainer::controlType);
    fields.Add("isIdealTrajecotry", &HitSettingsByControlTypeContainer::isIdealTrajecotry);
    fields.Add("minIdealAngle", &HitSettingsByControlTypeContainer::minIdealAngle);
    fields.Add("deltaAngle", &HitSettingsByControlTypeContainer::deltaAngle);
    fields.Add("deltaForce", &HitSettingsByControlTypeContainer::deltaForce);
    fields.Add("isOnlyInRanges", &HitSettingsByControlTypeContainer::isOnlyInRanges);
}

void TutorialManager::TutorialHitSettings::Describe(Fields<TutorialHitSettings>& fields) {
    fields.Add("hitNumber", &TutorialHitSettings::hitNumber);
    fields.Add("settingsByControl", &TutorialHitSettings::settingsByControl);
}

// The settings nest by level type, then hit number, then control type, and FindHitSettings
// descends in that order.
void TutorialManager::LevelSettingsContainer::Describe(Fields<LevelSettingsContainer>& fields) {
    fields.Add("levelType", &LevelSettingsContainer::levelType);
    fields.Add("hitsSettigs", &LevelSettingsContainer::hitsSettigs);
}

void TutorialManager::Describe(Fields<TutorialManager>& fields) {
    fields.Add("stayAtHoleDuration", &TutorialManager::stayAtHoleDuration);
    fields.Add("advanceComeIn", &TutorialManager::advanceComeIn);
    fields.Add("popupShowDelay", &TutorialManager::popupShowDelay);
    fields.Add("cameraBone", &TutorialManager::cameraBone).Required();
    // Required because the camera code uses the tweener without testing it for null.
    fields.Add("cameraBoneTweener", &TutorialManager::cameraBoneTweener).Required();
    fields.Add("levelSettings", &TutorialManager::levelSettings);
}

// A missing row would not stop the game, since HitSettingsByKick falls back on default settings,
// so it is reported here instead. Hit numbers run from 0: with 2 shots per session, 2 levels, 2
// shots and 2 controls make 8 rows to find. Without a LevelManager template only hit 0 is checked.
void TutorialManager::Validate(ContentCheck& check) const {
    const Ref<LevelManager> level = FindManagerTemplate<LevelManager>();
    const int shotsCount = level ? level->ShotAttemptsInSession() : 1;
    for (const TutorialLevelType levelType : {TutorialLevelType::First, TutorialLevelType::Second})
        for (int shot = 0; shot < shotsCount; ++shot)
            for (const ControlType control : {ControlType::SimpleArrow, ControlType::ParabolicTrajectory})
                check.Require(FindHitSettings(levelType, shot, control),
                              "the " + EnumName(levelType) + " tutorial has no row for hit " + std::to_string(shot) +
                                  " with " + EnumName(control));
}

void TutorialManager::OnEnable() {
    // Starts with no hold on the level, whatever the flags were before.
    isAllowedTouches = true;
    isNeedToStopLevelState = false;

    Listen(LevelManager::OnLevelStateChanged, &TutorialManager::LevelManager_OnLevelStateChanged);
    Listen(LevelManager::OnLevelStateChangedTutorial, &TutorialManager::LevelManager_OnLevelStateChangedTutorial);
    Listen(LevelManager::OnDynamicInGameStarted, &TutorialManager::LevelManager_OnDynamicInGameStarted);
    Listen(BeatingCharacterAnimationCache::OnEndedAppearInMenu,
           &TutorialManager::BeatingCharacterAnimationCache_OnEndedAppearInMenu);
    // Passing the force popup begins the match, and passing another one resumes a level that was
    // being held. The mini help is asked for only afterwards, when play can go on.
    Listen(GUITutorialSubScreen::OnAnimatedTutorialPassed, [this](AnimatedTutorialType type) {
        if (type == AnimatedTutorialType::None)
            return;
        if (type == AnimatedTutorialType::BitForceChoose)
            StartPlay();
        else
            ReleaseLevel();
        OnNeedShowMiniHelp.Raise();
    });
    // The settings are offered while waiting in the menu and again whenever a hit is processed, so
    // that listeners have the row for the current count of hits.
    Listen(BeatingCharacter::OnStateChanged, [this](BearState, BearState current) {
        if (IsHitTutorialActive() && (current == BearState::ProcessingHit || current == BearState::WaitingInMenu))
            OfferHitAssistance();
    });
    // The type is ignored: whichever upgrade is bought completes the lesson.
    Listen(GUIUpgradeControl::OnUpgradeBought, [this](UpgradeType) {
        if (IsUpgradeTutorialActive())
            SetIsUpgradeTutorialFinished(true);
    });
}

void TutorialManager::SetIsFirstHitTutorialFinished(bool isFinished) {
    SetFinished(isFirstHitTutorialFinished, isFinished, AnalyticsKeys::TUTORIAL_1_FINISH);
}

void TutorialManager::SetIsSecondHitTutorialFinished(bool isFinished) {
    SetFinished(isSecondHitTutorialFinished, isFinished, AnalyticsKeys::TUTORIAL_2_FINISH);
}

// Unlike the hit lessons this sends no analytics event, and it raises its events on each call with
// true, even if the lesson was finished already. The flag is stored first, so listeners see the
// lesson as finished.
void TutorialManager::SetIsUpgradeTutorialFinished(bool isFinished) {
    isUpgradeTutorialFinished.Set(isFinished);
    if (!isFinished)
        return;
    OnUpgradeTutorialFinished.Raise();
    OnNeedShowMiniHelp.Raise();
}

bool TutorialManager::IsAllowShowLifeCounter() const {
    // During the first lesson the counter shows only while the session's count of hits is exactly
    // 1.
    return IsFirstHitTutorialFinished() || LevelManager::Instance()->BeathsPerSession() == 1;
}

// Looks the screen up until it is found, then keeps it. The result can be null while there is no
// game screen, so callers test this call first and then use the tutorial member that it has
// filled.
Ref<GUITutorialSubScreen> TutorialManager::TutorialScreen() {
    if (!tutorial)
        if (const auto screen = GUIScreenManager::Instance()->ScreenByType<GUIGameScreen>(GUIScreenType::Game))
            tutorial = screen->Tutorial();
    return tutorial;
}

const TutorialManager::HitSettingsByControlTypeContainer*
TutorialManager::FindHitSettings(TutorialLevelType levelType, int hitNumber, ControlType controlType) const {
    using ArrayExtention::FindBy;
    // A level or hit that is not found makes the remaining steps null as well, so the caller has a
    // single result to test.
    const auto* level = FindBy(levelSettings, &LevelSettingsContainer::levelType, levelType);
    const auto* hit = level ? FindBy(level->hitsSettigs, &TutorialHitSettings::hitNumber, hitNumber) : nullptr;
    return hit ? FindBy(hit->settingsByControl, &HitSettingsByControlTypeContainer::controlType, controlType) : nullptr;
}

TutorialManager::HitSettingsByControlTypeContainer TutorialManager::HitSettingsByKick(TutorialLevelType levelType,
                                                                                      int bitsCount) const {
    // The row depends on the control type in use at this moment, so a player who switches controls
    // gets other settings from the next offer on.
    const auto* settings = FindHitSettings(levelType, bitsCount, StatsManager::CommonStats().CurrentControllerType());
    return settings ? *settings : HitSettingsByControlTypeContainer{};
}

void TutorialManager::OfferHitAssistance() {
    const auto levelType = IsFirstHitTutorialFinished() ? TutorialLevelType::Second : TutorialLevelType::First;
    // The count of hits serves as the hit number: at 0 the row for hit 0 is offered, at 1 the row
    // for hit 1.
    OnNeedToKickInPoint.Raise(HitSettingsByKick(levelType, LevelManager::Instance()->BeathsPerSession()));
}

void TutorialManager::LevelManager_OnLevelStateChanged(LevelState previous, LevelState current) {
    // However a tutorial's match ends, the next one can be played.
    if (current == LevelState::LevelFinish) {
        isAllowedTouches = true;
        isNeedToStopLevelState = false;
    }
    // Has to come before the player acts in the menu, because a lesson with nothing left to buy
    // would keep it blocked.
    if (current == LevelState::MainMenu)
        PassUpgradeTutorialIfBoughtOut();
    // Only one lesson follows a state change, and the second gets none until the first is
    // finished.
    if (!IsFirstHitTutorialFinished())
        FollowFirstTutorial(previous, current);
    else if (!IsSecondHitTutorialFinished())
        FollowSecondTutorial(previous, current);
}

// The upgrade lesson holds the menu until its upgrade is bought. One that is bought out already can never be, and
// leaves nothing to teach: the lesson counts as done, as a purchase would have made it.
void TutorialManager::PassUpgradeTutorialIfBoughtOut() {
    if (IsUpgradeTutorialActive() &&
        UpgradeManager::Instance()->GetUpgradeInfo(UpgradeManager::TutorialUpgradeType())->IsMaxLevel())
        SetIsUpgradeTutorialFinished(true);
}

void TutorialManager::FollowFirstTutorial(LevelState previous, LevelState current) {
    using enum LevelState;
    // The count is already 1 while the first shot is in flight, so later shots of the session pass
    // without being held.
    const bool isFirstShot = LevelManager::Instance()->BeathsPerSession() == 1;
    if (previous == None && current == TutorialInit) {
        AimCameraAtHole();
        ReportStart(AnalyticsKeys::TUTORIAL_1_START);
    } else if (previous == TutorialFirstAppear && current == StartPlaying) {
        // Play begins, so the camera no longer needs its special aim.
        isCustomCameraAim = false;
    } else if (previous == WaitingKickInGame && current == PenguinMoving && isFirstShot) {
        // Touches stay blocked from the first flight until ReleaseLevel, or until the match
        // finishes.
        isAllowedTouches = false;
    } else if (previous == PenguinMoving && current == WaitingAppearCharacters && isFirstShot) {
        // Asks the level to wait before the second shot. LevelManager_OnLevelStateChangedTutorial
        // then shows the popup about the hole, and passing that popup releases the level.
        isNeedToStopLevelState = true;
    }
}

// This lesson neither aims the camera nor holds the level: it reports its start and asks for the
// mini help once the kick is awaited.
void TutorialManager::FollowSecondTutorial(LevelState previous, LevelState current) {
    if (previous == LevelState::None && current == LevelState::TutorialInit)
        ReportStart(AnalyticsKeys::TUTORIAL_2_START);
    else if (previous == LevelState::TutorialFirstAppear && current == LevelState::WaitingKickInGame)
        OnNeedShowMiniHelp.Raise();
}

void TutorialManager::AimCameraAtHole() {
    // The level must have generated its hole by now, because the obstacle is used at once.
    holeObstacle = ObstacleGenerator::Instance()->CurrentHoleObstacle().As<HoleObstacle>();
    // Only the hole's x is taken, so the camera bone starts at height and depth 0.
    const Vector3 holePosition{holeObstacle->GetTransform()->Position().x, 0, 0};
    // Each flag ends separately: the first when LevelManager_OnDynamicInGameStarted uses it up,
    // the second when play starts, the third in ReleaseLevel.
    isNeedStartCustomCameraAim = isCustomCameraAim = isNeedToStopLevelState = true;
    cameraBoneTweener->beginPosition = holePosition;
    cameraBoneTweener->endPosition = LevelManager::Instance()->CurrentFlyingCharacterPosition();
    // Must follow the two positions, since it puts the bone at the begin position straight away.
    cameraBoneTweener->SetBeginStateImmediately();
}

void TutorialManager::LevelManager_OnDynamicInGameStarted() {
    // Reads and clears the request in one step, so the camera travels once for each aim and other
    // starts of play pass through.
    if (!std::exchange(isNeedStartCustomCameraAim, false))
        return;
    // The time until the camera reaches the penguin. With a stay of 2 seconds, a duration of 1.5
    // and a scale of 1 that is 3.5 seconds, and an advanceComeIn of 0.5 releases the level at 3,
    // half a second before the camera arrives.
    const float backAtPenguin = stayAtHoleDuration + cameraBoneTweener->duration * cameraBoneTweener->scaleDuration;
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { cameraBoneTweener->SetEndState(); }, stayAtHoleDuration);
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &TutorialManager::ReleaseLevel},
                                               backAtPenguin - advanceComeIn);
}

void TutorialManager::ReleaseLevel() {
    // Both flags are reset before the level resumes, so whatever UnfrazeTutor sets off already
    // finds touches allowed and no stop requested.
    isAllowedTouches = true;
    isNeedToStopLevelState = false;
    LevelManager::Instance()->UnfrazeTutor();
}

// Here current is the state the level is still in and requested the one it wants next, so the
// popup appears before the second kick and not after it.
void TutorialManager::LevelManager_OnLevelStateChangedTutorial(LevelState current, LevelState requested) {
    if (!TutorialScreen())
        return;
    if (requested == LevelState::TutorialFirstAppear && IsHitTutorialActive())
        tutorial->ShowHoleArrow(true);
    if (current == LevelState::WaitingAppearCharacters && requested == LevelState::WaitingKickInGame)
        tutorial->ShowAnimatedTutorial(AnimatedTutorialType::ComeInHole);
}

void TutorialManager::BeatingCharacterAnimationCache_OnEndedAppearInMenu() {
    // The screen is looked up when the delay has passed, not when it begins, and the popup is
    // skipped if there is none by then.
    const auto explainForce = [this] {
        if (TutorialScreen())
            tutorial->ShowAnimatedTutorial(AnimatedTutorialType::BitForceChoose);
    };
    // The first lesson waits for the popup to be passed, which then calls StartPlay. The second
    // has nothing to explain and starts directly.
    if (!IsFirstHitTutorialFinished())
        Scheduler::Instance()->CallMethodWithDelay(this, explainForce, popupShowDelay);
    else if (!IsSecondHitTutorialFinished())
        StartPlay();
}

// Keeps the arrow over the hole until that has left the screen.
void TutorialManager::Update() {
    if (!isAllowedToSHowGuiTarget || !holeObstacle || IsFirstHitTutorialFinished() || !TutorialScreen())
        return;
    // Goes through screen pixels because the arrow lives in the GUI's space, and the same pixel
    // position serves for the test below.
    const Vector3 onScreen = CameraController::WorldToScreenPoint(holeObstacle->TargetForGUI()->Position());
    tutorial->UpdateHoleTarget(GUIManager::ScreenToWorldPoint(onScreen));
    // The hole is off screen in the first frame too, before the camera has jumped to it.
    if (onScreen.x < HOLE_TARGET_LOST_X && !cameraBoneTweener->IsBeginStateSet()) {
        tutorial->ShowHoleArrow(false);
        // Stops the tracking as well: from the next frame on Update returns at its first test.
        isAllowedToSHowGuiTarget = false;
    }
}
