#include "screens/ingame/GUIPausePopup.h"

#include "core/audio/AudioKeys.h"
#include "core/shell/GameManager.h"
#include "core/text/LocalizationKeys.h"
#include "engine/scene/SceneObject.h"
#include "level/LevelManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/input/spxUIItem.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/sprites/spxSlicedSprite.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

namespace {

// The popup is gone by the time the menu is up; its handle still names the pause that it holds. Screens queued for the
// end of the match are dropped with it: the home, for an egg picked up on the way, would otherwise come up first,
// over a match still paused, or later over the next one. The egg waits at home, where the menu's home button leads.
void LeaveForMenu(Handle pauseSender) {
    const Ref<GUIScreenManager> screens = GUIScreenManager::Instance();
    while (screens->DequeueScreenToShow()) {
    }
    const auto restart = [pauseSender](Ref<GUIControl>) {
        GameManager::Instance()->PauseGame(false, pauseSender);
        LevelManager::Instance()->RestartGame();
    };
    screens->HideCurrentAndShow(GUIScreenType::Menu, restart, /*isNeedSwitchPlane*/ true,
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
    Listen(LevelManager::OnLevelStateChanged, &GUIPausePopup::LevelManager_OnLevelStateChanged);
    GUIPopup::OnEnable();
}

void GUIPausePopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Show(onFinished, immediately, delay, callInvokes);
    switchesOnShow = PlayerSwitches::Current();
    isMenuButtonDisabled = !TutorialManager::Instance()->IsHitTutorialFinished();
    GameManager::Instance()->PauseGame(true, this);
    RenewLabels();
}

void GUIPausePopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    switchesOnShow.ReportTurnedOff();
    GUIPopup::Hide(onFinished, immediately, delay, callInvokes);
}

void GUIPausePopup::CloseButton_OnClick() {
    GameManager::Instance()->PauseGame(false, this);
    GUIPopup::CloseButton_OnClick();
}

// A call that was already due when the game paused, such as the end of a collision, can still finish the match behind
// the pause. The results lock the input until they come, and they would never come while the game stands still, so
// the pause gives way to them, as a press on its close button would.
void GUIPausePopup::LevelManager_OnLevelStateChanged(LevelState, LevelState state) {
    if (state == LevelState::LevelFinish && !HasBegunToHide())
        CloseButton_OnClick();
}

void GUIPausePopup::MenuButton_OnClick() {
    if (!isMenuButtonDisabled)
        Hide([](Ref<GUIControl> popup) { LeaveForMenu(popup); });
}

void GUIPausePopup::MusicButton_OnClick() {
    PlayerSwitches::FlipMusic(AudioKeys::MAIN_THEME);
    RenewLabels();
}

void GUIPausePopup::SoundsButton_OnClick() {
    PlayerSwitches::FlipSounds(AudioKeys::MAIN_THEME);
    RenewLabels();
}

void GUIPausePopup::VibrationButton_OnClick() {
    PlayerSwitches::FlipVibration();
    RenewLabels();
}

void GUIPausePopup::RenewLabels() {
    using namespace LocalizationKeys;
    const auto renew = [this](Ref<spxTextMesh> label, Ref<spxSlicedSprite> sprite, const char* nameKey, bool isOn) {
        label->SetText(PlayerSwitches::Caption(nameKey, isOn));
        sprite->SetSprite(isOn ? enabledSpriteName : disabledSpriteName);
    };
    const PlayerSwitches switches = PlayerSwitches::Current();
    renew(musicLabel, musicSprite, BUTTON_MUSIC, switches.isMusicEnabled);
    renew(soundsLabel, soundsSprite, BUTTON_SOUNDS, switches.isSoundEnabled);
    renew(vibrationLabel, vibrationSprite, BUTTON_VIBRATION, switches.isVibrationEnabled);
    menuButtonSprite->SetSprite(isMenuButtonDisabled ? mainMenuDisabledSpriteName : enabledSpriteName);
}
