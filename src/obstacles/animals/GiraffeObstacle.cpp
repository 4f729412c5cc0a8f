/*
 * Catches the penguin with its head and throws him, bounces him off its neck and body, and may
 * kick him when he rolls at its legs. The const calculation gives the velocity,
 * ChangeObstacleState starts the clip, and for throws and kicks an event in the clip calls
 * Release. The legs are a small state machine kept in the type of their body group: a first touch
 * arms them, the next may bring a kick, and after a rest they begin again.
 */
#include "obstacles/animals/GiraffeObstacle.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "level/LevelManager.h"
#include "obstacles/capture/BaseObstacleTweener.h"
#include "progression/missions/MissionType.h"

#include <cmath>

using namespace engine;
using enum ObjectType;
using Interaction = ObstacleGeneral::InteractionWithPenguinType;

namespace {

// Serves three ends in Kick and Validate: how long the colliders are off, when the legs get their
// type back, and the time that the kick clips are checked against.
constexpr float LEGS_REST = 1; // seconds after a kick
// Bounds the time that TravelTime gives for the way to the mouth.
constexpr float MAX_CATCH_DURATION = 0.8f;

} // namespace

void GiraffeObstacleAnimationCache::Describe(Fields<GiraffeObstacleAnimationCache>& fields) {
    fields.Base<BaseObstacleAnimationCache>();
    fields.Add("giraffeNeckCollisionSettings", &GiraffeObstacleAnimationCache::giraffeNeckCollisionSettings);
}

GiraffeAnimation GiraffeObstacleAnimationCache::GetAnimationTypeByPenguinPosition(Vector3 collisionPosition) const {
    // Only the height of the touch matters; x and z are ignored.
    return GiraffeNeckCollisionSettings::Pick(giraffeNeckCollisionSettings, collisionPosition.y);
}

void GiraffeObstacleAnimationCache::AnimationWasSendEvent(GiraffeAnimation currentAnimationType,
                                                          GiraffeEvent eventType) {
    BaseObstacleAnimationCache::AnimationWasSendEvent(currentAnimationType, eventType);
    if (eventType == GiraffeEvent::ThrowSmolow)
        PlayParticlesOnce(GiraffeFx::ThrowSmolow);
}

void GiraffeObstacle::Describe(Fields<GiraffeObstacle>& fields) {
    using Self = GiraffeObstacle;
    fields.Base<ObstacleGeneral>();
    fields.Add("obstacleAnimationCache", &Self::obstacleAnimationCache).Required();
    fields.Add("test", &Self::test).Required();
    // The chance of SwallowSkin over Swallow: a draw below it picks the first.
    fields.Add("skinedSwallowWeight", &Self::skinedSwallowWeight);
    fields.Add("horizontalBodyFactor", &Self::horizontalBodyFactor);
    fields.Add("topBodyFactor", &Self::topBodyFactor);
    fields.Add("downBodyFactor", &Self::downBodyFactor);
    fields.Add("penguinSpittleSettings", &Self::penguinSpittleSettings);
    fields.Add("penguinSmallowSettings", &Self::penguinSmallowSettings);
}

void GiraffeObstacle::Validate(ContentCheck& check) const {
    ObstacleGeneral::Validate(check);
    // Only the neck looks its factors up by part. The body has three sets of its own, which are
    // checked below.
    RequireFactors(check, {ObstacleGiraffeNack});
    // The legs' velocity is the one that a hit on ObstacleGiraffeTriggerLegs uses, so it is asked
    // for under the name ObstacleGiraffeLegs.
    RequireConstantVelocities(check, {ObstacleGiraffeHeadSpittle, ObstacleGiraffeHeadSwallow, ObstacleGiraffeLegs});
    RequireOutPositions(check, {ObstacleGiraffeHeadSpittle, ObstacleGiraffeHeadSwallow});
    // OnEnable and both reactions of the legs change the type of this group.
    RequireBodyGroup(check, BodyGroups::Legs);
    // These three lie outside factorSettings, so the base check does not reach them. The rule is
    // the same: a cap of 0 in x would leave no speed in x.
    for (const FactorSettings& factors : {horizontalBodyFactor, topBodyFactor, downBodyFactor})
        check.Require(factors.maxAbsVelocity.x != 0, "each side of the body needs its factors");

    const GiraffeObstacleAnimationCache& cache = *obstacleAnimationCache;
    const auto requireThrow = [&](GiraffeAnimation type, GiraffeEvent event, float comeDuration) {
        cache.RequireRelease(check, type, event, comeDuration, COLLIDER_PAUSE);
        // The two layer events belong together: the first puts the penguin on the Background
        // layer, and the second brings him back to FlyingCharacter. Without a clip there is
        // nothing to look for a pair in.
        if (const Clip* clip = cache.AnimationByType(type))
            ReleaseCheck::RequirePair(check, *clip, cache.EventName(GiraffeEvent::ChangeLayerInObstacle),
                                      cache.EventName(GiraffeEvent::ChangeLayerOriginal), COLLIDER_PAUSE);
    };
    requireThrow(GiraffeAnimation::Spittle, GiraffeEvent::ThrowSpittle, penguinSpittleSettings.ComeDuration());
    requireThrow(GiraffeAnimation::Swallow, GiraffeEvent::ThrowSmolow, penguinSmallowSettings.ComeDuration());
    requireThrow(GiraffeAnimation::SwallowSkin, GiraffeEvent::ThrowSmolow, penguinSmallowSettings.ComeDuration());
    // Any of these kicks may be picked in play, so each must carry LegKick. No coming time
    // applies, because he is struck where he is.
    for (const GiraffeAnimation kick : test->Kicks())
        cache.RequireRelease(check, kick, GiraffeEvent::LegKick, 0, LEGS_REST);
}

