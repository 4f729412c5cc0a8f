/*
 * Turns touches on the main button into a kick. An accepted touch brings the bear to
 * ProcessingHit, and while play is allowed the aim under the finger is read into beatParams.
 * CalculateTouchUp then asks TrySwing, which closes play and starts the beat animation. Launch
 * runs later, on the beat of that animation, and raises OnBeat with the velocity. beatParams links
 * these steps, so it has to survive unchanged from TrySwing to Launch.
 */
#include "flight/bear/BeatingCharacter.h"

#include "core/audio/AudioKeys.h"
#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/effects/ParticleSystemPoolHelper.h"
#include "core/scheduling/Scheduler.h"
#include "core/shell/GameManager.h"
#include "core/utility/ArrayExtention.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "flight/aiming/ArrowController.h"
#include "flight/animation/BeatingCharacterAnimationCache.h"
#include "level/LevelManager.h"
#include "progression/bats/BitInfo.h"
#include "progression/bats/BitManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "ui/overlay/GUIUniversalScreen.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;

void BeatingCharacter::ListenToTouches() {
    using Interaction = GUIUniversalScreen::MainButtonInteractType;
    Listen(GUIUniversalScreen::OnMainButtonInteract, [this](Interaction kind, SharedTouch touch, GUIScreenType screen) {
        // A control that ends after touch up is aimed by dragging and swings on release. For the
        // other kind, one TouchDown runs BeginTouch and then CalculateTouchUp within the same
        // event, so the order of these tests matters.
        const bool isDragged = CurrentKickController()->IsEndedAfterTouchUp();
        if (kind == Interaction::TouchDown)
            BeginTouch(std::move(touch), screen);
        if (kind == Interaction::Move && isDragged)
            MoveTouch();
        if (kind == (isDragged ? Interaction::TouchUp : Interaction::TouchDown))
            CalculateTouchUp();
    });
    Listen(TutorialManager::OnNeedToKickInPoint, [this](const TutorialManager::HitSettingsByControlTypeContainer& hit) {
        ApplyTutorialHit(hit.isIdealTrajecotry, hit.deltaAngle.downDelta, hit.deltaForce.downDelta, hit.isOnlyInRanges);
    });
}

Ref<KickController> BeatingCharacter::CurrentKickController() {
    // The control is chosen once and then kept, so a later change of the player's setting does not
    // replace it here.
    if (currentKickController)
        return currentKickController;
    // A type with no entry falls back to the first one. An empty list makes at throw.
    const auto* chosen = ArrayExtention::FindBy(controlSettings, &ControlSettingsContainer::controlType,
                                                StatsManager::CommonStats().CurrentControllerType());
    currentKickController = Instantiate((chosen ? *chosen : controlSettings.at(0)).controller, mainDrawerTransform);
    currentKickController->Init();
    currentKickController->SetMaxForce(MaxKickForce());
    return currentKickController;
}

float BeatingCharacter::MaxKickForce() {
    float force = UpgradeManager::Instance()->KickVelocity();
    // Boosters compound: a velocity of 1000 with two BitForce boosters of 100 percent gives 1000 *
    // 2 * 2 = 4000, not 3000.
    for (const BitInfo::BitBoosterInfo& booster : BitManager::Instance()->CurrentBitInfo()->BoosterInfos())
        if (booster.Type() == BitBoosterType::BitForce)
            force *= 1 + booster.BoosterPercent() / 100;
    return force;
}

bool BeatingCharacter::IsAllowedToPlay() const {
    return isAllowedToPlay && TutorialManager::Instance()->IsAllowedTouches();
}

void BeatingCharacter::SetIsAllowedToPlay(bool isAllowed) {
    isAllowedToPlay = isAllowed;
    // Without the overlay only the flag changes. The overlay is given the bare flag, not the
    // tutorial's verdict.
    if (const auto overlay = GUIScreenManager::Instance()->ScreenByType<GUIUniversalScreen>(GUIScreenType::Universal))
        overlay->SetCautchProlongedTouchesFromMainButton(isAllowed);
}

