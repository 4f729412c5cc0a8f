/*
 * Plays the appearing clip and moves the skeleton along a curved path at the same time.
 * PlayAppearAnimation starts both, Update advances the path each frame, and isPlaying stops it
 * once the path is complete.
 */
#include "flight/animation/ResultCharacterAnimationCache.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

using namespace engine;

void ResultCharacterAnimationCache::Describe(Fields<ResultCharacterAnimationCache>& fields) {
    fields.Base<BaseObstacleAnimationCache>();
    fields.Add("horizontalCurve", &ResultCharacterAnimationCache::horizontalCurve);
    fields.Add("verticalCurve", &ResultCharacterAnimationCache::verticalCurve);
    fields.Add("velocityCurve", &ResultCharacterAnimationCache::velocityCurve);
    fields.Add("appearDuration", &ResultCharacterAnimationCache::appearDuration);
}

void ResultCharacterAnimationCache::Validate(ContentCheck& check) const {
    BaseObstacleAnimationCache::Validate(check);
    // ChangePositionInAnimation divides by this duration.
    check.Require(appearDuration > 0, "appearDuration must be positive");
}

void ResultCharacterAnimationCache::PlayAppearAnimation() {
    isPlaying = true;
    timer = 0;
    PlayCollideAnimation(AnimationType::AppearFromHole);
    ForceUpdateAnimation();
    // A step of zero puts the skeleton at the start of the path at once, without waiting for the
    // next Update.
    ChangePositionInAnimation(0);
}

void ResultCharacterAnimationCache::Update() {
    if (isPlaying)
        ChangePositionInAnimation(Time::DeltaTime());
}

void ResultCharacterAnimationCache::ChangePositionInAnimation(float deltaTime) {
    timer += deltaTime;
    // With a duration of 2 and a timer of 0.5, velocityCurve is read at 0.25, and its answer is
    // where both position curves are read.
    const float share = velocityCurve.Evaluate(timer / appearDuration);
    characterAnimation->GetTransform()->SetLocalPosition(
        {horizontalCurve.Evaluate(share), verticalCurve.Evaluate(share), 0});
    // The curve decides the end, not the timer: velocityCurve has to reach 1, or the movement goes
    // on being updated.
    isPlaying = share < 1;
}

void ResultCharacterAnimationCache::AnimationWasSendEvent(AnimationType currentAnimationType, EventsType eventType) {
    BaseObstacleAnimationCache::AnimationWasSendEvent(currentAnimationType, eventType);
    if (eventType != EventsType::Sit)
        return;
    if (const Ref<ParticleSystemHandler> dust = ParticleHandlerByType(FxType::SitFx))
        dust->PlayOnce();
}
