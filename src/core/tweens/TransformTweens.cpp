/*
 * Moves, turns and scales transforms as a tween progresses. Scale and rotation act on a target
 * transform that may belong to another object, while position and the transform-to-transform tween
 * act on their own. Scale, rotation and position blend two stored local values; TweenTransform
 * instead reads two live transforms in world space at each step. Positions may first need
 * converting to screen units, which happens once, on waking, before any step uses them.
 */
#include "core/tweens/TransformTweens.h"

#include "ui/sizing/SizeHelper.h"
#include "ui/sizing/spxSystem.h"

using namespace engine;

namespace Norvastel::Legacy::Tweens {
namespace {

// Unlike a lerp, this lands exactly on the end.
Vector3 Mix(Vector3 begin, Vector3 end, float factor) {
    // The factor is not clamped, so a curve may overshoot: from 2 to 10 at 1.25 this gives 2 *
    // -0.25 + 10 * 1.25 = 12. At 1 the begin term is multiplied by 0, leaving the end.
    return begin * (1 - factor) + end * factor;
}

} // namespace

void TargetedTweener::Describe(Fields<TargetedTweener>& fields) {
    fields.Base<Tweener>();
    fields.Add("targetTransform", &TargetedTweener::targetTransform);
}

Ref<Transform> TargetedTweener::TargetTransform() const {
    // An unset target means the tween's own transform, so callers need not handle the two cases
    // apart.
    return targetTransform ? targetTransform : GetTransform();
}

void TweenScale::Describe(Fields<TweenScale>& fields) {
    fields.Base<TargetedTweener>();
    fields.Add("beginScale", &TweenScale::beginScale);
    fields.Add("endScale", &TweenScale::endScale);
}

Ref<TweenScale> TweenScale::SetScale(Ref<SceneObject> object, Vector3 scale, float duration) {
    const Ref<TweenScale> tween = InitGO<TweenScale>(object, duration);
    // CurrentScale reads through TargetTransform, so the beginning is taken from the same
    // transform that the steps write to.
    tween->beginScale = tween->CurrentScale();
    tween->endScale = scale;
    tween->Play();
    return tween;
}

void TweenScale::TweenUpdateRuntime(float factor, bool) {
    TargetTransform()->SetLocalScale(LerpUnclamped(beginScale, endScale, factor));
}

void TweenRotation::Describe(Fields<TweenRotation>& fields) {
    fields.Base<TargetedTweener>();
    fields.Add("beginRotation", &TweenRotation::beginRotation);
    fields.Add("endRotation", &TweenRotation::endRotation);
}

Ref<TweenRotation> TweenRotation::SetRatation(Ref<SceneObject> object, Vector3 rotation, float duration) {
    const Ref<TweenRotation> tween = InitGO<TweenRotation>(object, duration);
    tween->beginRotation = tween->CurrentRotation();
    tween->endRotation = rotation;
    tween->Play();
    return tween;
}

void TweenRotation::TweenUpdateRuntime(float factor, bool) {
    // The three angles are blended as plain numbers, not along the shortest turn: from 350 to 10
    // the halfway value is 180, so the object swings back the long way. For a short turn, give 350
    // and 370.
    TargetTransform()->SetLocalEulerAngles(LerpUnclamped(beginRotation, endRotation, factor));
}

void TweenPosition::Describe(Fields<TweenPosition>& fields) {
    fields.Base<Tweener>();
    fields.Add("beginPosition", &TweenPosition::beginPosition);
    fields.Add("endPosition", &TweenPosition::endPosition);
    fields.Add("useAbsolutePosValues", &TweenPosition::useAbsolutePosValues);
    fields.Add("needRecalculatePositions", &TweenPosition::needRecalculatePositions);
}

Ref<TweenPosition> TweenPosition::SetPosition(Ref<SceneObject> object, Vector3 position, float duration) {
    const Ref<TweenPosition> tween = InitGO<TweenPosition>(object, duration);
    // Local, because the steps write the local position; a world position here would make a child
    // of a moved parent jump.
    tween->beginPosition = object->GetTransform()->LocalPosition();
    tween->endPosition = position;
    tween->Play();
    return tween;
}

// The conversion comes before the base Awake, which may apply the begin state at once and would
// otherwise use unconverted positions. Setting the flag to true marks both positions as converted.
void TweenPosition::Awake() {
    if (!std::exchange(useAbsolutePosValues, true)) { // so that a copy of this object is not converted again
        beginPosition = ToScreenUnits(beginPosition);
        endPosition = ToScreenUnits(endPosition);
    }
    Tweener::Awake();
}

Vector3 TweenPosition::ToScreenUnits(Vector3 position) const {
    if (needRecalculatePositions)
        return SizeHelper::RecalculatePosition(position, SizeFactor::TwoFactor, RoundFloatEnum::DontRoundFloat);
    // Only x and y are scaled; depth is kept. With a retina factor of 2, (10, 5, 3) becomes (20,
    // 10, 3).
    return {position.XY() * spxSystem::RetinaFactor(), position.z};
}

void TweenPosition::TweenUpdateRuntime(float factor, bool) {
    GetTransform()->SetLocalPosition(Mix(beginPosition, endPosition, factor));
}

void TweenTransform::Describe(Fields<TweenTransform>& fields) {
    fields.Base<Tweener>();
    fields.Add("ignoreZ", &TweenTransform::ignoreZ);
    fields.Add("ignoreRotation", &TweenTransform::ignoreRotation);
    fields.Add("beginTransform", &TweenTransform::beginTransform);
    fields.Add("endTransform", &TweenTransform::endTransform);
}

Ref<TweenTransform> TweenTransform::SetTransform(Ref<SceneObject> object, Ref<Transform> transform, float duration) {
    const Ref<TweenTransform> tween = InitGO<TweenTransform>(object, duration);
    tween->beginTransform = object->GetTransform();
    tween->endTransform = transform;
    tween->Play();
    return tween;
}

void TweenTransform::TweenUpdateRuntime(float factor, bool) {
    // Both ends are needed; if either is unset the object stays where it is.
    if (!beginTransform || !endTransform)
        return;
    Transform& own = *GetTransform();
    const Vector3 position = Mix(beginTransform->Position(), endTransform->Position(), factor);
    // With ignoreZ the object keeps its present world depth, and only x and y follow the blend.
    own.SetPosition(ignoreZ ? position.WithZ(own.Position().z) : position);
    // Without ignoreRotation the world Euler angles are blended number by number, so the path
    // again depends on how the angles are written, not on the shortest turn.
    if (ignoreRotation)
        own.SetRotation(beginTransform->Rotation());
    else
        own.SetEulerAngles(Mix(beginTransform->EulerAngles(), endTransform->EulerAngles(), factor));
}

} // namespace Norvastel::Legacy::Tweens