void BeatingCharacter::AllowToSipe(bool playAppearHitAnimation) {
    // Play is opened first, because TryChangeStateToProcessHit asks for it. Clearing
    // isNeedReleaseTouch drops a touch accepted earlier, so its release starts no swing.
    SetIsAllowedToPlay(true);
    isNeedReleaseTouch = false;
    if (playAppearHitAnimation)
        TryChangeStateToProcessHit();
}

// Also true when he is already in ProcessingHit, so the player can aim again after a touch that
// led to no swing.
bool BeatingCharacter::TryChangeStateToProcessHit() {
    if (!IsAllowedToPlay() || isPaused)
        return false;
    SetCurrentState(BeatingCharacterState::ProcessingHit);
    return true;
}

void BeatingCharacter::ShowArrowController(bool shouldShow) {
    const Ref<KickController> control = CurrentKickController();
    if (shouldShow) {
        // Worked out again at each showing, since upgrades and boosters may have changed since the
        // control was made.
        control->SetMaxForce(MaxKickForce());
        // Until the hit tutorial is finished, the ideal part is left to ApplyTutorialHit.
        if (TutorialManager::Instance()->IsHitTutorialFinished() && control->IsAlwaysShowedIdealTrajectory())
            control->SetSettingsInIdealPart(true, UpgradeManager::Instance()->CurrentIdealAngleHelper(), 1);
    }
    control->SetTrajectoryActive(shouldShow);
}

void BeatingCharacter::ApplyTutorialHit(bool isIdealDemanded, float deltaAngle, float deltaForce, bool isNarrowed) {
    const Ref<KickController> control = CurrentKickController();
    // Once demanded, the ideal kick stays demanded through later hints until Launch clears it.
    isNeedIdeal = isNeedIdeal || isIdealDemanded;
    if (isIdealDemanded || control->IsAlwaysShowedIdealTrajectory())
        control->SetSettingsInIdealPart(true, deltaAngle, deltaForce);
    else
        control->SetSettingsInIdealPart(false, 0, 0);
    // The cast gives null for other kinds of control, which are left as they are.
    if (const Ref<ArrowController> arrow = control.As<ArrowController>())
        arrow->SetIsOnlyInRanges(isNarrowed);
}

void BeatingCharacter::BeginTouch(SharedTouch touch, GUIScreenType screenType) {
    // Stored first, because ReadAim reads the positions through it. Reading the aim right away
    // also gives a control that swings on touch down its beatParams before CalculateTouchUp
    // follows.
    lastTouch = std::move(touch);
    CalculateTouchDown(screenType);
    if (IsAllowedToPlay()) // or it would replace the aim of a swing that is under way
        ReadAim();
    OnTouchBegin.Raise();
}

void BeatingCharacter::CalculateTouchDown(GUIScreenType startTouchScreenType) {
    if (!TryChangeStateToProcessHit())
        return;
    // CalculateTouchUp tries a swing only while this is set.
    isNeedReleaseTouch = true;
    CurrentKickController()->TouchStarted(startTouchScreenType);
    SoundManager::Instance()->StopSound(bearSwingGuid);
}

void BeatingCharacter::MoveTouch() {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    // Moves arrive many times in one drag, so the sound starts again only when the last one has
    // ended.
    if (!sounds->IsPlaybackActive(bearSwingGuid))
        bearSwingGuid = sounds->PlaySound(AudioKeys::BEAR_SWING);
}

void BeatingCharacter::UpdateAim() {
    const Ref<KickController> control = CurrentKickController();
    if (lastTouch) {
        ReadAim();
    } else {
        // With no finger down the trajectory gets two equal points and the parameters are cleared,
        // so no old aim lingers.
        control->UpdateTrajectory(mainDrawerTransform->Position(), {}, {});
        beatParams = KickController::BeatParams::Zero();
    }
    // Maps the angle to the pose: 180 gives 0, 135 gives 0.5 and 90 gives 1. Without force the
    // factor is 0, whatever the angle.
    const float angleFactor = beatParams.forceFactor > 0 ? (180 - beatParams.angle) / 90 : 0;
    characterAnimationCache->UpdateAimHitAnimation(angleFactor, Clamp01(beatParams.forceFactor));
    control->CustomUpdate(Time::DeltaTime(), true);
}

