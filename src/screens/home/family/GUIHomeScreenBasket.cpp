/*
 * Takes the basket through one meal per showing. Show loops the full clip and bars taps,
 * StartEating plays the eating clip once, and the end of that clip opens the basket to taps and
 * hands it to the base's cycle of random idle clips. Two flags hold the progress, and showing the
 * basket clears both.
 */
#include "screens/home/family/GUIHomeScreenBasket.h"

#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"

#include <utility>

using namespace engine;

void GUIHomeScreenBasket::Describe(Fields<GUIHomeScreenBasket>& fields) {
    fields.Base<GUIHomeScreenObject>();
    fields.Add("fullIdleAnmitionName", &GUIHomeScreenBasket::fullIdleAnmitionName);
    fields.Add("emptyIdleAnmitionName", &GUIHomeScreenBasket::emptyIdleAnmitionName);
    fields.Add("eatingAnmitionName", &GUIHomeScreenBasket::eatingAnmitionName);
}

void GUIHomeScreenBasket::Validate(ContentCheck& check) const {
    GUIHomeScreenObject::Validate(check);
    for (const std::string& clip : {fullIdleAnmitionName, emptyIdleAnmitionName, eatingAnmitionName})
        RigCheck::RequireClip(check, objectAnimation, clip);
}

void GUIHomeScreenBasket::Show(bool isNeedShow) {
    Owner()->SetActive(isNeedShow);
    if (!isNeedShow)
        return;
    isActiveEatingAnimation = false;
    isAllowedToClick = false;
    objectAnimation->SetAnimation(0, fullIdleAnmitionName, true);
    objectAnimation->Advance(0);
}

void GUIHomeScreenBasket::StartEating() {
    // The exchange sets the flag and yields its old value, so a second call before the next
    // showing changes nothing.
    if (std::exchange(isActiveEatingAnimation, true))
        return;
    objectAnimation->SetAnimation(0, eatingAnmitionName, false);
    objectAnimation->AddAnimation(0, emptyIdleAnmitionName, true);
    objectAnimation->Advance(0);
    PlaySoundByAnimation(eatingAnmitionName);
}

void GUIHomeScreenBasket::PenguinButton_OnClick() {
    if (isAllowedToClick)
        GUIHomeScreenObject::PenguinButton_OnClick();
}

void GUIHomeScreenBasket::Animation_State_Complete(const TrackEntry& trackEntry) {
    const std::string& clip = trackEntry.clip->Name();
    // Its idle clips are those of an empty basket, so a full one keeps looping until somebody eats.
    if (clip == fullIdleAnmitionName)
        return;
    // Once true it stays true, whichever clip ends next, until the basket is shown again.
    isAllowedToClick = isAllowedToClick || clip == eatingAnmitionName;
    GUIHomeScreenObject::Animation_State_Complete(trackEntry);
}
