/*
 * Binds the look and length of a capture to data, and makes the default tweener when it is first
 * asked for. The affect type and the tweener are not among the fields, so they come from code.
 */
#include "obstacles/capture/ObstacleAnimationCollisionSettings.h"

#include "engine/scene/SceneObject.h"
#include "flight/looks/TrailTypes.h"
#include "flight/penguin/FlyingCharacterState.h"
#include "obstacles/capture/BaseObstacleTweener.h"

using namespace engine;

void ObstacleAnimationCollisionSettings::Describe(Fields<ObstacleAnimationCollisionSettings>& fields) {
    using Self = ObstacleAnimationCollisionSettings;
    fields.Add("penguinParentTransform", &Self::penguinParentTransform).Required();
    fields.Add("comeDuration", &Self::comeDuration);
    fields.Add("isVisibleAtBeginState", &Self::isVisibleAtBeginState);
    fields.Add("isVisibleInEndState", &Self::isVisibleInEndState);
    fields.Add("trailType", &Self::trailType);
    fields.Add("isShadowVisibleAtBeginState", &Self::isShadowVisibleAtBeginState);
    fields.Add("isShadowVivibleInEndState", &Self::isShadowVivibleInEndState);
    fields.Add("isColliderEnabled", &Self::isColliderEnabled);
    fields.Add("characterState", &Self::characterState);
}

void ObstacleAnimationCollisionSettings::SetComeDuration(float seconds) {
    comeDuration = seconds;
    // This also drops a tweener given through SetTweenerAction, so set the duration before the
    // tweener.
    customTweenerAction.reset();
}

const std::shared_ptr<BaseObstacleTweener>& ObstacleAnimationCollisionSettings::TweenerAction() const {
    // The duration is read only here. Later calls return the same object, so successive captures
    // share one tweener and its clock.
    if (!customTweenerAction)
        customTweenerAction = BaseObstacleTweener::GetBaseInstance(comeDuration);
    return customTweenerAction;
}
