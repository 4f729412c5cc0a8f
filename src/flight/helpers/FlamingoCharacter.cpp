/*
 * Runs the flamingo's act as a chain of two clips. StartIteration plays the appearance; its
 * completion is announced through OnFlamingoAppear and starts the bear-take clip, whose completion
 * clears the skeleton and hides the flamingo. The animation cache knows only clips and events,
 * while the character decides what is shown.
 */
#include "flight/helpers/FlamingoCharacter.h"

#include "core/audio/AudioKeys.h"
#include "core/audio/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"

using namespace engine;

void FlamingoCharacterAnimationCache::Describe(Fields<FlamingoCharacterAnimationCache>& fields) {
    fields.Add("skeletonAnimation", &FlamingoCharacterAnimationCache::skeletonAnimation).Required();
    fields.Add("apperAnimationName", &FlamingoCharacterAnimationCache::apperAnimationName);
    fields.Add("bearTakeAnimationName", &FlamingoCharacterAnimationCache::bearTakeAnimationName);
    fields.Add("sandEventName", &FlamingoCharacterAnimationCache::sandEventName);
}

void FlamingoCharacterAnimationCache::Validate(ContentCheck& check) const {
    RigCheck::RequireClip(check, skeletonAnimation, apperAnimationName);
    RigCheck::RequireClip(check, skeletonAnimation, bearTakeAnimationName);
    RigCheck::RequireEvent(check, skeletonAnimation, sandEventName);
}

void FlamingoCharacterAnimationCache::OnEnable() {
    Listen(skeletonAnimation->OnComplete, &FlamingoCharacterAnimationCache::Skeleton_OnComplete);
    Listen(skeletonAnimation->OnEvent, [this](const TrackEntry&, const ClipEvent& event) {
        // The sound is tied to an event inside the clip, so it follows the animation's own timing;
        // other events are ignored.
        if (event.name == sandEventName)
            SoundManager::Instance()->PlaySound(AudioKeys::BEAR_FLAMINGO);
    });
}

void FlamingoCharacterAnimationCache::PlayAppearAnimation() {
    skeletonAnimation->SetAnimation(0, apperAnimationName, false);
    // Advancing by zero brings in the new clip without spending any of its time.
    skeletonAnimation->Advance(0);
}

void FlamingoCharacterAnimationCache::Reset() {
    skeletonAnimation->ClearTracks();
}

void FlamingoCharacterAnimationCache::Skeleton_OnComplete(const TrackEntry& entry) {
    // The clips are told apart by name alone, so the two names must differ: with equal names this
    // branch would catch both and OnBearTakeEnd would never be raised.
    if (entry.clip->Name() == apperAnimationName) {
        // Listeners are told before the next clip is set, so a clip they put on track 0 gives way
        // to it.
        OnApperEnd.Raise();
        skeletonAnimation->SetAnimation(0, bearTakeAnimationName, false);
    } else if (entry.clip->Name() == bearTakeAnimationName) {
        OnBearTakeEnd.Raise();
    }
}

void FlamingoCharacter::Describe(Fields<FlamingoCharacter>& fields) {
    fields.Base<HelpingCharacters>();
    fields.Add("animationCache", &FlamingoCharacter::animationCache).Required();
}

void FlamingoCharacter::OnEnable() {
    // The outer event is static, so listeners need no reference to this flamingo.
    Listen(animationCache->OnApperEnd, [] { OnFlamingoAppear.Raise(); });
    Listen(animationCache->OnBearTakeEnd, &FlamingoCharacter::FlamingoTakeHandler);
}

void FlamingoCharacter::Initializate() {
    GetTransform()->SetLocalPosition({});
    Owner()->SetActive(false);
}

void FlamingoCharacter::StartIteration() {
    // The clip is set while the flamingo is still hidden, so it does not come into view without
    // one.
    animationCache->PlayAppearAnimation();
    Owner()->SetActive(true);
}

// Both the natural end and ForceReset come here, so it must work in the middle of either clip.
void FlamingoCharacter::FlamingoTakeHandler() {
    animationCache->Reset();
    Owner()->SetActive(false);
}
