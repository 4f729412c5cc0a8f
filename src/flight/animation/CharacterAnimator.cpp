/*
 * Looks up clips, jokes and sounds in a character's content tables, for the flying and the beating
 * character alike. ClipName turns a type into a name, AnimationByType turns that into a clip and
 * remembers the pair, and TypeByAnimation reads the same pairs backwards, so it recognises only
 * clips that were asked for before. NextJoke keeps one sequence for each kind of interaction. Each
 * sound started here leaves its Guid in activeSoundsGuids, which is how StopAllSounds can end it.
 */
#include "flight/animation/CharacterAnimator.h"

#include "core/audio/SoundManager.h"
#include "core/utility/ArrayExtention.h"
#include "engine/data/Fields.h"
#include "engine/skeleton/RigCheck.h"
#include "flight/animation/BeatingCharacterAnimationType.h"
#include "flight/animation/FlyingCharacterAnimationType.h"

#include <set>

using namespace engine;

template <class T>
void InteractionSettings<T>::Describe(Fields<InteractionSettings>& fields) {
    fields.Add("type", &InteractionSettings::type);
    fields.Add("animations", &InteractionSettings::animations).Required();
}

template <class T>
void AnimationTypeByHistory<T>::Describe(Fields<AnimationTypeByHistory>& fields) {
    fields.Add("historyIdleType", &AnimationTypeByHistory::historyIdleType);
    fields.Add("animationType", &AnimationTypeByHistory::animationType);
}

template <class T>
void CharacterAnimator<T>::AnimationSettings::Describe(Fields<AnimationSettings>& fields) {
    fields.Add("animationType", &AnimationSettings::animationType);
    fields.Add("animationName", &AnimationSettings::animationName).Required();
}

template <class T>
void CharacterAnimator<T>::SoundsByAnimations::Describe(Fields<SoundsByAnimations>& fields) {
    fields.Add("animationType", &SoundsByAnimations::animationType);
    fields.Add("soundName", &SoundsByAnimations::soundName).Names("sounds");
    fields.Add("isLooped", &SoundsByAnimations::isLooped);
}

template <class T>
void CharacterAnimator<T>::SoundsByEvents::Describe(Fields<SoundsByEvents>& fields) {
    fields.Add("animationEventName", &SoundsByEvents::animationEventName);
    fields.Add("soundName", &SoundsByEvents::soundName).Names("sounds");
    fields.Add("isLooped", &SoundsByEvents::isLooped);
}

template <class T>
void CharacterAnimator<T>::Describe(Fields<CharacterAnimator>& fields) {
    // Required because AnimationByType calls FindClip on it without a null check.
    fields.Add("characterAnimation", &CharacterAnimator::characterAnimation).Required();
    fields.Add("mainIdle", &CharacterAnimator::mainIdle);
    // Needs rows only for types whose clip is named differently from the enum value.
    fields.Add("animationsSettings", &CharacterAnimator::animationsSettings);
    fields.Add("soundsByAnimations", &CharacterAnimator::soundsByAnimations);
    fields.Add("soundsByEvents", &CharacterAnimator::soundsByEvents);
    fields.Add("iteractionSettings", &CharacterAnimator::iteractionSettings);
    fields.Add("animationsByHistory", &CharacterAnimator::animationsByHistory);
}

template <class T>
void CharacterAnimator<T>::Validate(ContentCheck& check) const {
    check.Require(mainIdle == T::Idle, "mainIdle must be Idle, or no joke ever starts");
    // A clip that two types shared could not be told apart when it starts or ends.
    std::set<std::string> names;
    for (const T type : EnumValues<T>()) {
        if (type == T::None)
            continue;
        RigCheck::RequireClip(check, characterAnimation, ClipName(type));
        // insert reports false for a name that is already in the set, so when two types lead to
        // one clip, the later type gets the message.
        check.Require(names.insert(ClipName(type)).second, EnumName(type) + " needs a clip of its own");
    }
    // PlaySoundsOf compares these names with the clip's events, so a misspelt one would never
    // match and the sound would stay silent without any error.
    for (const SoundsByEvents& sound : soundsByEvents)
        RigCheck::RequireEvent(check, characterAnimation, sound.animationEventName);
}

