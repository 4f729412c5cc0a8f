/*
 * Runs the penguin's motion on the ground: the roll, the slide after it, the bad stop and the
 * entry into tree sliding. InitRollingSetting and InitSlidingSetting put the penguin on the ground
 * and fix how long the motion lasts, from its speed or from the tutorial's marks, and the matching
 * update methods then move it along a curve frame by frame. The roll leaves its last clip speed in
 * rollingTimescale, from which the slide fades to normal speed.
 */
#include "flight/penguin/FlyingCharacter.h"

#include "core/Converter.h"
#include "engine/scene/SceneObject.h"
#include "flight/animation/FlyingCharacterAnimationCache.h"
#include "level/definitions/TutorialGenerationLevel.h"
#include "level/generator/ObstacleGenerator.h"
#include "progression/bats/BitManager.h"
#include "progression/tutorial/TutorialManager.h"

#include <cmath>

using namespace engine;

using Slide = FCSettingsContainer::SlidingSettingsContainer;
using Roll = FCSettingsContainer::RotateSettingsContainer;
using Spin = FCSettingsContainer::AnimationRotateSettingsContainer;

namespace {

constexpr float REST_AFTER_SLIDE = 0.5f; // seconds

// The first tutorial has the penguin roll and slide to marks of its own.
Ref<TutorialGenerationLevel> LevelWithMarks() {
    // Callers take null to mean that there are no marks, and go by the penguin's speed instead.
    if (TutorialManager::Instance()->IsFirstHitTutorialFinished())
        return nullptr;
    return ObstacleGenerator::Instance()->CurrentLevelInfo().As<TutorialGenerationLevel>();
}

} // namespace

// The vertical speed goes first, because the rotation below is worked out from flyingVelocity.
void FlyingCharacter::PutOnGround() {
    SetFlyingVelocity({flyingVelocity.x, 0});
    SetLocalPosition(LocalPosition().WithY(0));
    UpdateCharacterZRotation(flyingVelocity, true);
    SetIsMoveableColliderParent(false);
    SetIsColliderEnabled(true);
    SetIsShadowVisible(true);
}

void FlyingCharacter::InitSlidingSetting() {
    // Must come before the start position is read, which has to lie on the ground.
    PutOnGround();
    deathSlidingStartPosition = GetTransform()->Position();

    const auto& settings = startSlidingSettings;
    // The factor tells where the speed lies between the two settings. With begin velocities of 10
    // and 30, a speed of 20 gives 0.5, and distances of 5 and 15 then give a slide of 10.
    float factor = settings.Factor(&Slide::beginVelocity, std::abs(flyingVelocity.x));
    // With a mark to reach, the factor is found from the distance instead, so the sliding time is
    // the one that goes with that distance.
    if (const Ref<TutorialGenerationLevel> level = LevelWithMarks())
        factor = settings.Factor(&Slide::slidingDistance,
                                 Converter::FootsToMeters(level->EndPosition()) + deathSlidingStartPosition.x);

    // Stretches distance and time alike, so the average speed stays the same: 10 units in 2 s
    // become 15 units in 3 s with a booster of 1.5.
    const float booster = BitManager::Instance()->GetBoosterMultiplier(BitBoosterType::Sliding);
    const float distance = settings.At(&Slide::slidingDistance, factor, &Slide::clampSlidingDistanceValue) * booster;
    neededSlidingOffset = {distance * Sign(flyingVelocity.x), 0, 0};
    neededSlidingDuration = settings.At(&Slide::slidingTime, factor, &Slide::clampSlidingTimeValue) * booster;
    currentDeathSlidingDuration = 0;
    characterAnimationCache->PlaySlidingAnimation(neededSlidingDuration + REST_AFTER_SLIDE);
}

void FlyingCharacter::UpdateSlidingState(float deltaTime) {
    vectorOffsetPerFrame = {};
    // Reached again on later frames if the state lasts, so a stop held back by isAllowSwitchToStop
    // is raised as soon as the flag allows it.
    if (currentDeathSlidingDuration >= neededSlidingDuration) {
        if (isAllowSwitchToStop)
            OnPenguinGoingStop.Raise(false);
        return;
    }
    // The velocity below is a division by deltaTime.
    if (deltaTime <= 0)
        return;

    currentDeathSlidingDuration += deltaTime;
    const float share = startSlidingSettings.slidingDistanceCurve.Evaluate(
        Progress(currentDeathSlidingDuration, neededSlidingDuration));
    // Measured from the start point to the place due on the curve, less the current position, so
    // errors of single frames do not add up.
    const Vector3 delta = deathSlidingStartPosition + neededSlidingOffset * share - GetTransform()->Position();
    characterAnimationCache->SetAnimationTimeScale(
        Lerp(rollingTimescale, 1, Progress(currentDeathSlidingDuration, normalizeTimescaleDuration)));
    // The velocity follows from the step here, not the step from the velocity: 0.5 units in 0.02 s
    // give 25.
    SetFlyingVelocity({delta.x / deltaTime, 0});
    Move(delta.XY());
    rotationTransform->SetLocalRotation({});
}