void GiraffeObstacle::OnEnable() {
    ObstacleGeneral::OnEnable();
    Listen(obstacleAnimationCache->OnAnimationEvent, &GiraffeObstacle::ObstacleAnimationCache_OnAnimationEvent);
    // Puts the legs back to their first state, as earlier use may have left the group under
    // another type.
    ChangeObjectTypeInBodyGroup(BodyGroups::Legs, ObstacleGiraffeLegs);
}

PreCalculatedCollisionWithObstacle
GiraffeObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    const Vector2 velocity = collisionInfo.Velocity;
    switch (collisionInfo.Part()) {
    case ObstacleGiraffeHeadSpittle:
    case ObstacleGiraffeHeadSwallow: return Leave(collisionInfo, ConstantVelocityByGeneratedType(collisionInfo.Part()));
    // The neck sends him to the right whichever way he came: (-10, -3) becomes (10, -3) before the
    // factors.
    case ObstacleGiraffeNack: return Leave(collisionInfo, Rebound(collisionInfo, {std::abs(velocity.x), velocity.y}));
    case ObstacleGiraffeBody: return Leave(collisionInfo, BodyRebound(collisionInfo));
    case ObstacleGiraffeLegs: return Leave(collisionInfo, velocity, collisionInfo.PlayerState);
    case ObstacleGiraffeTriggerLegs: {
        // A flying penguin is not kicked, and for him KickFor is not even asked. A rolling one is
        // kicked only if there is a kick for his place and speed.
        const bool isKicked = collisionInfo.PlayerState != FlyingCharacterState::Flying && KickFor(collisionInfo);
        // The velocity is the same with or without a kick. Without one the result says Flying and
        // that there was no collision.
        return Leave(collisionInfo, ConstantVelocityByGeneratedType(ObstacleGiraffeLegs),
                     isKicked ? FlyingCharacterState::Rolling : FlyingCharacterState::Flying, isKicked);
    }
    default: return Leave(collisionInfo, {});
    }
}

// He cannot have struck the side that he is moving towards.
ObstacleGeneral::CollisionSide GiraffeObstacle::CollisionSideByVelocity(MoveDirection moveDirection,
                                                                        const CustomCollision2D& collision) {
    const auto sides = CollisionsPositionByPosition(*collision.colliderInfo.collider, collision.point.XY());
    // Take a box from (0, 0) to (4, 2) and a touch at (3.7, 1.6) while he moves right. The right
    // side is nearest at 0.3, but he came from the left, so the next one counts: the top, at 0.4.
    // With no speed in x the nearest side stands.
    const bool isFarSide = (sides[0] == CollisionSide::Right && moveDirection == MoveDirection::Right) ||
                           (sides[0] == CollisionSide::Left && moveDirection == MoveDirection::Left);
    return sides[isFarSide ? 1 : 0];
}

// Before the factors, the bottom turns (-8, 6) into (-8, -6), the top turns (8, -6) into (-8, 6),
// and a left or right side turns (-8, -6) into (8, -6). Each case has its own settings in place of
// the lookup by part. The hit must have a collider, since its bounds decide the side.
Vector2 GiraffeObstacle::BodyRebound(const CollisionWithObstacleInfo& hit) const {
    const Vector2 in = hit.Velocity;
    switch (CollisionSideByVelocity(DirectionBySpeed(in), hit.Collision)) {
    case CollisionSide::Bottom: return SimpleClampVelocity(in, {in.x, -std::abs(in.y)}, downBodyFactor);
    case CollisionSide::Top: return SimpleClampVelocity(in, {-std::abs(in.x), std::abs(in.y)}, topBodyFactor);
    default: return SimpleClampVelocity(in, {-in.x, in.y}, horizontalBodyFactor);
    }
}

// Empty when no kick fits. It goes by the penguin's position at the time of the call, not by the
// point of the touch, and both the calculation and Kick ask it.
std::optional<GiraffeAnimation> GiraffeObstacle::KickFor(const CollisionWithObstacleInfo& hit) const {
    return test->AnimationTypeByPenguinSettings(LevelManager::Instance()->CurrentFlyingCharacterPosition().x,
                                                hit.Velocity.x);
}

