/*
 * Bounces the penguin off some parts, and from others sends him off with a set velocity when an
 * animation event comes. RecalculateFlyingVelocity gives the outcome, ChangeObstacleState starts
 * the clip, and for the good rump and the trunk the clip's event then calls Release. The birds are
 * a matter of skin: they are drawn by chance when the obstacle is enabled and taken away after
 * certain clips.
 */
#include "obstacles/animals/ElephantObstacle.h"

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Rig.h"
#include "progression/missions/MissionType.h"

using namespace engine;
using enum ObjectType;
using Interaction = ObstacleGeneral::InteractionWithPenguinType;

namespace {

// Used in two places that must agree: the choice of idle when a clip ends, and the change of skin
// when the next one starts.
bool PutsBirdsUp(ElephantAnimation type) {
    using enum ElephantAnimation;
    return type == GoodAssKick || type == GoodAssKickSkin || type == BackKick || type == HeadKick;
}

} // namespace

void ElephantObstacleAnimationCache::AnimationWasEnded(ElephantAnimation type) {
    using enum ElephantAnimation;
    // After these clips the elephant idles without birds, and after the three below it takes up
    // its usual idle. Any other clip that ends changes nothing here.
    if (PutsBirdsUp(type))
        SetAnimation(IdleWithoutBirds, true);
    else if (type == TrunkKick || type == NeutralAssKick || type == LegsCollision)
        SetIdleAnimation();
}

void ElephantObstacleAnimationCache::AnimationWasSendEvent(ElephantAnimation currentAnimationType,
                                                           ElephantEvent eventType) {
    BaseObstacleAnimationCache::AnimationWasSendEvent(currentAnimationType, eventType);
    // Only the particles are handled here. The release on the same event is the obstacle's work,
    // through its listener on OnAnimationEvent.
    if (eventType == ElephantEvent::TrunkThrow)
        PlayParticlesOnce(ElephantFx::TrunkThrow);
    else if (eventType == ElephantEvent::Fart)
        PlayParticlesOnce(ElephantFx::Frat);
}

void ElephantObstacle::Describe(Fields<ElephantObstacle>& fields) {
    using Self = ElephantObstacle;
    fields.Base<ObstacleGeneral>();
    fields.Add("obstacleAnimationCache", &Self::obstacleAnimationCache).Required();
    fields.Add("skinnedAssTrunkWeight", &Self::skinnedAssTrunkWeight);
    fields.Add("skinsInfos", &Self::skinsInfos);
    fields.Add("assSettings", &Self::assSettings);
    fields.Add("assToTrunkSpeed", &Self::assToTrunkSpeed);
    fields.Add("trunkKickVelocity", &Self::trunkKickVelocity);
    fields.Add("obstacleAnimation", &Self::obstacleAnimation).Required();
}

void ElephantObstacle::Validate(ContentCheck& check) const {
    ObstacleGeneral::Validate(check);
    // These are the parts that rebound. The good rump and the trunk take set velocities and so
    // need no factors.
    RequireFactors(check, {ObstacleElephantHead, ObstacleElephantBack, ObstacleElephantLegs, ObstacleElephantAssBad});
    // He goes in at the rump and comes out elsewhere, so this part needs an anchor that says
    // where.
    RequireOutPositions(check, {ObstacleElephantAssGood});
    check.Require(assToTrunkSpeed.x < 0, "the trunk must throw to the left");
    // Both skins must be there, since chance picks either one and at() throws on a missing key.
    // The same order within the condition keeps at() from running here before contains() has
    // passed.
    for (const ElephantSkinType skin : {ElephantSkinType::WithBirds, ElephantSkinType::WithoutBirds})
        check.Require(skinsInfos.contains(skin) && obstacleAnimation->GetRig()->HasSkin(skinsInfos.at(skin)),
                      "there is no skin for " + EnumName(skin));
    // Either clip may be drawn for the same hit, so each must carry the event that lets the
    // penguin go.
    for (const ElephantAnimation toss : {ElephantAnimation::GoodAssKick, ElephantAnimation::GoodAssKickSkin})
        obstacleAnimationCache->RequireRelease(check, toss, ElephantEvent::TrunkThrow, assSettings.ComeDuration(),
                                               COLLIDER_PAUSE);
    // The trunk does not draw him in first, hence a coming time of 0.
    obstacleAnimationCache->RequireRelease(check, ElephantAnimation::TrunkKick, ElephantEvent::TrunkKick, 0,
                                           COLLIDER_PAUSE);
}

