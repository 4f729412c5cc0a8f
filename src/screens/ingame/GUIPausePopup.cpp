#include "screens/ingame/GUIPausePopup.h"

#include "core/audio/AudioKeys.h"
#include "core/audio/SoundManager.h"
#include "core/shell/GameManager.h"
#include "core/text/LocalisationManager.h"
#include "core/text/LocalizationKeys.h"
#include "core/vibration/VibrationManager.h"
#include "engine/scene/SceneObject.h"
#include "level/LevelManager.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "progression/stats/AnalyticsStatistics.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/input/spxUIItem.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/sprites/spxSlicedSprite.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

namespace {

// The popup is gone by the time the menu is up; its handle still names the pause that it holds.
void LeaveForMenu(Handle pauseSender) {
    const auto restart = [pauseSender](Ref<GUIControl>) {
        GameManager::Instance()->PauseGame(false, pauseSender);
        LevelManager::Instance()->RestartGame();
    };
    GUIScreenManager::Instance()->HideCurrentAndShow(GUIScreenType::Menu, restart, /*isNeedSwitchPlane*/ true,
                                                     /*isNeedDestroyScreen*/ true, /*isHideBeforeSwitchPlane*/ false,
                                                     /*isNeedToEnqueue*/ true);
}

} // namespace

void GUIPausePopup::Describe(Fields<GUIPausePopup>& fields) {
    using Self = GUIPausePopup;
    fields.Base<GUIPopup>();
    fields.Add("menuButton", &Self::menuButton).Required();
    fields.Add("menuButtonSprite", &Self::menuButtonSprite).Required();
    fields.Add("musicButton", &Self::musicButton).Required();
    fields.Add("musicLabel", &Self::musicLabel).Required();
    fields.Add("musicSprite", &Self::musicSprite).Required();
    fields.Add("soundsButton", &Self::soundsButton).Required();
    fields.Add("soundsLabel", &Self::soundsLabel).Required();
    fields.Add("soundsSprite", &Self::soundsSprite).Required();
    fields.Add("vibrationButton", &Self::vibrationButton).Required();
    fields.Add("vibrationLabel", &Self::vibrationLabel).Required();
    fields.Add("vibrationSprite", &Self::vibrationSprite).Required();
    fields.Add("enabledSpriteName", &Self::enabledSpriteName).Required();
    fields.Add("disabledSpriteName", &Self::disabledSpriteName).Required();
    fields.Add("mainMenuDisabledSpriteName", &Self::mainMenuDisabledSpriteName).Required();
}

void GUIPausePopup::OnEnable() {
    Listen(menuButton->OnClick, &GUIPausePopup::MenuButton_OnClick);
    Listen(musicButton->OnClick, &GUIPausePopup::MusicButton_OnClick);
    Listen(soundsButton->OnClick, &GUIPausePopup::SoundsButton_OnClick);
    Listen(vibrationButton->OnClick, &GUIPausePopup::VibrationButton_OnClick);
    GUIPopup::OnEnable();
}

void GUIPausePopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Show(onFinished, immediately, delay, callInvokes);
    isMusicEnabledOnShow = SoundManager::Instance()->IsMusicEnabled();
    isSoundEnabledOnShow = SoundManager::Instance()->IsSoundsEnabled();
    isVibrationEnabledOnShow = VibrationManager::Instance()->IsVibrationAvailable();
    isMenuButtonDisabled = !TutorialManager::Instance()->IsHitTutorialFinished();
    GameManager::Instance()->PauseGame(true, this);
    RenewLabels();
}

void GUIPausePopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    if (isMusicEnabledOnShow && !SoundManager::Instance()->IsMusicEnabled())
        AnalyticsStatistics::SendGameEvent(AnalyticsKeys::MUSIC_OFF);
    if (isSoundEnabledOnShow && !SoundManager::Instance()->IsSoundsEnabled())
        AnalyticsStatistics::SendGameEvent(AnalyticsKeys::SOUNDS_OFF);
    if (isVibrationEnabledOnShow && !VibrationManager::Instance()->IsVibrationAvailable())
        AnalyticsStatistics::SendGameEvent(AnalyticsKeys::VIBRATION_OFF);
    GUIPopup::Hide(onFinished, immediately, delay, callInvokes);
}

void GUIPausePopup::CloseButton_OnClick() {
    GameManager::Instance()->PauseGame(false, this);
    GUIPopup::CloseButton_OnClick();
}

void GUIPausePopup::MenuButton_OnClick() {
    if (!isMenuButtonDisabled)
        Hide([](Ref<GUIControl> popup) { LeaveForMenu(popup); });
}

void GUIPausePopup::MusicButton_OnClick() {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    sounds->SetIsMusicEnabled(!sounds->IsMusicEnabled());
    if (sounds->IsMusicEnabled())
        sounds->PlayMusic(AudioKeys::MAIN_THEME);
    RenewLabels();
}

void GUIPausePopup::SoundsButton_OnClick() {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    sounds->SetIsSoundsEnabled(!sounds->IsSoundsEnabled());
    if (sounds->IsSoundsEnabled() && sounds->IsMusicEnabled())
        sounds->PlayMusic(AudioKeys::MAIN_THEME);
    RenewLabels();
}

void GUIPausePopup::VibrationButton_OnClick() {
    const Ref<VibrationManager> vibration = VibrationManager::Instance();
    vibration->SetIsVibrationAvailable(!vibration->IsVibrationAvailable());
    RenewLabels();
}

void GUIPausePopup::RenewLabels() {
    using namespace LocalizationKeys;
    const auto renew = [this](Ref<spxTextMesh> label, Ref<spxSlicedSprite> sprite, const char* nameKey, bool isOn) {
        label->SetText(LocalisationManager::LocalizedStringOrSource(nameKey) + " " +
                       LocalisationManager::LocalizedStringOrSource(isOn ? BUTTON_POSTFIX_ON : BUTTON_POSTFIX_OFF));
        sprite->SetSprite(isOn ? enabledSpriteName : disabledSpriteName);
    };
    renew(musicLabel, musicSprite, BUTTON_MUSIC, SoundManager::Instance()->IsMusicEnabled());
    renew(soundsLabel, soundsSprite, BUTTON_SOUNDS, SoundManager::Instance()->IsSoundsEnabled());
    renew(vibrationLabel, vibrationSprite, BUTTON_VIBRATION, VibrationManager::Instance()->IsVibrationAvailable());
    menuButtonSprite->SetSprite(isMenuButtonDisabled ? mainMenuDisabledSpriteName : enabledSpriteName);
}
