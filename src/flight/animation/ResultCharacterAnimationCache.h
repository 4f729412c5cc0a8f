#pragma once

#include "engine/math/Curve.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"

ENGINE_ENUM(ResultAnimationType, None = 0, Idle = 1, AppearFromHole = 10);
ENGINE_ENUM(ResultEventsType, None = 0, Sit = 1);
ENGINE_ENUM(ResultFxType, None = 0, SitFx = 1);

// Plays the result penguin's leap out of the hole, and carries it along its path meanwhile.
class ResultCharacterAnimationCache
    : public BaseObstacleAnimationCache<ResultAnimationType, ResultEventsType, ResultFxType> {
public:
    static void Describe(engine::Fields<ResultCharacterAnimationCache>& fields);
    void Validate(engine::ContentCheck& check) const override;

    void PlayAppearAnimation();

protected:
    void Update() override;
    void AnimationWasSendEvent(AnimationType currentAnimationType, EventsType eventType) override;

private:
    void ChangePositionInAnimation(float deltaTime);

    // The place by the share of the path, and that share by the share of the time.
    engine::Curve horizontalCurve;
    engine::Curve verticalCurve;
    engine::Curve velocityCurve;
    float appearDuration = 0;

    bool isPlaying = false;
    float timer = 0;
};
