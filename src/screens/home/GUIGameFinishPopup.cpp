/*
 * Holds two independent components: a popup that notes in the saved stats that it has been shown,
 * and a dancer that chains random clips. The home screen reads that note before it asks for the
 * popup.
 */
#include "screens/home/GUIGameFinishPopup.h"

#include "core/utility/ArrayExtention.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "progression/stats/StatsManager.h"
#include "ui/input/spxUIItem.h"

using namespace engine;

void GUIGameFinishPopup::Describe(Fields<GUIGameFinishPopup>& fields) {
    fields.Base<GUIPopup>();
    fields.Add("okButton", &GUIGameFinishPopup::okButton).Required();
}

void GUIGameFinishPopup::OnEnable() {
    Listen(okButton->OnClick, [this] { CloseButton_OnClick(); });
}

void GUIGameFinishPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // Set on opening and not on closing, so the home screen does not ask for the popup again while
    // this one is still up.
    StatsManager::CommonStats().IsFinishGamePopupShowed.Set(true);
    GUIPopup::Show(onFinished, immediately, delay, callInvokes);
}

void GUIGameFinishPenguin::Describe(Fields<GUIGameFinishPenguin>& fields) {
    fields.Add("animation", &GUIGameFinishPenguin::animation).Required();
    fields.Add("animationsList", &GUIGameFinishPenguin::animationsList);
}

void GUIGameFinishPenguin::Validate(ContentCheck& check) const {
    check.Require(!animationsList.empty(), "a dancer needs a clip");
    for (const std::string& clip : animationsList)
        RigCheck::RequireClip(check, animation, clip);
}

void GUIGameFinishPenguin::OnEnable() {
    Listen(animation->OnComplete, [this](const TrackEntry&) { Dance(); });
}

void GUIGameFinishPenguin::Dance() {
    // Played without looping, because OnComplete is what leads to the next pick. The list must not
    // be empty, which Validate checks.
    animation->SetAnimation(0, ArrayExtention::RandomObject(animationsList, CosmeticRandom()), false);
}