// Needs lastTouch to be set. The one call both updates the trajectory and returns the parameters
// for the kick.
void BeatingCharacter::ReadAim() {
    beatParams = CurrentKickController()->UpdateTrajectory(mainDrawerTransform->Position(), lastTouch->startPosition,
                                                           lastTouch->position);
}

void BeatingCharacter::CalculateTouchUp() {
    bool isHitStarted = false;
    if (isNeedReleaseTouch) {
        // Asked before TouchEnded, because TrySwing still reads the control's ideal state.
        isHitStarted = TrySwing();
        CurrentKickController()->TouchEnded();
    }
    lastTouch.reset();
    SoundManager::Instance()->StopSound(bearSwingGuid);
    // Raised for a touch without a swing too, with false.
    OnTouchEnd.Raise(isHitStarted);
}

bool BeatingCharacter::TrySwing() {
    const Ref<KickController> control = CurrentKickController();
    // A demanded ideal kick counts as missed only while the control shows its ideal part.
    const bool missesDemandedIdeal = isNeedIdeal && control->IsShowedIdeal() && !control->IsInIdeal();
    if (!beatParams.isEnought || missesDemandedIdeal) {
        beatParams = KickController::BeatParams::Zero();
        return false;
    }
    // A hit inside the ideal part is snapped to the exact ideal parameters.
    if (control->IsShowedIdeal() && control->IsInIdeal())
        beatParams = control->IdealParams();
    // Besides refusing further touches, this stops UpdateAim, which would clear beatParams once
    // lastTouch is gone and leave Launch without a kick.
    SetIsAllowedToPlay(false);
    isNeedReleaseTouch = false;
    characterAnimationCache->PlayBeatAnimation(beatParams.forceFactor);
    return true;
}

void BeatingCharacter::Launch() {
    isNeedIdeal = false;
    // Taken before the state change, whose listeners run before OnBeat is raised.
    const Vector2 velocity = beatParams.Velocity();
    SetCurrentState(BeatingCharacterState::StayAfterHit);
    if (CurrentKickController()->IsInIdeal() && CurrentKickController()->IsAllowedSlowMo())
        CelebrateIdealKick();
    OnBeat.Raise(velocity);
    ShowArrowController(false);
    // Cleared only after OnBeat, so its listeners can still read CurrentBeatParams.
    beatParams = KickController::BeatParams::Zero();
}

void BeatingCharacter::CelebrateIdealKick() {
    LevelManager::Instance()->ShowAnnouncer(AnnouncerType::IdealKick);
    SoundManager::Instance()->PlaySound(AudioKeys::AMAIZING_KICK);
    ++StatsManager::GameStats().IdealKickCount;

    const Ref<Scheduler> scheduler = Scheduler::Instance();
    // Both delays are scaled by the time scale at the beat, before the slow motion changes it. At
    // a time scale of 2, delays of 0.1 and 0.6 are passed as 0.2 and 1.2.
    scheduler->CallMethodWithDelay(this, {this, &BeatingCharacter::StartSlowMotion},
                                   idealKickTimeScaleStartDelay * Time::TimeScale());
    scheduler->CallMethodWithDelay(this, {this, &BeatingCharacter::EndSlowMotion},
                                   idealKickTimeScaleFinishDelay * Time::TimeScale());
}

void BeatingCharacter::StartSlowMotion() {
    GameManager::Instance()->ChangeTimeScale(idealKickTimeScale);
    idelKickHandler = ParticleSystemManager::Instance()->CreateSystem(ParticleSystemKeys::BEATING_CHARACTER_IDEAL_KICK,
                                                                      false, {}, {}, GetTransform());
    if (idelKickHandler)
        idelKickHandler->Play();
}

void BeatingCharacter::EndSlowMotion() {
    // The exchange empties the field, so the handler is not kept after it has gone back to the
    // pool.
    ParticleSystemPoolHelper::ReturnToPool(std::exchange(idelKickHandler, nullptr));
    // Sets the scale to 1, whatever it was at the beat.
    GameManager::Instance()->ChangeTimeScale(1);
}
