/*
 * Carries out what all obstacles share: getting ready for reuse, noticing that the penguin has
 * flown past, and playing out a hit. Collide stores the hit, asks the kind for its reaction
 * through ChangeObstacleState, and then sends events, effects, sound and camera shake accordingly.
 * The stored hit lets a kind that holds the penguin finish later through Release. Delayed work
 * goes through CallLater, which ties it to this obstacle so that OnPush can drop it. Colliders are
 * found by the part they stand for at the moment, and that part can change with the generated type
 * or during play.
 */
#include "obstacles/ObstacleGeneral.h"

#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/pools/ObjectPool.h"
#include "core/scheduling/Scheduler.h"
#include "core/world/BaseObjectColliderReporter.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "flight/camera/CameraController.h"
#include "flight/collision/FinishCollideAnimationSettings.h"
#include "progression/missions/MissionsManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Null for the kinds of hit that have no common effect.
const char* EffectName(ObstacleCollisionFXType type) {
    using enum ObstacleCollisionFXType;
    switch (type) {
    case Horizontal: return ParticleSystemKeys::COLLISION_HORIZONTAL_GLOBAL;
    case Vertical: return ParticleSystemKeys::COLLISION_VERTICAL_GLOBAL;
    case ElephantAss: return ParticleSystemKeys::ELEPHANT_ASS_TRUNK_COMEIN;
    case TreeCollision: return ParticleSystemKeys::COLLISION_VERTICAL_TREE;
    case TreeFoligeCollision: return ParticleSystemKeys::TREE_COLLISION;
    default: return nullptr;
    }
}

} // namespace

void ObstacleGeneral::OnEnable() {
    // Set again on each enabling, so an obstacle that was switched off and on can report another
    // overflight.
    isPlayerCanOverflyObstacle = true;
    SetIsEnabledColliders(true);
}

void ObstacleGeneral::Init(ObjectType generateType, LevelType) {
    isEndLevelObstacle = false;
    isConstantVelocity = false;
    // LeftBorderOffset falls back to the configured value once this is empty.
    movedLeftBorderOffset.reset();
    lastCalcualtedInfo.reset();
    // Undoes the stretching from the last use. It comes before SetGenerateType, which may give the
    // EndLevel collider another type, and then ColliderByType would no longer find it.
    StretchEndLevelCollider(minHeightEndCollider);
    SetGenerateType(generateType);
    // A pause may have been cut short by OnPush, which drops the call that would have switched the
    // colliders on again.
    SetIsEnabledColliders(true);
}

// Not OnReturnToPool, which an obstacle that is switched off would miss.
void ObstacleGeneral::OnPush() {
    if (const Ref<Scheduler> scheduler = Scheduler::InstanceIfExist())
        scheduler->UnscheduleAllMethodForTarget(this);
}

Ref<PoolableObjectInfo> ObstacleGeneral::PoolableInfo() const {
    return GetComponent<PoolableObjectInfo>();
}

void ObstacleGeneral::CallLater(float delay, Action<> call) {
    // The target passed here is the key by which OnPush unschedules the call.
    Scheduler::Instance()->CallMethodWithDelay(this, std::move(call), delay);
}

void ObstacleGeneral::CheckObstacle(Vector3 penguinPosition) {
    // The penguin flies towards smaller x. For an obstacle at 50 with a left offset of -3, the
    // event comes once he is below 47; the sign of the offset does not matter.
    if (isPlayerCanOverflyObstacle && penguinPosition.x < GetTransform()->Position().x - std::abs(LeftBorderOffset()))
        CharacterOverflying();

    // The end wall grows with the penguin so that he can't pass above it. With a minimum of 100, a
    // penguin 40 above the wall's base makes it 140 high, and one below the base leaves it at 100.
    if (const Ref<Collider2D> wall = isEndLevelObstacle ? ColliderByType(ObjectType::EndLevel) : nullptr) {
        const float penguinHeight = penguinPosition.y - wall->GetTransform()->Position().y;
        StretchEndLevelCollider(minHeightEndCollider + std::max(penguinHeight, 0.0f));
    }
}

void ObstacleGeneral::StretchEndLevelCollider(float height) {
    if (const Ref<BoxCollider2D> wall = ColliderByType(ObjectType::EndLevel).As<BoxCollider2D>()) {
        wall->size.y = height;
        // Half the height keeps the bottom edge at the base: a height of 140 with an offset of 70
        // spans 0 to 140.
        wall->offset.y = height / 2;
    }
}

void ObstacleGeneral::CharacterOverflying() {
    // Cleared before the event, so it is raised once per enabling even if a listener leads back to
    // CheckObstacle.
    isPlayerCanOverflyObstacle = false;
    OnPlayerOverflyObstacle.Raise(this);
}

void ObstacleGeneral::CharacterOverflyingSuccessfully() {
    AddMissionProgress(MissionType::FlyOverAnimals);
}

void ObstacleGeneral::AddMissionProgress(MissionType mission) {
    MissionsManager::Instance()->AddMissionProgress(mission, 1);
}

// The hit is a copy, because a reaction may end with the generator forgetting this obstacle.
void ObstacleGeneral::Collide(PreCalculatedCollisionWithObstacle collisionInfo) {
    if (!collisionInfo.OutParams.WasCollide)
        return;

    // Stored before the reaction runs, so that ChangeObstacleState can already call Release for
    // this hit.
    lastCalcualtedInfo = collisionInfo;
    // The kind's reaction is evaluated first, as an argument, and the shared answer then follows
    // its settings.
    PostCollideIteraction(collisionInfo, ChangeObstacleState(collisionInfo));
    PlayHitSound(collisionInfo.InParams.Part());
    if (allowShakeByCollision)
        CameraController::Instance()->ShakeCamera(collisionInfo.InParams.Velocity);
}

