/*
 * Drives the cart in and out and keeps its visibility in step. StartIteration shows it and queues
 * both clips; the end of the first marks it as arrived, and the end of the second hides it.
 * ForceReset can only shorten a drive in that is still under way. Events inside the clips set off
 * vibration and dust.
 */
#include "flight/helpers/GolfcartCharacter.h"

#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "flight/animation/EventVibration.h"

using namespace engine;

void GolfcartCharacterAnimationCache::Describe(Fields<GolfcartCharacterAnimationCache>& fields) {
    fields.Add("skeletonAnimation", &GolfcartCharacterAnimationCache::skeletonAnimation).Required();
    fields.Add("fxTransform", &GolfcartCharacterAnimationCache::fxTransform).Required();
    fields.Add("apperAnimationName", &GolfcartCharacterAnimationCache::apperAnimationName);
    fields.Add("apperOutAnimationName", &GolfcartCharacterAnimationCache::apperOutAnimationName);
    fields.Add("stopAnimationName", &GolfcartCharacterAnimationCache::stopAnimationName);
    fields.Add("startAnimationName", &GolfcartCharacterAnimationCache::startAnimationName);
}

void GolfcartCharacterAnimationCache::Validate(ContentCheck& check) const {
    RigCheck::RequireClip(check, skeletonAnimation, apperAnimationName);
    RigCheck::RequireClip(check, skeletonAnimation, apperOutAnimationName);
    // Despite their names, these two are looked up as events, not as clips.
    RigCheck::RequireEvent(check, skeletonAnimation, stopAnimationName);
    RigCheck::RequireEvent(check, skeletonAnimation, startAnimationName);
}

void GolfcartCharacterAnimationCache::OnEnable() {
    Listen(skeletonAnimation->OnComplete, &GolfcartCharacterAnimationCache::Skeleton_OnComplete);
    Listen(skeletonAnimation->OnEvent, &GolfcartCharacterAnimationCache::Skeleton_OnEvent);
}

void GolfcartCharacterAnimationCache::OnDisable() {
    // The handlers are stopped but kept, so PlayDust can use them again after the next enabling.
    for (const Ref<ParticleSystemHandler>& dust : {dustComeInEffectHandler, dustComeOutEffectHandler})
        if (dust)
            dust->Stop();
}

void GolfcartCharacterAnimationCache::PlayAppearAnimation() {
    // True only while the cart is driving in; arrival or the first cut clears it.
    isAllowToHide = true;
    skeletonAnimation->SetAnimation(0, apperAnimationName, false);
    // The way out is queued at once, so a cart that arrives leaves again without any further call.
    skeletonAnimation->AddAnimation(0, apperOutAnimationName, false);
    skeletonAnimation->Advance(0);
}

void GolfcartCharacterAnimationCache::PlayAppearOutAimation() {
    // Reading and clearing the flag in one step makes a second cut do nothing, so the drive out is
    // not restarted from its beginning.
    if (!std::exchange(isAllowToHide, false))
        return;
    skeletonAnimation->SetAnimation(0, apperOutAnimationName, false);
    skeletonAnimation->Advance(0);
}

void GolfcartCharacterAnimationCache::Skeleton_OnComplete(const TrackEntry& entry) {
    if (entry.clip->Name() == apperAnimationName) {
        // Cleared before the event is raised, so a listener that asks for a cut on arrival has no
        // effect on the queued drive out.
        isAllowToHide = false;
        OnArrived.Raise();
    } else if (entry.clip->Name() == apperOutAnimationName) {
        // Reached both by the queued drive out and by a cut one, so either way the cart is hidden
        // through the same event.
        OnApperEnd.Raise();
    }
}

void GolfcartCharacterAnimationCache::Skeleton_OnEvent(const TrackEntry&, const ClipEvent& event) {
    // Every event is looked up for vibration, including those that raise no dust.
    PlayEventVibration(VibrationSettings::Instance()->GetVibrationGolfcarInfoByEvent(event.name));
    if (event.name == stopAnimationName)
        PlayDust(dustComeInEffectHandler, ParticleSystemKeys::GOLFCART_CHARACTER_COMEIN_DUST);
    else if (event.name == startAnimationName)
        PlayDust(dustComeOutEffectHandler, ParticleSystemKeys::GOLFCART_CHARACTER_COMEOUT_DUST);
}

void GolfcartCharacterAnimationCache::PlayDust(Ref<ParticleSystemHandler>& handler, const char* effectName) const {
    // The effect is created at its first event and then reused. If creation gives nothing, the
    // event passes without dust and the next one tries again.
    if (!handler)
        handler = ParticleSystemManager::Instance()->CreateSystem(effectName, false, {}, {}, fxTransform);
    if (handler)
        handler->Play();
}

void GolfcartCharacter::Describe(Fields<GolfcartCharacter>& fields) {
    fields.Base<HelpingCharacters>();
    fields.Add("animationCache", &GolfcartCharacter::animationCache).Required();
}

void GolfcartCharacter::OnEnable() {
    Listen(animationCache->OnArrived, [this] { isArrived = true; });
    Listen(animationCache->OnApperEnd, [this] { SetIsShown(false); });
}

void GolfcartCharacter::Initializate() {
    // StartIteration does not clear this, so Initializate has to come before each new run;
    // otherwise ForceReset would take the cart for one that has already arrived.
    isArrived = false;
    GetTransform()->SetLocalPosition({});
    SetIsShown(false);
}

void GolfcartCharacter::StartIteration() {
    SetIsShown(true);
    animationCache->PlayAppearAnimation();
}

void GolfcartCharacter::ForceReset() {
    // A hidden cart has nothing to cut, and one that has arrived is already leaving. The cart is
    // not hidden here but stays visible until its drive out has ended.
    if (isShown && !isArrived)
        animationCache->PlayAppearOutAimation();
}

// The flag and the owner's active state change only together here, so IsShown can be relied on
// once Initializate has run.
void GolfcartCharacter::SetIsShown(bool shown) {
    isShown = shown;
    Owner()->SetActive(shown);
}
