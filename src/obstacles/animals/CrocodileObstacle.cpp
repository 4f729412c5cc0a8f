/*
 * Throws the penguin onwards from three parts and plays the clip that belongs to each. TossOf
 * decides for both steps: the const calculation uses it to tell whether there is a bounce, and the
 * state change to choose the clip.
 */
#include "obstacles/animals/CrocodileObstacle.h"

#include "engine/scene/SceneObject.h"

using namespace engine;
using enum ObjectType;
using Interaction = ObstacleGeneral::InteractionWithPenguinType;

namespace {

// None doubles as the answer for a part that does not toss, and both callers test for it. A new
// tossing part needs a case here and a place in the list in Validate.
CrocodileAnimation TossOf(ObjectType part) {
    switch (part) {
    case ObstacleCrocodileHead: return CrocodileAnimation::HeadCollision;
    case ObstacleCrocodileBody: return CrocodileAnimation::BodyCollision;
    case ObstacleCrocodileTrail: return CrocodileAnimation::TrailCollision;
    default: return CrocodileAnimation::None;
    }
}

} // namespace

void CrocodileObstacle::Describe(Fields<CrocodileObstacle>& fields) {
    fields.Base<ObstacleGeneral>();
    fields.Add("obstacleAnimationCache", &CrocodileObstacle::obstacleAnimationCache).Required();
}

void CrocodileObstacle::Validate(ContentCheck& check) const {
    ObstacleGeneral::Validate(check);
    const auto parts = {ObstacleCrocodileHead, ObstacleCrocodileBody, ObstacleCrocodileTrail};
    RequireFactors(check, parts);
    RequireOutPositions(check, parts);
}

PreCalculatedCollisionWithObstacle
CrocodileObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    const bool isTossed = TossOf(collisionInfo.Part()) != CrocodileAnimation::None;
    // ReboundOnwards runs only for a tossing part, since its lookup throws where there are no
    // factors. Other parts give no speed at all.
    return Leave(collisionInfo, isTossed ? ReboundOnwards(collisionInfo) : Vector2{});
}

ObstacleGeneral::InteractionSettings
CrocodileObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    const CrocodileAnimation toss = TossOf(hit.InParams.Part());
    if (toss == CrocodileAnimation::None)
        return {};

    obstacleAnimationCache->PlayCollideAnimation(toss);
    // A hit on the trail counts like the others but shows no collision effect.
    return {Interaction::Instant, CollisionAffectType::AfterPositiveObstacle,
            toss == CrocodileAnimation::TrailCollision ? ObstacleCollisionFXType::None
                                                       : ObstacleCollisionFXType::Horizontal};
}
