/*
 * Writes the distance text and puts the sign at a point between the two ends that the position
 * tweener holds.
 */
#include "screens/ingame/DistanceToHoleContoller.h"

#include "core/tweens/TransformTweens.h"
#include "engine/scene/SceneObject.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

void DistanceToHoleContoller::Describe(Fields<DistanceToHoleContoller>& fields) {
    fields.Base<BaseObject>();
    fields.Add("distanceLabel", &DistanceToHoleContoller::distanceLabel).Required();
    fields.Add("positionTweener", &DistanceToHoleContoller::positionTweener).Required();
}

void DistanceToHoleContoller::UpdateDistance(const std::string& text, float distanceFactor) {
    distanceLabel->SetText(text);
    // The curve bends the factor before the positions are mixed; without it, 0.5 puts the sign
    // exactly halfway.
    if (positionTweener->useCurve)
        distanceFactor = positionTweener->animationCurve.Evaluate(distanceFactor);
    GetTransform()->SetLocalPosition(
        Lerp(positionTweener->beginPosition, positionTweener->endPosition, distanceFactor));
}
