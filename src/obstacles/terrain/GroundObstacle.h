#pragma once

#include "obstacles/ObstacleGeneral.h"

// The ground under the penguin, which moves along with him. A landing bounces him on, sets him rolling or stops him.
class GroundObstacle : public ObstacleGeneral {
public:
    static inline engine::Event<float> OnNeedGroundDirt; // the x of a bounce
    // Whether a track in the dirt begins or ends, and at what x it begins.
    static inline engine::Event<bool, float> OnStartDrawingDecauls;

    static void Describe(engine::Fields<GroundObstacle>& fields);

    // How high a fall from a height bounces; 0 when it becomes a roll. It can be read on a template.
    float BounceHeight(float fallHeight) const {
        const float kept = reverseGravityGroundInVelocitCoof * reverseGravityGroundInVelocitCoof;
        const float height = std::min(fallHeight * kept, maxHeightFlyingAfterGroundCollision);
        return height > maxHeightToEndFlyingState ? height : 0;
    }

    void UpdateGround(float playerXposition);
    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;
    engine::Vector2 VelocityAfterGroundCollision(engine::Vector2 inVelocity) const;
    FlyingCharacterState StateAfterGroundCollision(engine::Vector2 inVelocity, engine::Vector2 outVelocity) const;

protected:
    void OnEnable() override;
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;
    void PlayFXCollision(ObstacleCollisionFXType collisionFXType, engine::Vector3 collisionPosition) override;

private:
    void FlyingCharacter_OnFlyingCharacterStateChanged(FlyingCharacterState previous, FlyingCharacterState current);

    float reverseGravityGroundInVelocitCoof = 0.7f; // the share of the falling speed that is given back
    float groundXSpeedAffectorCoof = 0.15f;         // the share of the forward speed that is lost
    float maxHeightFlyingAfterGroundCollision = 400;
    float minAngleOfBadStop = 80;          // degrees below the horizontal
    float maxHeightToEndFlyingState = 200; // a bounce no higher than this becomes a roll
};