void FlyingCharacter::InitRollingSetting() {
    PutOnGround();
    rollingTimer = 0;
    isNeedSwitchToSliding = false;
    initRollingSpeedMAX = std::abs(flyingVelocity.x);
    neededRollingSpeedMAX = initRollingSpeedMAX;

    // The speed stays constant on the way to a mark, so distance over speed gives the time: 30
    // units at 15 take 2 s. A penguin at rest gets 0, which avoids a division by zero.
    if (const Ref<TutorialGenerationLevel> level = LevelWithMarks()) {
        const float distance = Converter::FootsToMeters(level->EndRollingPosition()) + GetTransform()->Position().x;
        currentNeededRollingDuration = initRollingSpeedMAX > 0 ? distance / initRollingSpeedMAX : 0;
    } else {
        const auto& settings = startRotateSettings;
        const float factor = settings.Factor(&Roll::beginVelocity, initRollingSpeedMAX);
        currentNeededRollingDuration = settings.At(&Roll::rotationTime, factor, &Roll::clampTimeValue);
        const float endSpeed = settings.At(&Roll::velocityInEndRolling, factor);
        // This lookup passes no clamp, so a slow roll can yield less than the least end speed.
        // Such a value is dropped and the roll keeps its starting speed.
        if (endSpeed >= settings.min.velocityInEndRolling)
            neededRollingSpeedMAX = endSpeed;
    }
    characterAnimationCache->PlayRollingAnimation();
}

// When its time is up the roll goes on until the clip comes full circle, and only then turns into the slide.
void FlyingCharacter::UpdateRollingState(float deltaTime) {
    rollingTimer += deltaTime;
    const float progress = Progress(rollingTimer, currentNeededRollingDuration);
    isNeedSwitchToSliding = !isDebugRolling && progress >= 1;

    const float direction = Sign(isDebugRolling ? debugRollingVelocity : flyingVelocity.x);
    const float speed =
        Lerp(initRollingSpeedMAX, neededRollingSpeedMAX, startRotateSettings.rollingDistanceCurve.Evaluate(progress));
    SetFlyingVelocity({direction * speed, 0});
    // Also kept for the slide, which starts its own clip speed from this value.
    rollingTimescale = RollingTimescaleBySpeed(flyingVelocity.x);
    characterAnimationCache->SetAnimationTimeScale(rollingTimescale);
    Move(flyingVelocity * deltaTime);
    rotationTransform->SetLocalRotation({});
}

// Takes the size of the velocity, so rolls to the left and to the right play equally fast.
float FlyingCharacter::RollingTimescaleBySpeed(float velocity) const {
    const float factor = animationRotateSettings.Factor(&Spin::velocity, std::abs(velocity));
    return animationRotateSettings.At(&Spin::timeScale, factor, &Spin::clampTimeScaleValue);
}

// The velocity is set before the state, since InitRollingSetting reads the starting speed from it.
void FlyingCharacter::StartRollingButton() {
    SetFlyingVelocity({debugRollingVelocity, 0});
    SetCurrentFlyingCharacterState(FlyingCharacterState::Rolling);
}

void FlyingCharacter::EnterBadStop() {
    // Keeps just the direction, which the rotation below still needs: -12 becomes -1.
    SetFlyingVelocity({Sign(flyingVelocity.x), 0});
    vectorOffsetPerFrame = {};
    characterAnimationCache->PlayBadStopAnimation();
    SetLocalPosition(LocalPosition().WithY(0));
    UpdateCharacterZRotation(flyingVelocity, true);
    // Raised without asking isAllowSwitchToStop, unlike the end of a slide.
    OnPenguinGoingStop.Raise(false);
    SetIsShadowVisible(true);
}

// Height and velocity are in place before the state changes, so the new state starts out from
// them.
void FlyingCharacter::StartTreeSliding(float slidingHeight, Vector2 slidingSpeed, FlyingCharacterState state) {
    GetTransform()->SetPosition(GetTransform()->Position().WithY(slidingHeight));
    SetFlyingVelocity(slidingSpeed);
    SetCurrentFlyingCharacterState(state);
}