void ObstacleGeneral::PostCollideIteraction(const PreCalculatedCollisionWithObstacle& hit,
                                            const InteractionSettings& settings) {
    using enum InteractionWithPenguinType;
    switch (settings.interactionWithPenguin) {
    case Instant: SendFinishCollideAnimationEvent(hit, settings.collisionAffectType, false); break;
    // The settings pointer is dereferenced unchecked, so a kind that answers Prolonged must fill
    // it in. The finish is not sent here; it comes when the kind calls Release.
    case Prolonged: OnStartCollideAnimation.Raise(*settings.startAnimationSettings, hit.InParams.Part()); break;
    case DelayInstant: OnFinishCollideAnimationWillSended.Raise(); break;
    case None: break;
    }

    PlayFXCollision(settings.fxType, hit.InParams.Collision.point);
    // Tests whether a duration is present, not its value: 0 still switches the colliders off until
    // the next tick, and an empty one leaves them alone.
    if (settings.colliderDisableDuration)
        TemporaryDisableColliders(*settings.colliderDisableDuration);
}

void ObstacleGeneral::PlayFXCollision(ObstacleCollisionFXType collisionFXType, Vector3 collisionPosition) {
    if (const char* effect = EffectName(collisionFXType))
        ParticleSystemManager::Instance()->PlaySystemOnce(effect, collisionPosition, {}, {}, TransformMode::World);
}

void ObstacleGeneral::PlayHitSound(ObjectType part) {
    const auto sound = soundsByObjectType.find(part);
    // A part without a sound lets the previous hit's sound play on.
    if (sound == soundsByObjectType.end())
        return;
    // Cuts off this obstacle's previous hit sound, so that quick hits don't overlap.
    SoundManager::Instance()->StopSound(collideSoundGuid);
    collideSoundGuid = SoundManager::Instance()->PlaySound(sound->second);
}

void ObstacleGeneral::SendFinishCollideAnimationEvent(const PreCalculatedCollisionWithObstacle& precalculatedInfo,
                                                      CollisionAffectType colliderAffectType, bool isNeedTeleport) {
    const ObjectType part = precalculatedInfo.InParams.Part();
    const CollisonWithObstacleOutInfo& outcome = precalculatedInfo.OutParams;

    FinishCollideAnimationSettings finish;
    finish.tragetObject = this;
    finish.collisionObjectType = part;
    finish.neededVelocity = outcome.Velocity;
    finish.flyingStateAfterCollision = outcome.PlayerState;
    finish.colliderAffectType = colliderAffectType;
    finish.isNeedTeleport = isNeedTeleport;
    finish.isNeedTeleportImmediatelly = isNeedTeleport;
    // Parts listed in notAddRandomSpeedParts must send the penguin off at exactly the computed
    // velocity.
    finish.isAllowAddRandomToSpeed = std::ranges::count(notAddRandomSpeedParts, part) == 0;
    finish.neededPosition = outcome.Position;
    // Captured by value, as the local is gone by the time the call runs.
    CallLater(0, [finish] { OnFinishCollideAnimation.Raise(finish); });
}

void ObstacleGeneral::Release(CollisionAffectType colliderAffectType, bool isNeedTeleport) {
    // Does nothing if no hit has counted since Init.
    if (lastCalcualtedInfo)
        SendFinishCollideAnimationEvent(*lastCalcualtedInfo, colliderAffectType, isNeedTeleport);
}

Ref<Collider2D> ObstacleGeneral::ColliderByType(ObjectType part) const {
    // The first reporter with that type wins. Types are reassigned at run time, so the answer for
    // a part can change between calls.
    for (const Ref<BaseObjectColliderReporter>& reporter : colliderReporters)
        if (reporter->ColliderType() == part)
            return reporter->Collider();
    return nullptr;
}

void ObstacleGeneral::SetIsEnabledColliders(bool areEnabled) {
    for (const Ref<BaseObjectColliderReporter>& reporter : colliderReporters)
        reporter->Collider()->SetEnabled(areEnabled);
}

void ObstacleGeneral::TemporaryDisableColliders(float delay) {
    SetIsEnabledColliders(false);
    CallLater(delay, [this] { SetIsEnabledColliders(true); });
}

void ObstacleGeneral::TemporaryDisableCollidersForFrames() {
    SetIsEnabledColliders(false);
    // The call on the next tick switches the colliders off again and schedules their return for
    // the tick after, which makes two ticks where a single zero delay would give one.
    CallLater(0, [this] { TemporaryDisableColliders(0); });
}

void ObstacleGeneral::SetGenerateType(ObjectType generateType) {
    // Stops at the first group that lists the type; the other groups keep the types they had. If
    // no group lists it, nothing changes.
    for (const BodyGroupsContainer& container : bodyGroupsInfo)
        if (std::ranges::count(container.groupTypes, generateType) > 0)
            return container.colliderReporter->SetColliderType(generateType);
}

void ObstacleGeneral::ChangeObjectTypeInBodyGroup(BodyGroups bodyGroup, ObjectType neededType) {
    const auto container = std::ranges::find(bodyGroupsInfo, bodyGroup, &BodyGroupsContainer::group);
    // A group that this obstacle does not have is ignored.
    if (container != bodyGroupsInfo.end())
        container->colliderReporter->SetColliderType(neededType);
}

void ObstacleGeneral::ChangeObjectTypeInBodyGroup(BodyGroups bodyGroup, ObjectType neededType, float delay) {
    // Goes through CallLater, so a change still waiting when the obstacle is pushed to its pool
    // can't alter its next use.
    CallLater(delay, [=, this] { ChangeObjectTypeInBodyGroup(bodyGroup, neededType); });
}
