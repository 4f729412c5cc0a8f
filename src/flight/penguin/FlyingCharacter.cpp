/*
 * Drives the penguin's states. Each call of UpdateFlyingCharacter lets either a capture by an
 * obstacle or the current state move the penguin, then brings the shadow and the squash up to
 * date. Requests for a new state meet in ChangeState, which stores the state, does its entry work
 * and only then tells the listeners. Level changes, bat changes and the animation cache come in
 * through the listeners set in OnEnable.
 */
#include "flight/penguin/FlyingCharacter.h"

#include "core/effects/ParticleSystemHandler.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Clip.h"
#include "engine/skeleton/Skeleton.h"
#include "flight/animation/FlyingCharacterAnimationCache.h"
#include "flight/looks/FlyingCharacterBounceComponent.h"
#include "level/LevelManager.h"
#include "level/LevelState.h"
#include "obstacles/capture/CustomTweenerSettings.h"
#include "progression/bats/BitManager.h"
#include "progression/missions/MissionType.h"
#include "progression/missions/MissionsManager.h"

using namespace engine;

using State = FlyingCharacterState;

void FlyingCharacter::OnEnable() {
    ListenToObstacles();
    Listen(LevelManager::OnLevelStateChanged, &FlyingCharacter::LevelManager_OnLevelStateChanged);
    Listen(BitManager::OnBitChanged, [this] {
        for (TrailEntety& trail : trailEnteties)
            trail.BitManager_OnBitChanged();
    });
    Listen(characterAnimationCache->OnHistoryAnimationEnded, [] { OnHistoryAnimationEnded.Raise(); });
    // The switch from roll to slide waits for the roll animation to allow it;
    // isNeedSwitchToSliding says that a slide is wanted.
    Listen(characterAnimationCache->OnAllowSwitchRollingAnimation, [this] {
        if (isNeedSwitchToSliding)
            SetCurrentFlyingCharacterState(State::Sliding);
    });
}

void FlyingCharacter::InitFlyingCharacter() {
    isInCharacterReachLevel = false;
    // A repeated call only clears the flag above. Going on would make a second shadow and a second
    // set of trails.
    if (isInitedCharacter)
        return;
    isInitedCharacter = true;
    // Starting at the limit means that no glide is under way.
    currentRelaxTime = relaxFlyingTrajectoryTime;
    performedCollisions.reserve(MAX_RAYCAST_RESULTS_COUNT);

    SetIsMoveableColliderParent(false);
    shadow.Create(GetTransform());
    SetIsShadowVisible(true);
    shadow.Follow(shadowBoneTransform->Position(), GetTransform()->Position().y);
    SetIsPenguinVisible(true);
    SetSortingLayer("FlyingCharacter");
    for (const TrailInGameSettings& settings : trailsSettings)
        trailEnteties.emplace_back(settings);
    // Last, because entering InMenu raises the state event, and listeners should find the penguin
    // complete.
    StartGame();
}

// The shadow comes after the movement, so that it lies under this frame's position and not the
// last one's. During a capture neither the state nor the glide runs, so they can't pull against
// the obstacle.
void FlyingCharacter::UpdateFlyingCharacter(float deltaTime) {
    CorrectGroundPosition();
    // The copy keeps the tween alive through its own last step.
    if (const std::shared_ptr<CustomTweenerSettings> capture = customTweenerSettings) {
        capture->Step(deltaTime);
    } else {
        UpdateState(deltaTime);
        UpdateRelaxation(deltaTime);
    }
    if (isShadowVisible)
        shadow.Follow(shadowBoneTransform->Position(), GetTransform()->Position().y);
    bounceComponent->CustomUpdate(deltaTime);
}

void FlyingCharacter::UpdateState(float deltaTime) {
    // The state is read once, so the cast after a step still runs in this frame if that step
    // changed the state. States that aren't listed neither move nor cast here.
    switch (currentFlyingCharacterState) {
    case State::Flying:
        UpdateFlyingState(deltaTime);
        PerformRaycast(false);
        break;
    case State::Sliding:
        UpdateSlidingState(deltaTime);
        PerformRaycast(false);
        break;
    case State::Rolling:
        UpdateRollingState(deltaTime);
        if (!isDebugRolling)
            PerformRaycast(false);
        break;
    case State::GryfFlying: PerformRaycast(true); break;
    case State::TreeSliding: UpdateTreeSliding(deltaTime); break;
    default: break;
    }
}

