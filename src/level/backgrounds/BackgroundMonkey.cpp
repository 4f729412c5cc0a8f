/*
 * On start, sets a position tween to run from the figure's own local position to a point 500 units
 * further along x, so the stroll is relative to where the figure was placed.
 */
#include "level/backgrounds/BackgroundMonkey.h"

#include "core/tweens/TransformTweens.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void BackgroundMonkey::Describe(Fields<BackgroundMonkey>& fields) {
    fields.Add("positionTweener", &BackgroundMonkey::positionTweener).Required();
}

void BackgroundMonkey::Start() {
    constexpr Vector3 STROLL(500, 0, 0);
    positionTweener->beginPosition = GetTransform()->LocalPosition();
    positionTweener->endPosition = positionTweener->beginPosition + STROLL;
    positionTweener->SetBeginStateImmediately();
    positionTweener->SetEndState();
}
