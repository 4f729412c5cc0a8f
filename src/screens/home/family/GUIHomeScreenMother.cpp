/*
 * Widens the base's choice of idle clips while the next egg is available but still has long to
 * wait.
 */
#include "screens/home/family/GUIHomeScreenMother.h"

#include "engine/scene/SceneObject.h"
#include "progression/rewards/EggManager.h"

using namespace engine;

namespace {

constexpr int LONGEST_SHORT_INCUBATION = 100; // seconds

} // namespace

void GUIHomeScreenMother::Describe(Fields<GUIHomeScreenMother>& fields) {
    fields.Base<GUIHomeScreenObject>();
    fields.Add("idleNoEggsAnimations", &GUIHomeScreenMother::idleNoEggsAnimations);
}

void GUIHomeScreenMother::Validate(ContentCheck& check) const {
    GUIHomeScreenObject::Validate(check);
    RequireClips(check, idleNoEggsAnimations);
}

GUIHomeScreenMother::Animations GUIHomeScreenMother::AvalibleIdleAnimations() const {
    const Ref<EggManager> eggs = EggManager::Instance();
    Animations animations = idleAnimations;
    // At exactly 100 seconds the extra clips stay out; at 101 they join the copy. The list is
    // built anew at each call, so it follows the egg's remaining time.
    if (eggs->IsNextEggAvalible() && eggs->CurrentEggSecondsToOpen() > LONGEST_SHORT_INCUBATION)
        animations.insert(animations.end(), idleNoEggsAnimations.begin(), idleNoEggsAnimations.end());
    return animations;
}
