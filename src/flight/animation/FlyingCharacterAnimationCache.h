#pragma once

#include "flight/animation/CharacterAnimator.h"
#include "flight/animation/FlyingCharacterAnimationRecords.h"
#include "flight/penguin/FlyingCharacterState.h"

class ParticleSystemHandler;

// Chooses and plays the penguin's clips, with their sounds and effects.
class FlyingCharacterAnimationCache : public CharacterAnimator<FlyingCharacterAnimationType> {
public:
    using AnimationType = FlyingCharacterAnimationType;
    using SequenceType = SlidingSequenceType;

    static void Describe(engine::Fields<FlyingCharacterAnimationCache>& fields);
    void Validate(engine::ContentCheck& check) const override;

    engine::Event<> OnHistoryAnimationEnded; // a joke has run out, or something else has been set
    engine::Event<> OnSlidingAnimationEnded;
    engine::Event<> OnAllowSwitchRollingAnimation; // a roll has come full circle

    static constexpr AnimationType UpgradeAnimation() { return AnimationType::UpgradeJoy; }
    static constexpr AnimationType IdleAnimationType() { return AnimationType::Idle; }
    bool IsAllowedToJoke() const { return lastPlayedAnimationType == IdleAnimationType(); }

    // Setting or adding a clip puts the skeleton back to its normal speed.
    float AnimationTimeScale() const { return animationTimeScale; }
    void SetAnimationTimeScale(float scale);
    void SetAnimation(AnimationType type, bool isLooped);
    void AddAnimation(AnimationType type, bool isLooped, float delay = 0);

    void PlayIdleAnimation() { SetAnimation(mainIdle, true); }
    void AddIdleAnimation() { AddAnimation(mainIdle, true); }
    void PlaySpecialIdleAnimation(CharacterInteractType type);
    void PlayHistoryIdle(HistoryIdleType historyType);
    void PlayUpgradeAnimation(bool playAnimation, bool playVFX);
    void PlayUpgradeFXes();

    // Answers the trail that goes with the flight it has chosen.
    TrailTypes PlayFlyAnimationByType(CollisionAffectType type);
    // False, and nothing plays, unless it is one of the vulture's.
    bool PlayGryfAnimation(CollisionAffectType collisionAffectType);
    void PlayPreGroundCollisionAnimation() { SetAnimation(AnimationType::Collision_spine, false); }
    void PlayRollingAnimation();
    SequenceType PlaySlidingAnimation(float slidingDuration);
    void PlayBadStopAnimation();

protected:
    void OnEnable() override;

private:
    static constexpr int MAIN_ANIMATION_INDEX = 0;

    void PlayOnceThenIdle(AnimationType type);
    void PlayStep(AnimationType type, bool isLooped, bool isFirst);
    // Answers the clip that it ends up looping, or None.
    AnimationType PlayFlySequence(CollisionAffectType type);
    void PlayFlySound(CollisionAffectType type) const;
    std::vector<ResultAnimationWeightsContainer> SlidesAfter(AnimationType roll) const;

    void Skeleton_OnStart(const engine::TrackEntry& entry);
    void Skeleton_OnComplete(const engine::TrackEntry& entry);
    void Skeleton_OnEvent(const engine::TrackEntry& entry, const engine::ClipEvent& event);
    engine::Ref<ParticleSystemHandler> DustEffectHandler();

    std::vector<FlyingCharacterAnimationEventSettings> animationsEventSettings;
    std::string dustDanceEventName;
    std::string dustFXName;
    engine::Ref<engine::Transform> fxDustTransform;
    float fxDustScale = 1;
    engine::Ref<engine::Transform> sandTransform;
    std::vector<RotateAnimationWeightable> rollingAnimationsInfos;
    std::vector<FlyAnimationContainer> flyAnimationContainer;
    std::vector<SoundsContainer> soundsByAffectType;
    std::vector<ResultAnimationWeightsContainer> resultAnimationContainer;
    std::vector<CustomTrailByAnimation> trailsByAnimation;
    std::vector<CustomTrailByCollision> trailByCollision;

    engine::Ref<ParticleSystemHandler> dustEffectHandler;
    float animationTimeScale = 1;
    AnimationType lastRollingAnimation = AnimationType::None;
    FlyingCharacterState currentFlyingCharacterState = FlyingCharacterState::None;
};