void ElephantObstacle::OnEnable() {
    ObstacleGeneral::OnEnable();
    Listen(obstacleAnimationCache->OnAnimationEvent, &ElephantObstacle::ObstacleAnimationCache_OnAnimationEvent);
    Listen(obstacleAnimation->OnStart, &ElephantObstacle::ObstacleAnimation_OnStart);
    // Cleared at each enabling; a flag left over from earlier use would strip the birds at the
    // first clip.
    areBirdsUp = false;
    // The draw touches only the skin, and no velocity depends on it.
    const bool hasBirds = CosmeticRandom().RangeInt(0, 2) == 0;
    obstacleAnimation->SetSkin(skinsInfos.at(hasBirds ? ElephantSkinType::WithBirds : ElephantSkinType::WithoutBirds));
}

// The birds that a blow has put up stay away, whichever clip comes next.
void ElephantObstacle::ObstacleAnimation_OnStart(const TrackEntry& entry) {
    // The old flag is read before it is overwritten. HeadKick starts with the flag false, keeps
    // its birds and sets the flag; when the next clip starts, the skin loses them. That clip may
    // clear the flag, but the birdless skin stays until OnEnable picks again.
    if (areBirdsUp)
        obstacleAnimation->SetSkin(skinsInfos.at(ElephantSkinType::WithoutBirds));
    areBirdsUp = PutsBirdsUp(obstacleAnimationCache->TypeByAnimation(*entry.clip));
}

PreCalculatedCollisionWithObstacle
ElephantObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    switch (collisionInfo.Part()) {
    case ObstacleElephantHead:
    case ObstacleElephantBack: return Leave(collisionInfo, ReboundOnwards(collisionInfo));
    // The speed that he came with plays no part here, unlike in the rebounds.
    case ObstacleElephantAssGood: return Leave(collisionInfo, AssToTrunkSpeed());
    case ObstacleElephantAssBad: return Leave(collisionInfo, ReboundBack(collisionInfo));
    case ObstacleElephantLegs: return Leave(collisionInfo, ReboundBack(collisionInfo), FlyingOrRolling(collisionInfo));
    case ObstacleElephantTrunk:
        // The velocity is the same either way, but only a penguin moving right counts as having
        // collided.
        return Leave(collisionInfo, trunkKickVelocity, FlyingCharacterState::Flying, collisionInfo.Velocity.x > 0);
    default: return Leave(collisionInfo, {});
    }
}

ObstacleGeneral::InteractionSettings
ElephantObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    using Animation = ElephantAnimation;
    ElephantObstacleAnimationCache& cache = *obstacleAnimationCache;
    const ObjectType part = hit.InParams.Part();
    switch (part) {
    case ObstacleElephantHead:
    case ObstacleElephantBack:
        cache.PlayCollideAnimation(part == ObstacleElephantHead ? Animation::HeadKick : Animation::BackKick);
        return {Interaction::Instant, CollisionAffectType::AfterPositiveObstacle, ObstacleCollisionFXType::Horizontal};
    case ObstacleElephantAssGood:
        // The draw changes the looks and not the throw. With a weight of 0.3 a draw of 0.2 plays
        // GoodAssKickSkin, and a draw of 0.3 or more plays GoodAssKick.
        cache.PlayCollideAnimation(CosmeticRandom().Value() < skinnedAssTrunkWeight ? Animation::GoodAssKickSkin
                                                                                    : Animation::GoodAssKick);
        AddMissionProgress(MissionType::FlyThroughElephant);
        // The result points at a member of this obstacle, so it must not outlive the obstacle. The
        // hold ends when the clip sends TrunkThrow.
        return {.interactionWithPenguin = Interaction::Prolonged, .startAnimationSettings = &assSettings};
    case ObstacleElephantAssBad:
    case ObstacleElephantLegs:
        cache.PlayCollideAnimation(Animation::LegsCollision);
        return {Interaction::Instant, CollisionAffectType::Neutral, ObstacleCollisionFXType::Vertical};
    // Takes effect later, when the clip sends TrunkKick.
    case ObstacleElephantTrunk: cache.PlayCollideAnimation(Animation::TrunkKick); return {Interaction::DelayInstant};
    default: return {};
    }
}

// The flag is true for the throw that ends a Prolonged hold, and false for the kick that follows a
// DelayInstant. Other events, such as Fart, release no one.
void ElephantObstacle::ObstacleAnimationCache_OnAnimationEvent(ElephantEvent eventType) {
    if (eventType == ElephantEvent::TrunkThrow)
        Release(CollisionAffectType::AfterPositiveObstacle, true);
    else if (eventType == ElephantEvent::TrunkKick)
        Release(CollisionAffectType::Neutral, false);
}

void ElephantObstacle::CharacterOverflyingSuccessfully() {
    ObstacleGeneral::CharacterOverflyingSuccessfully();
    AddMissionProgress(MissionType::FlyOverElephant);
}
