/*
 * Records where a capture starts and ends, and passes itself to the tweener on each step. When the
 * tweener reports the end, the penguin is attached to the end transform and the owner's callback
 * runs.
 */
#include "obstacles/capture/CustomTweenerSettings.h"

#include "engine/scene/Transform.h"

using namespace engine;

CustomTweenerSettings::CustomTweenerSettings(const ObstacleAnimationCollisionSettings& settings,
                                             Ref<Transform> affectedTransformPosition,
                                             Ref<Transform> affectedTransformRotation,
                                             Callback onTweenerFinishedCallback)
    : tweener(settings.TweenerAction()), beginPosition(affectedTransformPosition->Position()),
      beginRotation(affectedTransformPosition->LocalEulerAngles()),
      affectedTransformPosition(affectedTransformPosition), affectedTransformRotation(affectedTransformRotation),
      endPosition(settings.PenguinParentTransform()->Position()), endTransform(settings.PenguinParentTransform()),
      isShadowVisibleInEnd(settings.IsShadowVisibleInEndState()),
      isPenguinVisibleInObstacle(settings.IsVisibleInEndState()),
      onTweenerFinishedCallback(std::move(onTweenerFinishedCallback)) {
    // The tweener is shared with the obstacle's settings and keeps its clock between captures.
    tweener->Rewind(); // its last capture may have been cut short
}

void CustomTweenerSettings::Step(float deltaTime) const {
    tweener->Tweener(deltaTime, *this, [this] { OnTweenerFinished(); });
}

void CustomTweenerSettings::OnTweenerFinished() const {
    // The parent must change first: the zero position and rotation below are relative to it, and
    // set earlier they would refer to the old parent.
    affectedTransformPosition->SetParent(endTransform);
    affectedTransformPosition->SetLocalPosition({});
    affectedTransformRotation->SetLocalRotation({});

    const CustomTweenerSettings finished = *this; // the callback may destroy the original
    // The copy holds a share in the tweener too, so that also survives until the callback returns.
    finished.onTweenerFinishedCallback(finished);
}
