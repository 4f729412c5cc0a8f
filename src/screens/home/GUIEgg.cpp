/*
 * Ties the burst's sound and particles to an event inside the skeleton's clip, so that they follow
 * the animation's own timing, while the base class deals with the taps. OnBurst separately raises
 * the static OnEggCrashed, which the egg popup listens for.
 */
#include "screens/home/GUIEgg.h"

#include "core/audio/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"

using namespace engine;

void GUIEgg::Describe(Fields<GUIEgg>& fields) {
    fields.Base<GUITapSequenceObject>();
    fields.Add("eggAnimation", &GUIEgg::skeleton).Required();
    fields.Add("blowEventName", &GUIEgg::blowEventName);
}

void GUIEgg::Validate(ContentCheck& check) const {
    GUITapSequenceObject::Validate(check);
    RigCheck::RequireEvent(check, skeleton, blowEventName);
}

void GUIEgg::OnEnable() {
    GUITapSequenceObject::OnEnable();
    Listen(skeleton->OnEvent, [this](const TrackEntry&, const ClipEvent& event) {
        if (event.name != blowEventName)
            return;
        SoundManager::Instance()->PlaySound("egg_blow");
        PlayBurstEffect("FX_Egg_Unboxing");
    });
}
