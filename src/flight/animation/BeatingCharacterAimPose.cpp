/*
 * Poses the character while the player aims, by holding two clips at times worked out from the
 * angle and force of the aim. UpdateAimHitAnimation stores the wanted factors, CustomUpdate eases
 * the shown ones towards them, and RenderAimAnumation turns them into the pose, the full-force
 * shaking and the choice of vibration. An aim that comes before the raising animation has ended is
 * remembered, and OnAimRaised starts to follow it. The swing resets this state and clears the aim
 * tracks before it plays.
 */
#include "flight/animation/BeatingCharacterAnimationCache.h"

#include "core/audio/SoundManager.h"
#include "core/pools/ObjectCreator.h"
#include "core/pools/ObjectPoolHelper.h"
#include "core/vibration/VibrationManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/Time.h"
#include "level/LevelManager.h"
#include "level/LevelState.h"

#include <algorithm>

using namespace engine;

namespace {

// Seconds.
constexpr float FOLLOW_TIME = 0.2f;
constexpr float RELAX_TIME = 0.5f;
constexpr float GAG_APPEAR_TIME = 0.8f;

// How far the bat is drawn back by a steep aim alone.
constexpr float WIND_UP_BY_ANGLE = 0.4f;

} // namespace

void BeatingCharacterAnimationCache::UpdateAimHitAnimation(float angleFactor, float forceFactor) {
    neededAngleFactor = angleFactor;
    neededForceFactor = forceFactor;
    // Set even while the controls are locked, so that OnAimRaised knows there is an aim to follow.
    wasPrevFrameTouchForHitAinimation = true;
    if (isAllowedToPlayControlAnimations)
        StartSmoothing(FOLLOW_TIME, false);
}

void BeatingCharacterAnimationCache::BreakTouch() {
    if (!isAllowedToPlayControlAnimations)
        return;
    wasPrevFrameTouchForHitAinimation = false;
    // The way back starts from the full aim, not from the point that the smoothing had reached.
    lastAngle = std::exchange(neededAngleFactor, 0);
    lastForce = std::exchange(neededForceFactor, 0);
    StartSmoothing(RELAX_TIME, true);
}

void BeatingCharacterAnimationCache::OnAimRaised() {
    isAllowedToPlayControlAnimations = true;
    if (wasPrevFrameTouchForHitAinimation) {
        StartSmoothing(FOLLOW_TIME, false);
        return;
    }
    isNeedSetNormalRotation = false;
    // Rendering at zero ends the full force and picks the vibration for no force. It also fills
    // both track entries, so the clearing has to follow it.
    RenderAimAnumation(0, 0);
    ClearAimTracks();
}

void BeatingCharacterAnimationCache::StartSmoothing(float duration, bool isResetAtEnd) {
    isNeedSetNormalRotation = true;
    isNeedToResetAnimationAtEnd = isResetAtEnd;
    actualTimeUpdate = duration;
    timer = 0;
}

void BeatingCharacterAnimationCache::CustomUpdate(float deltaTime) {
    if (LevelManager::Instance()->CurrentLevelState() != LevelState::WaitingKickInGame)
        return;
    if (isNeedSetNormalRotation)
        UpdateSmoothing(deltaTime);
    UpdateRepeatedVibration(deltaTime);
}

void BeatingCharacterAnimationCache::UpdateSmoothing(float deltaTime) {
    timer += deltaTime;
    if (timer <= actualTimeUpdate) {
        // The start moves along with each step, so the motion is eased and not linear. With a
        // duration of 0.2 and frames of 0.05, going from 0 to 1 passes 0.25, 0.625 and about 0.91.
        lastAngle = Lerp(lastAngle, neededAngleFactor, timer / actualTimeUpdate);
        lastForce = Lerp(lastForce, neededForceFactor, timer / actualTimeUpdate);
        RenderAimAnumation(lastAngle, lastForce);
        return;
    }
    isNeedSetNormalRotation = false;
    // After a release the idle takes over, and the aim tracks are cleared so that no held pose
    // stays on top of it.
    if (isNeedToResetAnimationAtEnd) {
        SetAnimation(AnimationType::AimIdleGolfStart, true);
        ClearAimTracks();
    } else {
        RenderAimAnumation(neededAngleFactor, neededForceFactor);
    }
}

