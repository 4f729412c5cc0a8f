/*
 * Lets the player switch music, sounds and vibration, and opens the history and the privacy terms.
 * PlayerSwitches holds the real state: each click flips a switch there, and RenewLabels then
 * redraws all captions and sprites from it. Show keeps a snapshot of the switches, which Hide uses
 * for its report. The terms need a network request, during which input is disabled.
 */
#include "screens/popups/GUISettingsPopup.h"

#include "core/audio/AudioKeys.h"
#include "core/preferences/CustomPlayerPrefs.h"
#include "core/text/LocalizationKeys.h"
#include "engine/host/ImmediateGui.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneObject.h"
#include "platform/privacy/NxPrivacyManager.h"
#include "screens/popups/PopupHelpers.h"
#include "ui/GUIManager.h"
#include "ui/input/spxUIItem.h"
#include "ui/layout/GUILayouter.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/sprites/spxBaseSprite.h"
#include "ui/text/spxTextMesh.h"

#include <limits>

using namespace engine;

// The button, label and sprite lists are not Required. They may be empty, in which case the loops
// over them do nothing.
void GUISettingsPopup::Describe(Fields<GUISettingsPopup>& fields) {
    fields.Base<GUIPopup>();
    fields.Add("musicButtons", &GUISettingsPopup::musicButtons);
    fields.Add("soundsButtons", &GUISettingsPopup::soundsButtons);
    fields.Add("vibrationButtons", &GUISettingsPopup::vibrationButtons);
    fields.Add("historyButtons", &GUISettingsPopup::historyButtons);
    fields.Add("gdprButtons", &GUISettingsPopup::gdprButtons);
    fields.Add("gdprCloseButton", &GUISettingsPopup::gdprCloseButton);
    fields.Add("musicLabels", &GUISettingsPopup::musicLabels);
    fields.Add("soundsLabels", &GUISettingsPopup::soundsLabels);
    fields.Add("vibrationLabels", &GUISettingsPopup::vibrationLabels);
    fields.Add("musicSprites", &GUISettingsPopup::musicSprites);
    fields.Add("soundsSprites", &GUISettingsPopup::soundsSprites);
    fields.Add("vibrationSprites", &GUISettingsPopup::vibrationSprites);
    fields.Add("enabledSpriteName", &GUISettingsPopup::enabledSpriteName).Required();
    fields.Add("disabledSpriteName", &GUISettingsPopup::disabledSpriteName).Required();
    fields.Add("gdprLayouter", &GUISettingsPopup::gdprLayouter).Required();
    fields.Add("nonGDPRLayouter", &GUISettingsPopup::nonGDPRLayouter).Required();
}

void GUISettingsPopup::OnEnable() {
    GUIPopup::OnEnable();
    // Connects one handler to every button of a list, so the same switch can appear in more than
    // one place of the popup.
    const auto listen = [this](const Buttons& buttons, void (GUISettingsPopup::*handler)()) {
        for (const Ref<spxUIItem>& button : buttons)
            Listen(button->OnClick, handler);
    };
    listen(gdprButtons, &GUISettingsPopup::GdprButton_OnClick);
    listen(musicButtons, &GUISettingsPopup::MusicButton_OnClick);
    listen(soundsButtons, &GUISettingsPopup::SoundsButton_OnClick);
    listen(vibrationButtons, &GUISettingsPopup::VibrationButton_OnClick);
    listen(historyButtons, &GUISettingsPopup::HistoryButton_OnClick);
    // This button is optional, and when present it acts just like the regular close button.
    if (gdprCloseButton)
        Listen(gdprCloseButton->OnClick, [this] { CloseButton_OnClick(); });
}

void GUISettingsPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    RenewLabels();
    // Taken at opening, before the player can flip anything in this popup, so that Hide has the
    // state from the start of the visit.
    switchesOnShow = PlayerSwitches::Current();

    const bool hasPrivacyButton = NxPrivacyManager::Instance()->IsPrivacyButtonAvailable();
    // Exactly one of the two layouts is active, depending on whether the privacy button is
    // available.
    gdprLayouter->Owner()->SetActive(hasPrivacyButton);
    nonGDPRLayouter->Owner()->SetActive(!hasPrivacyButton);
}

// The report is made from the snapshot of the last Show, before the base class begins to hide the
// popup.
void GUISettingsPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    switchesOnShow.ReportTurnedOff();
    GUIPopup::Hide(std::move(onFinished), immediately, delay, callInvokes);
}

// Draws a square button in the middle of the screen: at 800 by 600 its corner lies at 350, 250. A
// press deletes all stored preferences at once, with no question asked.
void GUISettingsPopup::DrawDebugPanel() {
    constexpr float SIZE = 100;
    const Vector2 centre = Screen::Size() / 2.0f;
    if (ImmediateGui::Button({centre.x - SIZE / 2, centre.y - SIZE / 2, SIZE, SIZE}, "Reset Prefs"))
        CustomPlayerPrefs::DeleteAll();
}

// Reads the switches once and redraws all three, whichever was flipped, so the popup cannot drift
// from the stored state.
void GUISettingsPopup::RenewLabels() {
    const PlayerSwitches switches = PlayerSwitches::Current();
    ShowSwitch(musicLabels, musicSprites, LocalizationKeys::BUTTON_MUSIC, switches.isMusicEnabled);
    ShowSwitch(soundsLabels, soundsSprites, LocalizationKeys::BUTTON_SOUNDS, switches.isSoundEnabled);
    ShowSwitch(vibrationLabels, vibrationSprites, LocalizationKeys::BUTTON_VIBRATION, switches.isVibrationEnabled);
}

// Gives every label and sprite of one switch the same value, so the copies in the different
// layouts match.
void GUISettingsPopup::ShowSwitch(const Labels& labels, const Sprites& sprites, const char* nameKey, bool isOn) const {
    for (const Ref<spxTextMesh>& label : labels)
        label->SetText(PlayerSwitches::Caption(nameKey, isOn));
    for (const Ref<spxBaseSprite>& sprite : sprites)
        sprite->SetSprite(isOn ? enabledSpriteName : disabledSpriteName);
}

// The flip has to come before RenewLabels, which reads the state back. The other two switches
// follow the same order.
void GUISettingsPopup::MusicButton_OnClick() {
    PlayerSwitches::FlipMusic(AudioKeys::MAIN_MENU_THEME);
    RenewLabels();
}

void GUISettingsPopup::SoundsButton_OnClick() {
    PlayerSwitches::FlipSounds(AudioKeys::MAIN_MENU_THEME);
    RenewLabels();
}

void GUISettingsPopup::VibrationButton_OnClick() {
    PlayerSwitches::FlipVibration();
    RenewLabels();
}

void GUISettingsPopup::HistoryButton_OnClick() {
    GUIPopupManager::Instance()->ShowPopup(GUIPopupType::HistoryPopup, {}, true, false,
                                           std::numeric_limits<int>::max());
}

// Fetches the address of the terms and shows them when the answer arrives.
void GUISettingsPopup::GdprButton_OnClick() {
    if (!PopupHelpers::RequireNetwork())
        return;
    const auto onAnswer = [this](bool isSuccess, const std::string& url) {
        // Done first and for both outcomes, so a failed request also gives input back to the
        // player.
        GUIManager::InputEnable(this);
        if (isSuccess)
            NxPrivacyManager::Instance()->ShowTerms(url, NxPrivacyManager::BackKey::Closes);
        else
            PopupHelpers::ShowError();
    };
    // Input is disabled before the request is made. If the answer came back within the call, the
    // opposite order would disable input after it had been enabled, and nothing here would enable
    // it again.
    GUIManager::InputDisable(this);
    NxPrivacyManager::Instance()->GetTermsAndPolicyURI({this, onAnswer});
}
