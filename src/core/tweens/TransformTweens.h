#pragma once

#include "core/tweens/Tweener.h"

// The tweens that move, turn and scale. A static starter plays an object from where it is now to the given value.
namespace Norvastel::Legacy::Tweens {

// A tween of its own transform, or of another.
class TargetedTweener : public Tweener {
public:
    static void Describe(engine::Fields<TargetedTweener>& fields);

    engine::Ref<engine::Transform> TargetTransform() const;
    void SetTargetTransform(engine::Ref<engine::Transform> target) { targetTransform = target; }

private:
    engine::Ref<engine::Transform> targetTransform;
};

class TweenScale : public TargetedTweener {
public:
    static void Describe(engine::Fields<TweenScale>& fields);
    static engine::Ref<TweenScale> SetScale(engine::Ref<engine::SceneObject> object, engine::Vector3 scale,
                                            float duration);

    engine::Vector3 CurrentScale() const { return TargetTransform()->LocalScale(); }

    engine::Vector3 beginScale;
    engine::Vector3 endScale = engine::Vector3::One();

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

// Between Euler angles, in degrees.
class TweenRotation : public TargetedTweener {
public:
    static void Describe(engine::Fields<TweenRotation>& fields);
    static engine::Ref<TweenRotation> SetRatation(engine::Ref<engine::SceneObject> object, engine::Vector3 rotation,
                                                  float duration);

    engine::Vector3 CurrentRotation() const { return TargetTransform()->LocalEulerAngles(); }

    engine::Vector3 beginRotation;
    engine::Vector3 endRotation = engine::Vector3::One();

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

// Of its own local position.
class TweenPosition : public Tweener {
public:
    static void Describe(engine::Fields<TweenPosition>& fields);
    static engine::Ref<TweenPosition> SetPosition(engine::Ref<engine::SceneObject> object, engine::Vector3 position,
                                                  float duration);

    engine::Vector3 beginPosition;
    engine::Vector3 endPosition = engine::Vector3::One();
    // When false the two are converted on waking: doubled on a retina screen, or recalculated for the screen's size.
    bool useAbsolutePosValues = true;
    bool needRecalculatePositions = false;

protected:
    void Awake() override;
    void TweenUpdateRuntime(float factor, bool isFinished) override;

private:
    engine::Vector3 ToScreenUnits(engine::Vector3 position) const;
};

// From one transform to another, in the world, wherever they are at each step.
class TweenTransform : public Tweener {
public:
    static void Describe(engine::Fields<TweenTransform>& fields);
    static engine::Ref<TweenTransform> SetTransform(engine::Ref<engine::SceneObject> object,
                                                    engine::Ref<engine::Transform> transform, float duration);

    bool ignoreZ = false;
    bool ignoreRotation = false; // keeps that of the begin transform
    engine::Ref<engine::Transform> beginTransform;
    engine::Ref<engine::Transform> endTransform;

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

} // namespace Norvastel::Legacy::Tweens