void BeatingCharacterAnimationCache::UpdateRepeatedVibration(float deltaTime) {
    if (!currentVibrationSetting)
        return;
    vibrationTimer += deltaTime;
    if (vibrationTimer <= currentVibrationSetting->delayBetweenCalls)
        return;
    vibrationTimer = 0;
    VibrationManager::Instance()->PlayVibration(currentVibrationSetting->vibrationType);
}

void BeatingCharacterAnimationCache::RenderAimAnumation(float angleFactor, float forceFactor) {
    // A full angle alone gives 0.4, and force covers the rest of the way to 1: with a full angle
    // and half the force the result is 0.7.
    const float windUp = Lerp(Lerp(0.0f, WIND_UP_BY_ANGLE, angleFactor), 1, forceFactor);
    HoldAt(forceAimTrackEntry, AnimationType::AimIdleGolfHandControl, FORCE_TRACK, windUp);
    HoldAt(angleAimTrackEntry, AnimationType::AimIdleGolfBodyControl, ANGLE_TRACK,
           Clamp01(bodtyFunction.Evaluate(angleFactor)));
    UpdateFullForce(forceFactor);

    // Both bounds are included, so where two ranges touch the earlier one wins. The pointer kept
    // below refers into this list, which must not change while it is held.
    const auto range = std::ranges::find_if(vibrationByForceSettings, [&](const VibrationByForceFactor& settings) {
        return settings.minForceFactor <= forceFactor && forceFactor <= settings.maxForceFactor;
    });
    currentVibrationSetting = range == vibrationByForceSettings.end() ? nullptr : &*range;
}

// The two control clips never play: their time is the pose.
void BeatingCharacterAnimationCache::HoldAt(Entry& entry, AnimationType type, int track, float time) {
    // The entry is reused until ClearAimTracks resets it, so the clip is not started again on each
    // update.
    if (!entry)
        entry = SetAnimation(type, false, track);
    entry->timeScale = 0;
    entry->time = time;
}

void BeatingCharacterAnimationCache::UpdateFullForce(float forceFactor) {
    const bool isFull = forceFactor >= forceFactorToStartVibrationAnimation;
    // The animation is switched only when the limit is crossed, and each crossing starts the wait
    // for the gag again.
    if (std::exchange(isPlayedApperHitVibration, isFull) != isFull) {
        currentTimeToAppearShit = 0;
        if (isFull)
            SetAnimation(AnimationType::AimIdleGolfFullForce, true, VIBRATION_TRACK);
        else
            ClearTrack(VIBRATION_TRACK);
    }
    if (!isFull || shitAnimation)
        return;
    // This time is counted only while the pose is being rendered, so a steady aim must keep
    // calling UpdateAimHitAnimation for the gag to come.
    currentTimeToAppearShit += Time::DeltaTime();
    if (currentTimeToAppearShit >= timeToApeearShit)
        ShowGag();
}

void BeatingCharacterAnimationCache::ShowGag() {
    shitAnimation = ObjectCreator::CreateObject(shitAnimationTemplate->Owner(), shitAnchor)->GetComponent<Skeleton>();
    SoundManager::Instance()->PlaySound(shitSound);
    // The object goes back to a pool after use, so tracks from an earlier showing are cleared
    // first.
    shitAnimation->ClearTracks();
    shitAnimation->SetAnimation(0, shitAppearAnimationName, false);
    shitAnimation->AddAnimation(0, shitIdleAnimationName, true, GAG_APPEAR_TIME);
    SetAnimation(AnimationType::AimIdleShitAppear, false, VIBRATION_TRACK);
    AddAnimation(AnimationType::AimIdleGolfFullForce, true, 0, VIBRATION_TRACK);
}

void BeatingCharacterAnimationCache::HideGag() {
    if (shitAnimation)
        ObjectPoolHelper::ReturnToPool(shitAnimation->Owner());
    shitAnimation = nullptr;
}

void BeatingCharacterAnimationCache::ClearAimTracks() {
    for (const int track : {FORCE_TRACK, ANGLE_TRACK, VIBRATION_TRACK})
        ClearTrack(track);
    // A kept entry would make HoldAt pose a track that has already been cleared.
    forceAimTrackEntry.reset();
    angleAimTrackEntry.reset();
    isPlayedApperHitVibration = false;
}

void BeatingCharacterAnimationCache::ResetAppearHitAnimationParams() {
    isNeedSetNormalRotation = false;
    lastForce = 0;
    lastAngle = 0;
    wasPrevFrameTouchForHitAinimation = false;
    isAllowedToPlayControlAnimations = false;
}
