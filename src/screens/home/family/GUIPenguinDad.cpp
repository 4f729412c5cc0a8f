/*
 * Plays the father's errands as queues of clips and turns what happens in them into events for
 * others. Bring wakes him and queues the clips; from then on the skeleton's callbacks do the work,
 * starting sounds as clips start, raising the family's and the basket's events at marks inside the
 * clips, and putting him away after the last clip of animationQueue.
 */
#include "screens/home/family/GUIPenguinDad.h"

#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"

#include <span>
#include <utility>

using namespace engine;

void GUIPenguinDad::Describe(Fields<GUIPenguinDad>& fields) {
    fields.Add("dadAnimation", &GUIPenguinDad::dadAnimation).Required();
    fields.Add("animationQueue", &GUIPenguinDad::animationQueue);
    fields.Add("animationsWithBasket", &GUIPenguinDad::animationsWithBasket);
    fields.Add("notifyAnimationName", &GUIPenguinDad::notifyAnimationName);
    fields.Add("soundsByAnimationInfos", &GUIPenguinDad::soundsByAnimationInfos);
    fields.Add("startFamilyJoyEvent", &GUIPenguinDad::startFamilyJoyEvent);
    fields.Add("changeBasketEvantName", &GUIPenguinDad::changeBasketEvantName);
    fields.Add("putDownBasketEventName", &GUIPenguinDad::putDownBasketEventName);
}

void GUIPenguinDad::Validate(ContentCheck& check) const {
    for (const std::vector<std::string>& errand : {animationQueue, animationsWithBasket}) {
        // Bring takes the front of its list and the completion handler takes animationQueue's
        // back, and neither may be done on an empty vector.
        check.Require(!errand.empty(), "each of the father's errands needs a clip");
        for (const std::string& clip : errand)
            RigCheck::RequireClip(check, dadAnimation, clip);
    }
    RigCheck::RequireClip(check, dadAnimation, notifyAnimationName);
    for (const SoundByAnimation& sound : soundsByAnimationInfos)
        RigCheck::RequireClip(check, dadAnimation, sound.animationName);
    for (const std::string& event : {startFamilyJoyEvent, changeBasketEvantName, putDownBasketEventName})
        RigCheck::RequireEvent(check, dadAnimation, event);
}

void GUIPenguinDad::OnEnable() {
    Listen(dadAnimation->OnStart, &GUIPenguinDad::DadAnimation_State_Start);
    Listen(dadAnimation->OnComplete, &GUIPenguinDad::DadAnimation_State_Complete);
    Listen(dadAnimation->OnEvent, &GUIPenguinDad::DadAnimation_State_Event);
}

void GUIPenguinDad::Initialize() {
    Owner()->SetActive(false);
}

void GUIPenguinDad::Bring(const std::vector<std::string>& clips, Action<> callBack) {
    // A callback still held from an earlier errand is replaced without being called.
    OnBringEnded = std::move(callBack);
    Owner()->SetActive(true);
    dadAnimation->SetAnimation(0, clips.front(), false);
    // For clips A, B and C, A starts at once and B and C wait behind it in that order.
    for (const std::string& clip : std::span(clips).subspan(1))
        dadAnimation->AddAnimation(0, clip, false);
}

void GUIPenguinDad::DadAnimation_State_Start(const TrackEntry& trackEntry) {
    soundsByAnimationsGUIDs.PlayForAnimation(soundsByAnimationInfos, trackEntry.clip->Name());
}

void GUIPenguinDad::DadAnimation_State_Complete(const TrackEntry& trackEntry) {
    // The test is by name, so this clip must come only once in animationQueue. Hiding him comes
    // before the callback, so that a Bring made there leaves him active.
    if (trackEntry.clip->Name() == animationQueue.back()) {
        OnDadDisappear.Raise();
        Owner()->SetActive(false);
    }
    // Taken first: the callback may start the next errand, which brings a callback of its own.
    std::exchange(OnBringEnded, {})();
}

void GUIPenguinDad::DadAnimation_State_Event(const TrackEntry& trackEntry, const ClipEvent& event) {
    if (event.name == startFamilyJoyEvent) {
        // The same event in another clip raises nothing.
        if (trackEntry.clip->Name() == notifyAnimationName)
            OnEggDrop.Raise();
    } else if (event.name == changeBasketEvantName) {
        OnNeedChangeScreenBasket.Raise();
    } else if (event.name == putDownBasketEventName) {
        // Play adds this to the clip's own sound, where Replace would cut it off.
        soundsByAnimationsGUIDs.Play("basket");
    }
}
