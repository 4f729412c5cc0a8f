/*
 * Gives each part of the zebra its own answer to the penguin: a bounce, a capture from behind or a
 * kick. The legs work as a small state machine stored in their object type: Idle becomes Trigger
 * at the first touch, a kick makes them NotAffected, and after a rest they are Idle again.
 * Captures and kicks do not finish at the collision; the penguin is released later, when the clip
 * sends its event back to this class.
 */
#include "obstacles/animals/ZebraObstacle.h"

#include "engine/scene/SceneObject.h"
#include "level/LevelManager.h"

#include <cmath>

using namespace engine;
using enum ObjectType;
using Interaction = ObstacleGeneral::InteractionWithPenguinType;

namespace {

constexpr float LEGS_REST = 1; // seconds after a kick

} // namespace

void ZebraObstacle::Describe(Fields<ZebraObstacle>& fields) {
    using Self = ZebraObstacle;
    fields.Base<ObstacleGeneral>();
    fields.Add("obstacleAnimationCache", &Self::obstacleAnimationCache).Required();
    fields.Add("legsChecker", &Self::legsChecker).Required();
    fields.Add("goodAssSettings", &Self::goodAssSettings);
    fields.Add("legsHitVelocity", &Self::legsHitVelocity);
    fields.Add("minVelocityToStartLegsHit", &Self::minVelocityToStartLegsHit);
}

void ZebraObstacle::Validate(ContentCheck& check) const {
    ObstacleGeneral::Validate(check);
    RequireFactors(check, {ObstacleZebraHead, ObstacleZebraBody, ObstacleZebraBadAss});
    RequireConstantVelocities(check, {ObstacleZebraGoodAss});
    RequireOutPositions(check, {ObstacleZebraGoodAss});
    RequireBodyGroup(check, BodyGroups::Legs);
    // The release comes from a clip event, so a clip without it would never let the penguin go.
    // The same holds for each kick below.
    obstacleAnimationCache->RequireRelease(check, ZebraAnimation::AssCollision, ZebraEvent::Spittle,
                                           goodAssSettings.ComeDuration(), COLLIDER_PAUSE);
    for (const ZebraAnimation kick : legsChecker->Kicks())
        obstacleAnimationCache->RequireRelease(check, kick, ZebraEvent::LegsBit, 0, COLLIDER_PAUSE);
}

void ZebraObstacle::OnEnable() {
    ObstacleGeneral::OnEnable();
    Listen(obstacleAnimationCache->OnAnimationEvent, &ZebraObstacle::ObstacleAnimationCache_OnAnimationEvent);
    // Each time it is enabled the zebra starts with unarmed legs, even if it was last left in
    // Trigger.
    ChangeObjectTypeInBodyGroup(BodyGroups::Legs, ObstacleZebraLegsIdle);
}

PreCalculatedCollisionWithObstacle
ZebraObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    const Vector2 velocity = collisionInfo.Velocity;
    const float speed = std::abs(velocity.x);
    const FlyingCharacterState state = collisionInfo.PlayerState;
    switch (collisionInfo.Part()) {
    case ObstacleZebraHead: return Leave(collisionInfo, ReboundOnwards(collisionInfo));
    // Onwards is towards smaller x, so -speed sends him on whichever way he came, and y is
    // reversed: (-800, -300) goes into Rebound as (-800, 300).
    case ObstacleZebraBody: return Leave(collisionInfo, Rebound(collisionInfo, {-speed, -velocity.y}));
    case ObstacleZebraGoodAss: return Leave(collisionInfo, ConstantVelocityByGeneratedType(ObstacleZebraGoodAss));
    // The opposite of the body: he is turned back and y is kept, so (-800, -300) goes in as (800,
    // -300).
    case ObstacleZebraBadAss: return Leave(collisionInfo, Rebound(collisionInfo, {speed, velocity.y}));
    case ObstacleZebraLegsIdle:
        // The arming touch does not slow him; only a state of None is replaced, by Flying.
        return Leave(collisionInfo, velocity,
                     state == FlyingCharacterState::None ? FlyingCharacterState::Flying : state);
    case ObstacleZebraLegsTrigger:
        // A kick is meant for a slow penguin who is not flying. With a limit of 500, the condition
        // holds at 400 while rolling, but not at 600, nor at 400 while Flying.
        return Leave(collisionInfo, {-legsHitVelocity, 0}, FlyingCharacterState::Rolling,
                     speed <= minVelocityToStartLegsHit && state != FlyingCharacterState::Flying);
    default: return Leave(collisionInfo, {});
    }
}

ObstacleGeneral::InteractionSettings ZebraObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    LogInfo("Collision with " + EnumName(hit.InParams.Part()));
    switch (hit.InParams.Part()) {
    case ObstacleZebraHead:
        obstacleAnimationCache->PlayCollideAnimation(ZebraAnimation::HeadCollision);
        return {Interaction::Instant, CollisionAffectType::AfterPositiveObstacle, ObstacleCollisionFXType::Vertical};
    case ObstacleZebraBody:
    case ObstacleZebraBadAss:
        obstacleAnimationCache->PlayCollideAnimation(ZebraAnimation::BodyCollission);
        return {Interaction::Instant, CollisionAffectType::Neutral, ObstacleCollisionFXType::Horizontal};
    case ObstacleZebraGoodAss:
        obstacleAnimationCache->PlayCollideAnimation(ZebraAnimation::AssCollision);
        return {.interactionWithPenguin = Interaction::Prolonged, .startAnimationSettings = &goodAssSettings};
    case ObstacleZebraLegsIdle:
        obstacleAnimationCache->PlayCollideAnimation(ZebraAnimation::LegsIdle);
        // From now on the same colliders report Trigger, so the next touch reaches Kick.
        ChangeObjectTypeInBodyGroup(BodyGroups::Legs, ObstacleZebraLegsTrigger);
        return {.colliderDisableDuration = std::nullopt};
    case ObstacleZebraLegsTrigger: return Kick(hit.InParams);
    default: return {};
    }
}

ObstacleGeneral::InteractionSettings ZebraObstacle::Kick(const CollisionWithObstacleInfo& hit) {
    const float penguinX = LevelManager::Instance()->CurrentFlyingCharacterPosition().x;
    const std::optional<ZebraAnimation> kick = legsChecker->AnimationTypeByPenguinSettings(penguinX, hit.Velocity.x);
    // With no fitting kick the legs stay in Trigger, so a later touch can still set one off.
    if (!kick)
        return {};

    obstacleAnimationCache->PlayCollideAnimation(*kick);
    // Takes effect at once and falls to the default case in both switches, so the legs cannot kick
    // twice; the next call rearranges them to Idle after LEGS_REST, and a new touch must arm them
    // again.
    ChangeObjectTypeInBodyGroup(BodyGroups::Legs, ObstacleZebraLegsNotAffected);
    ChangeObjectTypeInBodyGroup(BodyGroups::Legs, ObstacleZebraLegsIdle, LEGS_REST);
    return {Interaction::DelayInstant, CollisionAffectType::Neutral};
}

// Completes what the collision began: LegsBit ends a kick and Spittle ends the capture. Other
// events are ignored.
void ZebraObstacle::ObstacleAnimationCache_OnAnimationEvent(ZebraEvent eventType) {
    if (eventType == ZebraEvent::LegsBit)
        Release(CollisionAffectType::AfterLegs, false);
    else if (eventType == ZebraEvent::Spittle)
        Release(CollisionAffectType::AfterPositiveObstacle, true);
}
