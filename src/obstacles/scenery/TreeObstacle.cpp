/*
 * Works out a hit on a tree and plays it. The trunk has a rebound for each of its two parts, while
 * the crown takes the penguin only from its top side, where he bounces or slides.
 * RecalculateFlyingVelocity decides this without changing the tree; ChangeObstacleState reads the
 * outcome, so the choice between bounce and slide is made in one place, CrownOutcome. A slide is
 * finished later, by the timer in SlideAcrossCrown.
 */
#include "obstacles/scenery/TreeObstacle.h"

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

constexpr float MAX_SLIDE_DURATION = 3; // seconds

} // namespace

void TreeObstacle::Describe(Fields<TreeObstacle>& fields) {
    using Self = TreeObstacle;
    fields.Base<ObstacleGeneral>();
    fields.Add("obstacleAnimationCache", &Self::obstacleAnimationCache).Required();
    fields.Add("startSlidingAngle", &Self::startSlidingAngle);
    fields.Add("minYSpeedToStartSliding", &Self::minYSpeedToStartSliding);
}

void TreeObstacle::Validate(ContentCheck& check) const {
    ObstacleGeneral::Validate(check);
    RequireFactors(check, {ObstacleTreeDownTrunk, ObstacleTreeTopTrunk, ObstacleTreeFoliage});
    // Needed for the crown alone, as CrownOutcome is where a constant velocity is read.
    RequireConstantVelocities(check, {ObstacleTreeFoliage});
}

PreCalculatedCollisionWithObstacle
TreeObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    const Vector2 velocity = collisionInfo.Velocity;
    switch (collisionInfo.Part()) {
    case ObstacleTreeDownTrunk: return Leave(collisionInfo, ReboundBack(collisionInfo), FlyingOrRolling(collisionInfo));
    // The minus on the absolute x points him left whichever way he came: 500 and -500 both go into
    // Rebound as -500.
    case ObstacleTreeTopTrunk: return Leave(collisionInfo, Rebound(collisionInfo, {-std::abs(velocity.x), velocity.y}));
    case ObstacleTreeFoliage: return CrownOutcome(collisionInfo);
    default: return Leave(collisionInfo, {});
    }
}

PreCalculatedCollisionWithObstacle TreeObstacle::CrownOutcome(const CollisionWithObstacleInfo& collisionInfo) const {
    const Ref<Collider2D> crown = ColliderByType(ObstacleTreeFoliage);
    // Only the first side counts, and front needs a list that is not empty.
    if (CollisionsPositionByPosition(*crown, collisionInfo.Collision.point.XY()).front() != CollisionSide::Top)
        return Leave(collisionInfo, {}, FlyingCharacterState::Flying, false);
    if (IsConstantVelocity())
        return Leave(collisionInfo, ConstantVelocityByGeneratedType(ObstacleTreeFoliage));

    const Vector2 bounce = ReboundOnwards(collisionInfo);
    // With a limit of 40 degrees, a bounce of (-500, 500) is 45 degrees off straight left and
    // becomes a slide at (-500, 0). One of (-500, 300) is about 31 degrees off and stays a bounce,
    // unless 300 is below the least speed.
    if (std::abs(bounce.y) < minYSpeedToStartSliding || AngleBetween(bounce, {-1, 0}) > startSlidingAngle)
        return Leave(collisionInfo, {-std::abs(bounce.x), 0}, FlyingCharacterState::TreeSliding);
    return Leave(collisionInfo, bounce);
}

ObstacleGeneral::InteractionSettings TreeObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    if (hit.OutParams.PlayerState != FlyingCharacterState::Flying)
        obstacleAnimationCache->PlayFoliageFx();

    switch (hit.InParams.Part()) {
    case ObstacleTreeDownTrunk:
    case ObstacleTreeTopTrunk:
        obstacleAnimationCache->PlayCollideAnimation(TreeAnimation::TrunkCollision);
        return {Interaction::Instant, CollisionAffectType::Neutral, ObstacleCollisionFXType::TreeCollision};
    case ObstacleTreeFoliage:
        if (hit.OutParams.PlayerState == FlyingCharacterState::TreeSliding) {
            SlideAcrossCrown(hit);
            return {Interaction::DelayInstant, CollisionAffectType::AfterPositiveObstacle,
                    ObstacleCollisionFXType::TreeFoligeCollision};
        }
        obstacleAnimationCache->PlayCollideAnimation(TreeAnimation::FoliageCollision);
        return {Interaction::Instant, CollisionAffectType::AfterPositiveObstacle,
                ObstacleCollisionFXType::TreeFoligeCollision};
    default: return {};
    }
}

void TreeObstacle::SlideAcrossCrown(const PreCalculatedCollisionWithObstacle& hit) {
    const Bounds crown = ColliderByType(ObstacleTreeFoliage)->WorldBounds();
    const Vector2 velocity = hit.OutParams.Velocity;
    obstacleAnimationCache->PlayCollideAnimation(TreeAnimation::FoliageSliding);
    OnFoliageSlidingStarted.Raise(crown.Max().y, velocity, hit.OutParams.PlayerState);

    // He flies on from wherever the slide has brought him, so this outcome has no position.
    const PreCalculatedCollisionWithObstacle offTheEdge{hit.InParams, {velocity, FlyingCharacterState::Flying, true}};
    // CrownOutcome makes a slide go left, so the way is measured to the crown's smaller x. From x
    // 900 to an edge at 300, a speed of 400 needs 1.5 seconds. A penguin already past the edge
    // gets a way of 0, not a negative one.
    const float way = LevelManager::Instance()->CurrentFlyingCharacterPosition().x - crown.Min().x;
    const float duration = TravelTime(std::max(way, 0.0f), velocity.x, MAX_SLIDE_DURATION);
    // The lambda holds its own copy of offTheEdge, as this method has returned by the time it
    // runs.
    CallLater(duration, [=, this] {
        TemporaryDisableColliders(COLLIDER_PAUSE); // or his tail would catch the edge again
        SendFinishCollideAnimationEvent(offTheEdge, CollisionAffectType::AfterPositiveObstacle, false);
    });
}

void TreeObstacle::CharacterOverflyingSuccessfully() {
    ObstacleGeneral::CharacterOverflyingSuccessfully();
    AddMissionProgress(MissionType::FlyOverBaobabs);
}