template <class T>
std::string CharacterAnimator<T>::ClipName(T type) const {
    const auto* settings = ArrayExtention::FindBy(animationsSettings, &AnimationSettings::animationType, type);
    return settings ? settings->animationName : EnumName(type);
}

template <class T>
const Clip* CharacterAnimator<T>::AnimationByType(T type) {
    // None stops here; otherwise ClipName would send the rig looking for a clip called None.
    if (type == T::None)
        return nullptr;
    if (const auto* known = ArrayExtention::FindBy(animations, &KnownClip::first, type))
        return known->second;
    // The pair is kept, so the search by name runs once for each type. The clip is a plain pointer
    // that this class doesn't own, and it has to stay valid as long as the list is used.
    return animations.emplace_back(type, characterAnimation->FindClip(ClipName(type))).second;
}

template <class T>
T CharacterAnimator<T>::TypeByAnimation(const Clip* animation) const {
    const auto* known = ArrayExtention::FindBy(animations, &KnownClip::second, animation);
    return known ? known->first : T::None;
}

template <class T>
float CharacterAnimator<T>::AnimationDuration(T type) {
    const Clip* clip = AnimationByType(type);
    // A type without a clip lasts 0 seconds, so callers that wait for its length don't wait at
    // all.
    return clip ? clip->Duration() : 0;
}

template <class T>
bool CharacterAnimator<T>::IsContainsThisInteraction(CharacterInteractType type) const {
    return ArrayExtention::FindBy(iteractionSettings, &InteractionSettings<T>::type, type);
}

template <class T>
bool CharacterAnimator<T>::IsHistoryAnimation(T type) const {
    // Searches the jokes of all interactions, so the answer doesn't tell which of them the clip
    // belongs to.
    return std::ranges::any_of(iteractionSettings, [type](const InteractionSettings<T>& jokes) {
        return ArrayExtention::ArrayContains(jokes.animations, type);
    });
}

template <class T>
T CharacterAnimator<T>::NextJoke(CharacterInteractType type) {
    // Searches from the end, so if two rows have the same type, the later one supplies the jokes.
    const auto jokes =
        std::ranges::find(iteractionSettings.rbegin(), iteractionSettings.rend(), type, &InteractionSettings<T>::type);
    if (jokes == iteractionSettings.rend())
        return T::None;
    // try_emplace builds the sequence from the row on the first call only. Later calls get the
    // stored one back with whatever state it has gathered, and changes to the row no longer reach
    // it.
    return animationByTypesDictionary.try_emplace(type, jokes->animations).first->second.ActualAnimationType();
}

template <class T>
void CharacterAnimator<T>::PlaySoundsOf(T type) {
    // Goes through the whole table, so several rows for one type all sound together.
    for (const SoundsByAnimations& sound : soundsByAnimations)
        if (sound.animationType == type)
            PlaySound(sound.soundName, sound.isLooped);
}

template <class T>
void CharacterAnimator<T>::PlaySoundsOf(const ClipEvent& event) {
    for (const SoundsByEvents& sound : soundsByEvents)
        if (sound.animationEventName == event.name)
            PlaySound(sound.soundName, sound.isLooped);
}

template <class T>
void CharacterAnimator<T>::PlaySound(const std::string& soundName, bool isLooped) {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    // Drops the sounds that have ended before adding another; otherwise the list would grow with
    // every sound until StopAllSounds.
    std::erase_if(activeSoundsGuids, [&](Guid guid) { return !sounds->IsPlaybackActive(guid); });
    activeSoundsGuids.push_back(sounds->PlaySound(soundName, isLooped));
}

template <class T>
void CharacterAnimator<T>::StopAllSounds() {
    // May still hold sounds that have ended, since they are dropped only when the next one starts.
    for (const Guid guid : activeSoundsGuids)
        SoundManager::Instance()->StopSound(guid);
    activeSoundsGuids.clear();
}

// The template bodies live in this .cpp, so a character with another enum needs a line of its own
// here, or code that uses its animator won't link.
template class CharacterAnimator<FlyingCharacterAnimationType>;
template class CharacterAnimator<BeatingCharacterAnimationType>;