void FlyingCharacter::ChangeState(State state, bool isForced) {
    // This comes before the test for the same state. Asking for Flying while flying still renews
    // the predictions, and asking for any other state still turns the trail off.
    if (state == State::Flying)
        RecalculatePredictions();
    else
        SetCurrentTrailType(TrailTypes::None);
    if (state == currentFlyingCharacterState && !isForced)
        return;

    // The state is stored first, so code called during the entry already sees the new one.
    const State previous = std::exchange(currentFlyingCharacterState, state);
    // A slide keeps the time scale it comes in with; every other state starts from normal speed.
    if (state != State::Sliding)
        characterAnimationCache->SetAnimationTimeScale(1);
    EnterState(previous, state);
    SetIsDeathSlidingEffectActive(state == State::Sliding);
    OnFlyingCharacterStateChanged.Raise(previous, state);
}

void FlyingCharacter::EnterState(State previous, State state) {
    switch (state) {
    case State::Flying: EnterFlying(previous); break;
    case State::Sliding: InitSlidingSetting(); break;
    case State::Rolling: InitRollingSetting(); break;
    case State::BadStop: EnterBadStop(); break;
    case State::GryfFlying:
        // Progress is counted at each entry, so a forced re-entry counts again.
        MissionsManager::Instance()->AddMissionProgress(MissionType::UseVulture, 1);
        ResetFlip();
        SetIsShadowVisible(true);
        break;
    case State::WaitHit: EnterWaitHit(); break;
    case State::Hole: EnterHole(previous); break;
    case State::Finish: SetIsColliderEnabled(false); break;
    case State::FinishInObstacle:
        SetIsShadowVisible(false);
        isDeadInObstacle = true;
        break;
    default: break;
    }
}

void FlyingCharacter::EnterWaitHit() {
    SetIsShadowVisible(true);
    characterAnimationCache->PlayIdleAnimation();
    for (const Ref<ParticleSystemHandler>& effect : upgradeEffectHandlers)
        effect->Stop();
    OnResultAnimationEnded.Raise();
}

void FlyingCharacter::EnterHole(State previous) {
    SetIsShadowVisible(true);
    // Drops a slide still waiting for the roll animation, which could otherwise pull the penguin
    // out of the hole.
    isNeedSwitchToSliding = false;
    if (previous != State::Flying)
        return;
    characterAnimationCache->PlayFlyAnimationByType(CollisionAffectType::Neutral);
    characterAnimation->Advance(0);
}

// A change to LevelFinish or WaitingAppearCharacters ends the flight; other level states leave the
// penguin as it is.
void FlyingCharacter::LevelManager_OnLevelStateChanged(LevelState, LevelState current) {
    if (current == LevelState::LevelFinish)
        SetCurrentFlyingCharacterState(isInCharacterReachLevel ? State::FinishInObstacle : State::Result);
    else if (current == LevelState::WaitingAppearCharacters)
        SetCurrentFlyingCharacterState(State::Result);
}

void FlyingCharacter::SetFlyingVelocity(Vector2 velocity) {
    flyingVelocity = velocity;
    OnVelocityChanged.Raise(velocity);
}

Vector3 FlyingCharacter::LocalPosition() const {
    return GetTransform()->LocalPosition();
}

void FlyingCharacter::SetLocalPosition(Vector3 position) {
    GetTransform()->SetLocalPosition(position);
}

// Records the step as well as making it. SetLocalPosition alone leaves the recorded offset
// untouched, so a jump made through it doesn't count as motion.
void FlyingCharacter::Move(Vector2 offset) {
    SetLocalPosition(LocalPosition() + offset);
    vectorOffsetPerFrame = offset;
}

std::string_view FlyingCharacter::CurrentAnimationName() const {
    const std::shared_ptr<TrackEntry> entry = characterAnimation->Current(0);
    return entry ? std::string_view(entry->clip->Name()) : std::string_view();
}

bool FlyingCharacter::Joke(CharacterInteractType type) {
    if (!characterAnimationCache->IsAllowedToJoke())
        return false;
    characterAnimationCache->PlaySpecialIdleAnimation(type);
    return true;
}

bool FlyingCharacter::IsContainsThisType(CharacterInteractType type) const {
    return characterAnimationCache->IsContainsThisInteraction(type);
}

void FlyingCharacter::PlayHistoryIdle(HistoryIdleType historyType) {
    characterAnimationCache->PlayHistoryIdle(historyType);
}

void FlyingCharacter::PlayUpgradeJoyAnimation() {
    // The cache gets false first if the upgrade animation was the last one played, and true
    // otherwise.
    const bool isCheering =
        characterAnimationCache->LastPlayedAnimationType() == FlyingCharacterAnimationCache::UpgradeAnimation();
    characterAnimationCache->PlayUpgradeAnimation(!isCheering, true);
}