ObstacleGeneral::InteractionSettings
GiraffeObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    GiraffeObstacleAnimationCache& cache = *obstacleAnimationCache;
    switch (hit.InParams.Part()) {
    case ObstacleGiraffeHeadSpittle: return CatchInMouth(hit.InParams);
    case ObstacleGiraffeHeadSwallow:
        // Either clip leads to the same velocity, so the chance affects only what is seen. Both
        // must send ThrowSmolow, which ends the hold.
        cache.PlayCollideAnimation(CosmeticRandom().Value() < skinedSwallowWeight ? GiraffeAnimation::SwallowSkin
                                                                                  : GiraffeAnimation::Swallow);
        return {.interactionWithPenguin = Interaction::Prolonged, .startAnimationSettings = &penguinSmallowSettings};
    case ObstacleGiraffeNack:
        cache.PlayCollideAnimation(cache.GetAnimationTypeByPenguinPosition(hit.InParams.Collision.point));
        return {Interaction::Instant, CollisionAffectType::Neutral, ObstacleCollisionFXType::Vertical};
    case ObstacleGiraffeBody:
        cache.PlayCollideAnimation(GiraffeAnimation::Chest);
        return {Interaction::Instant, CollisionAffectType::Neutral};
    case ObstacleGiraffeLegs:
        cache.PlayCollideAnimation(GiraffeAnimation::UnderLegs);
        AddMissionProgress(MissionType::FlyUnderGiraffe);
        // Arms the legs: the next touch arrives as ObstacleGiraffeTriggerLegs and goes to Kick. No
        // time for disabling the colliders is given here, whereas Kick gives LEGS_REST.
        ChangeObjectTypeInBodyGroup(BodyGroups::Legs, ObstacleGiraffeTriggerLegs);
        return {.colliderDisableDuration = std::nullopt};
    case ObstacleGiraffeTriggerLegs: return Kick(hit.InParams);
    default: return {};
    }
}

// He goes on to the mouth at the speed that he came with.
ObstacleGeneral::InteractionSettings GiraffeObstacle::CatchInMouth(const CollisionWithObstacleInfo& hit) {
    const Vector3 way = penguinSpittleSettings.PenguinParentTransform()->Position() - hit.Collision.point;
    // Built afresh for each catch, because the time depends on the distance from this touch and
    // the speed of this hit. It must be set before the settings are handed back in the result
    // below.
    penguinSpittleSettings.SetTweenerAction(
        BaseObstacleTweener::GetBaseInstance(TravelTime(way.Length(), hit.Velocity.Length(), MAX_CATCH_DURATION)));
    obstacleAnimationCache->PlayCollideAnimation(GiraffeAnimation::Spittle);
    AddMissionProgress(MissionType::FlyGiraffeMouth);
    return {.interactionWithPenguin = Interaction::Prolonged, .startAnimationSettings = &penguinSpittleSettings};
}

ObstacleGeneral::InteractionSettings GiraffeObstacle::Kick(const CollisionWithObstacleInfo& hit) {
    const std::optional<GiraffeAnimation> kick = KickFor(hit);
    // Without a fitting kick the clip asked for is None, yet the progress and the change of the
    // legs below still take place.
    obstacleAnimationCache->PlayCollideAnimation(kick.value_or(GiraffeAnimation::None));
    AddMissionProgress(MissionType::FlyUnderGiraffe);
    // The group changes type at once, and the next line sets its return to ObstacleGiraffeLegs
    // after LEGS_REST. In between, the legs have a type for which ChangeObstacleState has no case,
    // so a touch starts no second kick.
    ChangeObjectTypeInBodyGroup(BodyGroups::Legs, ObstacleGiraffeLegsNotAffected);
    ChangeObjectTypeInBodyGroup(BodyGroups::Legs, ObstacleGiraffeLegs, LEGS_REST);
    // DelayInstant waits for the clip to send LegKick. With no kick there is no such event to wait
    // for, hence None.
    return {.interactionWithPenguin = kick ? Interaction::DelayInstant : Interaction::None,
            .colliderDisableDuration = LEGS_REST};
}

// The clip sets the moment of each release. The flag is true for the two throws, which end a
// Prolonged hold, and false for the kick, which follows a DelayInstant. The layer events only move
// the penguin between layers and release no one.
void GiraffeObstacle::ObstacleAnimationCache_OnAnimationEvent(GiraffeEvent eventType) {
    switch (eventType) {
    case GiraffeEvent::LegKick: Release(CollisionAffectType::AfterLegs, false); break;
    case GiraffeEvent::ThrowSmolow:
    case GiraffeEvent::ThrowSpittle: Release(CollisionAffectType::AfterPositiveObstacle, true); break;
    case GiraffeEvent::ChangeLayerInObstacle: SendChangePlayerLevelEvent("Background"); break;
    case GiraffeEvent::ChangeLayerOriginal: SendChangePlayerLevelEvent("FlyingCharacter"); break;
    case GiraffeEvent::None: break;
    }
}
