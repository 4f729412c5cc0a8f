/*
 * Shows a reward on one shared skeleton and scales it in and out with one shared tween.
 * SwapSkeleton dresses the skeleton and ScaleIn brings it on; StartIdleEffect adds a particle
 * effect, which idleEffect holds until HideReward gives it back to the pool.
 */
#include "screens/home/GUIRewardBase.h"

#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/effects/ParticleSystemPoolHelper.h"
#include "core/tweens/TransformTweens.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"

#include <utility>

using namespace engine;

void GUIRewardBase::Describe(Fields<GUIRewardBase>& fields) {
    fields.Add("rewardIdleEffectTransform", &GUIRewardBase::rewardIdleEffectTransform);
    fields.Add("rewardIdleFXScaleMultiplier", &GUIRewardBase::rewardIdleFXScaleMultiplier);
    fields.Add("iconIdleEffect", &GUIRewardBase::iconIdleEffect).Names("effects");
    fields.Add("rootScale", &GUIRewardBase::rootScale).Required();
    fields.Add("rewardAnimation", &GUIRewardBase::rewardAnimation).Required();
    fields.Add("rewardAppearCurve", &GUIRewardBase::rewardAppearCurve);
    fields.Add("rewardAppearDuration", &GUIRewardBase::rewardAppearDuration);
    fields.Add("reawardDisappearCurve", &GUIRewardBase::reawardDisappearCurve);
    fields.Add("rewardDisppearDuration", &GUIRewardBase::rewardDisppearDuration);
}

void GUIRewardBase::RequirePicture(ContentCheck& check, Ref<Rig> rig, const std::string& skin,
                                   const std::string& clip) {
    // An entry without a rig is passed over and not reported, as there is nothing to look the
    // names up in.
    if (!rig)
        return;
    check.Require(rig->HasSkin(skin), "a reward's rig has no skin " + skin);
    check.Require(rig->HasClip(clip), "a reward's rig has no clip " + clip);
}

void GUIRewardBase::SwapSkeleton(Ref<Rig> rig, std::string_view skin, std::string_view clip) {
    // The rig goes first, since the skin and the clip are names within it.
    rewardAnimation->SetRig(rig);
    rewardAnimation->SetSkin(skin);
    rewardAnimation->SetAnimation(0, clip, true);
}

void GUIRewardBase::ScaleIn() {
    rootScale->Owner()->SetActive(true);
    // Set at every showing, because HideReward leaves its own curve and duration on the same
    // tween.
    rootScale->animationCurve = rewardAppearCurve;
    rootScale->duration = rewardAppearDuration;
    rootScale->SetEndState();
}

void GUIRewardBase::StartIdleEffect() {
    idleEffect =
        ParticleSystemManager::Instance()->CreateSystem(iconIdleEffect, true, {}, {}, rewardIdleEffectTransform);
    // No effect may have been created; HideReward also copes with an empty idleEffect.
    if (idleEffect)
        idleEffect->GetTransform()->SetLocalScale(Vector3::One() * rewardIdleFXScaleMultiplier);
}

void GUIRewardBase::HideReward() {
    rootScale->animationCurve = reawardDisappearCurve;
    rootScale->duration = rewardDisppearDuration;
    // The member is emptied before the effect goes back, so a second HideReward cannot return the
    // same one to the pool twice.
    if (const Ref<ParticleSystemHandler> effect = std::exchange(idleEffect, {})) {
        effect->Stop();
        ParticleSystemPoolHelper::ReturnToPool(effect);
    }
    rootScale->SetBeginState();
}
