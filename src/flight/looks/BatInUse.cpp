/*
 * Dresses a bear in the current bat each time the component is enabled. It finds the bat and the
 * bear's own skeleton, then hands both to the shared rule in Wear, supplying the track to play on.
 */
#include "flight/looks/BatInUse.h"

#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "progression/bats/BitManager.h"

using namespace engine;

void BatInUse::Describe(Fields<BatInUse>& fields) {
    fields.Add("chameleonClip", &BatInUse::chameleonClip);
    fields.Add("plainClip", &BatInUse::plainClip);
    fields.Add("colorTrack", &BatInUse::colorTrack);
}

void BatInUse::Validate(ContentCheck& check) const {
    const Ref<Skeleton> skeleton = GetComponent<Skeleton>();
    check.Require(static_cast<bool>(skeleton), "a bear needs a skeleton of his own");
    // Track 0 is excluded because a colour clip there would take the place of his moves.
    check.Require(colorTrack > 0 && colorTrack < Skeleton::TRACK_COUNT, "the colour track must be above his moves");
    RigCheck::RequireClip(check, skeleton, chameleonClip);
    RigCheck::RequireClip(check, skeleton, plainClip);
}

// Without the bats, as when a template is looked at alone, he keeps the skin that it gives him.
void BatInUse::OnEnable() {
    const Ref<BitManager> bats = BitManager::InstanceIfExist();
    const Ref<BitInfo> bat = bats ? bats->CurrentBitInfo() : Ref<BitInfo>();
    const Ref<Skeleton> skeleton = GetComponent<Skeleton>();
    // A rig that lacks the bat's skin is left wholly alone, so the colour clip is not played
    // without the skin either.
    if (!bat || !skeleton->GetRig()->HasSkin(bat->BeatingCharacterSkinName()))
        return;
    // The lambda captures by reference, which is fine because Wear calls it before returning and
    // does not keep it.
    Wear(*skeleton, *bat, chameleonClip, plainClip,
         [&](const std::string& clip, bool loops) { skeleton->SetAnimation(colorTrack, clip, loops); });
}
