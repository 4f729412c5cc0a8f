/*
 * Runs a popup's opening and closing: it turns the game's sound down and up, wires the close
 * button and the back key, and reports when an animation has ended. Show and Hide both wrap the
 * caller's callback in UnlockInputWhenFinished before handing it to GUIControl.
 */
#include "ui/popups/GUIPopup.h"

#include "core/audio/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/GUIManager.h"
#include "ui/input/TouchManager.h"
#include "ui/input/spxUIItem.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float QUIET_VOLUME = 0.4f;

// Raising goes back to the category's maximum, not to a remembered level, so repeated calls do not
// add up. A missing sound manager or a disabled category is skipped.
void QuietenGame(bool isQuiet) {
    const Ref<SoundManager> sounds = SoundManager::InstanceIfExist();
    const auto setVolume = [&](MusicCategory category) {
        sounds->SetSoundsVolumeForCategory(category, isQuiet ? QUIET_VOLUME : sounds->CategoryMaxVolume(category));
    };
    if (sounds && sounds->IsSoundsEnabled())
        setVolume(MusicCategory::InGame);
    if (sounds && sounds->IsMusicEnabled())
        setVolume(MusicCategory::Music);
}

} // namespace

void GUIPopup::Describe(Fields<GUIPopup>& fields) {
    fields.Add("popupType", &GUIPopup::popupType);
    fields.Base<GUIControl>();
    fields.Add("closeButton", &GUIPopup::closeButton);
    fields.Add("vibrationIncludedButtons", &GUIPopup::vibrationIncludedButtons);
    fields.Add("vibrationExcludedButtons", &GUIPopup::vibrationExcludedButtons);
}

void GUIPopup::OnEnable() {
    if (closeButton) {
        // A close button listed as included keeps its own sound, unless it is excluded too, since
        // that loop runs later.
        if (std::ranges::count(vibrationIncludedButtons, closeButton) == 0)
            closeButton->SetSoundType(UISoundType::SkipButton);
        Listen(closeButton->OnClick, &GUIPopup::CloseButton_OnClick);
    }
    for (const Ref<spxUIItem>& button : vibrationExcludedButtons)
        button->SetSoundType(UISoundType::SkipButton);
    Listen(TouchManager::AndroidEscapeEvent, [this] {
        if (!HasBegunToHide())
            TouchManager_AndroidEscapeEvent();
    });
}

void GUIPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    QuietenGame(true);
    GUIControl::Show(UnlockInputWhenFinished(OnShow, onFinished), immediately, delay, callInvokes);
}

void GUIPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // The list is emptied as it is read, so a second Hide does not stop the same sounds again.
    for (const Guid& sound : std::exchange(activeSounds, {}))
        SoundManager::Instance()->StopSound(sound);
    GUIManager::InputDisable(this);
    QuietenGame(false);
    GUIControl::Hide(UnlockInputWhenFinished(OnHide, onFinished), immediately, delay, callInvokes);
}

// The order is unlock, event, caller. GUIPopupManager listens to OnHide, so it may have destroyed
// the popup and opened the next before the caller's callback runs.
GUIControl::Callback GUIPopup::UnlockInputWhenFinished(Event<Ref<GUIPopup>>& finished, Callback onFinished) {
    return {this, [this, &finished, onFinished = std::move(onFinished)](Ref<GUIControl> control) {
                GUIManager::InputEnable(this);
                finished.Raise(this);
                onFinished(control);
            }};
}
