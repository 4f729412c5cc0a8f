#pragma once

#include "core/tweens/Forward.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Rig;
class Skeleton;
} // namespace engine
class ParticleSystemHandler;

// The picture of one kind of reward.
template <class Kind>
struct RewardPictureInfo {
    static void Describe(engine::Fields<RewardPictureInfo>& fields) {
        fields.Add("rewardType", &RewardPictureInfo::rewardType);
        fields.Add("aimationSkeleton", &RewardPictureInfo::aimationSkeleton).Required();
        fields.Add("skin", &RewardPictureInfo::skin);
    }

    Kind rewardType{};
    engine::Ref<engine::Rig> aimationSkeleton;
    std::string skin; // for kinds that share a rig
};

// The picture of what a burst yields. Its root lies inactive until the reward shows.
class GUIRewardBase : public engine::Component {
public:
    static void Describe(engine::Fields<GUIRewardBase>& fields);

    void HideReward();

protected:
    // Without a picture it keeps the one it had.
    template <class Kind>
    void ScaleIn(const RewardPictureInfo<Kind>* picture, std::string_view clip) {
        if (picture)
            SwapSkeleton(picture->aimationSkeleton, picture->skin, clip);
        ScaleIn();
    }
    void StartIdleEffect();
    static void RequirePicture(engine::ContentCheck& check, engine::Ref<engine::Rig> rig, const std::string& skin,
                               const std::string& clip);

    engine::Ref<engine::Transform> rewardIdleEffectTransform;
    float rewardIdleFXScaleMultiplier = 1.2f;
    std::string iconIdleEffect;
    engine::Ref<TweenScale> rootScale;
    engine::Ref<engine::Skeleton> rewardAnimation;
    engine::Curve rewardAppearCurve = engine::Curve::Linear();
    float rewardAppearDuration = 0.6f; // seconds
    engine::Curve reawardDisappearCurve = engine::Curve::Linear();
    float rewardDisppearDuration = 0.12f;

private:
    void SwapSkeleton(engine::Ref<engine::Rig> rig, std::string_view skin, std::string_view clip);
    void ScaleIn();

    engine::Ref<ParticleSystemHandler> idleEffect;
};
