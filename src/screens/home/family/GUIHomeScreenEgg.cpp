/*
 * Plays one of two sets of idle and tap clips, chosen by whether an egg is available.
 * SetEggAvailablility changes that flag and picks a clip at once, without waiting for the current
 * one to end.
 */
#include "screens/home/family/GUIHomeScreenEgg.h"

#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

using namespace engine;

void GUIHomeScreenEgg::Describe(Fields<GUIHomeScreenEgg>& fields) {
    fields.Base<GUIHomeScreenObject>();
    fields.Add("withoutEggAnimations", &GUIHomeScreenEgg::withoutEggAnimations);
    fields.Add("withoutEggTapAnimations", &GUIHomeScreenEgg::withoutEggTapAnimations);
}

void GUIHomeScreenEgg::Validate(ContentCheck& check) const {
    GUIHomeScreenObject::Validate(check);
    RequireClips(check, withoutEggAnimations);
    RequireClips(check, withoutEggTapAnimations);
}

void GUIHomeScreenEgg::Initialize(bool visible, Ref<GUIHomeScreen> screen) {
    // This comes first because the base's Initialize picks a clip through AvalibleIdleAnimations,
    // which reads the flag.
    isEggAvailable = false;
    GUIHomeScreenObject::Initialize(visible, screen);
}

void GUIHomeScreenEgg::SetEggAvailablility(int countAvailableEggs) {
    isEggAvailable = countAvailableEggs > 0;
    PlayRandomAnimation(AvalibleIdleAnimations());
}

GUIHomeScreenEgg::Animations GUIHomeScreenEgg::AvalibleIdleAnimations() const {
    return isEggAvailable ? idleAnimations : withoutEggAnimations;
}

void GUIHomeScreenEgg::PenguinButton_OnClick() {
    // Going straight to ReactToTap skips the base's PayCoin.
    ReactToTap(isEggAvailable ? tapReactionAnimations : withoutEggTapAnimations);
}

void GUIHomeScreenEgg::Animation_State_Complete(const TrackEntry& trackEntry) {
    Animations choices = AvalibleIdleAnimations();
    const auto last = std::ranges::find(choices, trackEntry.clip->Name(), &AnimationWeight::AnimationName);
    // When A ends with A and B to choose from, only B is left; a lone clip stays in the list so
    // that it can repeat.
    if (choices.size() > 1 && last != choices.end())
        choices.erase(last);
    PlayRandomAnimation(choices);
}

void GUIHomeScreenEgg::GUIPenguinDad_OnEggDrop() {
    if (isEggAvailable)
        GUIHomeScreenObject::GUIPenguinDad_OnEggDrop();
}
