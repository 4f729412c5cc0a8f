#pragma once

#include "engine/base/Ref.h"
#include "engine/data/Forward.h"
#include "obstacles/records/CollisionAffectType.h"

#include <memory>

namespace engine {
class Transform;
}
class BaseObstacleTweener;
enum class FlyingCharacterState : int;
enum class TrailTypes : int;

// How an obstacle takes the penguin in.
class ObstacleAnimationCollisionSettings {
public:
    static void Describe(engine::Fields<ObstacleAnimationCollisionSettings>& fields);

    // What he is drawn to, and then carried by.
    engine::Ref<engine::Transform> PenguinParentTransform() const { return penguinParentTransform; }
    void SetPenguinParentTransform(engine::Ref<engine::Transform> parent) { penguinParentTransform = parent; }
    float ComeDuration() const { return comeDuration; }
    // Drops the tweener, which was made for the old duration.
    void SetComeDuration(float seconds);
    // Unless one was set, a straight tween that lasts the come duration.
    const std::shared_ptr<BaseObstacleTweener>& TweenerAction() const;
    void SetTweenerAction(std::shared_ptr<BaseObstacleTweener> tweener) { customTweenerAction = std::move(tweener); }

    // The begin state lasts while he is drawn in, the end state while he is held.
    bool IsVisibleAtBeginState() const { return isVisibleAtBeginState; }
    bool IsVisibleInEndState() const { return isVisibleInEndState; }
    bool IsShadowVisibleAtBeginState() const { return isShadowVisibleAtBeginState; }
    bool IsShadowVisibleInEndState() const { return isShadowVivibleInEndState; }
    TrailTypes TrailType() const { return trailType; }
    bool IsColliderEnabled() const { return isColliderEnabled; }
    FlyingCharacterState CharacterState() const { return characterState; }
    void SetCharacterState(FlyingCharacterState state) { characterState = state; }
    CollisionAffectType AffectType() const { return affectType; }
    void SetAffectType(CollisionAffectType type) { affectType = type; }

private:
    engine::Ref<engine::Transform> penguinParentTransform;
    float comeDuration = 0; // seconds
    bool isVisibleAtBeginState = true;
    bool isVisibleInEndState = true;
    TrailTypes trailType{};
    bool isShadowVisibleAtBeginState = false;
    bool isShadowVivibleInEndState = false;
    bool isColliderEnabled = false;
    FlyingCharacterState characterState{};

    mutable std::shared_ptr<BaseObstacleTweener> customTweenerAction;
    CollisionAffectType affectType = CollisionAffectType::None;
};
