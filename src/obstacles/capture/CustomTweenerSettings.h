#pragma once

#include "engine/math/Vector.h"
#include "obstacles/capture/BaseObstacleTweener.h"
#include "obstacles/capture/ObstacleAnimationCollisionSettings.h"

// A capture that is under way. The penguin holds it, and steps it in place of his own flight.
struct CustomTweenerSettings {
    using Callback = engine::Action<const CustomTweenerSettings&>;

    CustomTweenerSettings(const ObstacleAnimationCollisionSettings& settings,
                          engine::Ref<engine::Transform> affectedTransformPosition,
                          engine::Ref<engine::Transform> affectedTransformRotation, Callback onTweenerFinishedCallback);

    // One frame of the tweener. The callback may destroy these settings.
    void Step(float deltaTime) const;
    // Hangs the penguin on the end transform, then calls back.
    void OnTweenerFinished() const;

    std::shared_ptr<BaseObstacleTweener> tweener;
    engine::Vector3 beginPosition;
    engine::Vector3 beginRotation; // Euler angles, each from 0 to 360
    engine::Ref<engine::Transform> affectedTransformPosition;
    engine::Ref<engine::Transform> affectedTransformRotation;
    engine::Vector3 endPosition; // where the end transform was at the start
    engine::Ref<engine::Transform> endTransform;
    bool isShadowVisibleInEnd;
    bool isPenguinVisibleInObstacle;
    Callback onTweenerFinishedCallback;
};
