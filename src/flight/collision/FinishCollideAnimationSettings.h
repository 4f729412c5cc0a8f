#pragma once

#include "core/vibration/VibrationType.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "flight/penguin/FlyingCharacterState.h"
#include "obstacles/records/CollisionAffectType.h"
#include "obstacles/records/ObjectType.h"

class ObstacleGeneral;

// What an obstacle says when it hands the penguin back.
struct FinishCollideAnimationSettings {
    engine::Ref<ObstacleGeneral> tragetObject;
    ObjectType collisionObjectType = ObjectType::None;
    engine::Vector2 neededVelocity;
    FlyingCharacterState flyingStateAfterCollision = FlyingCharacterState::None;
    CollisionAffectType colliderAffectType = CollisionAffectType::None;
    bool isNeedTeleport = false;
    bool isAllowAddRandomToSpeed = false;
    bool isNeedTeleportImmediatelly = false;       // a jump rather than a glide
    std::optional<engine::Vector3> neededPosition; // without one the penguin stays where it is
    VibrationCustomTypes vibrationType = VibrationCustomTypes::None;
};
